/*
 * Connects button models to Qt buttons in both directions. A Qt click goes through deliver to the
 * model's userClick, and sync copies the model's caption, glyph and state back to the widget. Each
 * constructor creates the widget, hands it to ControlAdapter and keeps a typed pointer to the same
 * object. The arrow pair has no sync of its own, since its model's state does not show on the
 * arrows.
 */
#include "ui/button_adapters.h"

#include "ui/input_adapters.h"
#include "ui/qt_pictures.h"
#include "ui/qt_text.h"

namespace tolvira {

namespace {

// Glyph and caption on a tool button: the glyph alone, the caption alone, or both.
void showGlyph(QToolButton* button, const PictureRef& glyph, const Text& caption) {
  const QIcon icon = iconFor(glyph);
  button->setIcon(icon);
  if (glyph) button->setIconSize(QSize(glyph->width, glyph->height));
  button->setText(toQString(caption));
  // The style follows the icon and not the glyph, so a glyph that yields no icon still leaves a
  // readable caption.
  if (icon.isNull())
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  else if (caption.empty())
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  else
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

}  // namespace

ButtonAdapter::ButtonAdapter(TButton& model, QWidget* parent)
    : ControlAdapter(model, new QPushButton(parent)), button_(static_cast<QPushButton*>(widget())) {
  // With button_ as the context object, Qt drops the connection when the button is destroyed.
  // Inside the lambda, this->model() is needed because plain model names the constructor's
  // parameter.
  QObject::connect(button_, &QPushButton::clicked, button_,
                   [this] { deliver([this] { this->model().userClick(); }); });
}

void ButtonAdapter::sync() {
  ControlAdapter::sync();
  button_->setText(toQString(model().caption()));
}

BitBtnAdapter::BitBtnAdapter(TBitBtn& model, QWidget* parent)
    : ControlAdapter(model, new QToolButton(parent)), button_(static_cast<QToolButton*>(widget())) {
  QObject::connect(button_, &QToolButton::clicked, button_,
                   [this] { deliver([this] { this->model().userClick(); }); });
}

void BitBtnAdapter::sync() {
  ControlAdapter::sync();
  // The cast holds because the constructor accepts only a TBitBtn.
  auto& button = static_cast<TBitBtn&>(model());
  showGlyph(button_, button.glyph(), button.caption());
}

SpeedButtonAdapter::SpeedButtonAdapter(TSpeedButton& model, QWidget* parent)
    : ControlAdapter(model, new ModelCheckButton<QToolButton>(parent)),
      button_(static_cast<QToolButton*>(widget())) {
  QObject::connect(button_, &QToolButton::clicked, button_, [this] {
    deliver([this] { this->model().userClick(); });
    // Sets the checked state from the model's down() again after the click, even when the model
    // changed nothing and so sent no notice.
    sync();
  });
}

void SpeedButtonAdapter::sync() {
  ControlAdapter::sync();
  auto& button = static_cast<TSpeedButton&>(model());
  button_->setAutoRaise(button.flat());
  showGlyph(button_, button.glyph(), button.caption());
  // Must come before setChecked, which Qt ignores on a button that is not checkable.
  button_->setCheckable(button.groupIndex() != 0);
  button_->setChecked(button.down());
}

UpDownWidget::UpDownWidget(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRepeat(true);
    // Pressing an arrow leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
  }
}

void UpDownWidget::resizeEvent(QResizeEvent*) {
  // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11, with no gap.
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

UpDownAdapter::UpDownAdapter(TUpDown& model, QWidget* parent)
    : ControlAdapter(model, new UpDownWidget(parent)),
      arrows_(static_cast<UpDownWidget*>(widget())) {
  // Both connections below copy this lambda, so it may go out of scope when the constructor ends.
  auto press = [this](TUDBtnType button) {
    deliver([this, button] { static_cast<TUpDown&>(this->model()).userClick(button); });
  };
  QObject::connect(arrows_->upButton(), &QToolButton::clicked, arrows_,
                   [press] { press(TUDBtnType::btNext); });
  QObject::connect(arrows_->downButton(), &QToolButton::clicked, arrows_,
                   [press] { press(TUDBtnType::btPrev); });
}

}  // namespace tolvira
