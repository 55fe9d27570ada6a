/*
 * Binds a text field, a check box and a radio button to their models. The user's input goes to the
 * model inside deliver(), and sync() then copies the model's state back, whether or not the model
 * took the change.
 */
#include "ui/input_adapters.h"

#include <algorithm>

#include "ui/qt_text.h"

namespace tolvira {

EditAdapter::EditAdapter(TEdit& model, QWidget* parent)
    : ControlAdapter(model, new QLineEdit(parent)), edit_(static_cast<QLineEdit*>(widget())) {
  // textEdited is not emitted by setText(), so the write in sync() does not come back as typing.
  QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                   [this](const QString& proposed) { typed(proposed); });
}

void EditAdapter::typed(const QString& proposed) {
  const int cursor = edit_->cursorPosition();
  deliver([this, &proposed] { edit().userType(fromQString(proposed)); });
  sync();
  // Characters the model refused were typed just before the cursor.
  const qsizetype refused = proposed.size() - edit_->text().size();
  if (refused > 0)
    edit_->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, cursor - refused)));
}

void EditAdapter::sync() {
  ControlAdapter::sync();
  const QString text = toQString(edit().text());
  if (edit_->text() != text) {
    const int cursor = edit_->cursorPosition();
    edit_->setText(text);
    edit_->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
  }
  edit_->setReadOnly(edit().readOnly());
}

CheckBoxAdapter::CheckBoxAdapter(TCheckBox& model, QWidget* parent)
    : ControlAdapter(model, new ModelCheckButton<QCheckBox>(parent)),
      box_(static_cast<QCheckBox*>(widget())) {
  box_->setCheckable(true);
  // setChecked() does not emit clicked, so sync() cannot set off another click.
  QObject::connect(box_, &QCheckBox::clicked, box_, [this] {
    deliver([this] { this->model().userClick(); });
    sync();
  });
}

void CheckBoxAdapter::sync() {
  ControlAdapter::sync();
  auto& box = static_cast<TCheckBox&>(model());
  box_->setText(toQString(box.caption()));
  box_->setChecked(box.checked());
}

RadioButtonAdapter::RadioButtonAdapter(TRadioButton& model, QWidget* parent)
    : ControlAdapter(model, new ModelCheckButton<QRadioButton>(parent)),
      button_(static_cast<QRadioButton*>(widget())) {
  // Qt ignores setChecked(false) on the checked button of an exclusive group, so sync() could not
  // clear it.
  button_->setAutoExclusive(false);
  button_->setCheckable(true);
  QObject::connect(button_, &QRadioButton::clicked, button_, [this] {
    deliver([this] { this->model().userClick(); });
    sync();
  });
}

void RadioButtonAdapter::sync() {
  ControlAdapter::sync();
  auto& button = static_cast<TRadioButton&>(model());
  button_->setText(toQString(button.caption()));
  button_->setChecked(button.checked());
}

}  // namespace tolvira
