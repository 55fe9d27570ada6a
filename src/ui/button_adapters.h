#pragma once
// Adapters of the buttons: TButton, TBitBtn, TSpeedButton, and the TUpDown arrow pair.

#include <QPushButton>
#include <QToolButton>

#include "ui/control_adapter.h"
#include "vcl/buttons.h"
#include "vcl/updown.h"

namespace tolvira {

class ButtonAdapter : public ControlAdapter {
 public:
  ButtonAdapter(TButton& model, QWidget* parent);
  QPushButton* button() const { return button_; }
  void sync() override;

 private:
  QPushButton* button_;
};

/// A raised tool button with the glyph, and the caption beside it when there is one.
class BitBtnAdapter : public ControlAdapter {
 public:
  BitBtnAdapter(TBitBtn& model, QWidget* parent);
  QToolButton* button() const { return button_; }
  void sync() override;

 private:
  QToolButton* button_;
};

/// A tool button, flat as the model says, with its glyph. A button of a group (GroupIndex not
/// 0) is checkable and shows the model's Down; the click goes to the model, which decides.
class SpeedButtonAdapter : public ControlAdapter {
 public:
  SpeedButtonAdapter(TSpeedButton& model, QWidget* parent);
  QToolButton* button() const { return button_; }
  void sync() override;

 private:
  QToolButton* button_;
};

/// Two stacked arrow buttons: up runs userClick(btNext), down userClick(btPrev); held down,
/// they repeat. At a limit the model keeps the position and still runs OnClick.
class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

class UpDownAdapter : public ControlAdapter {
 public:
  UpDownAdapter(TUpDown& model, QWidget* parent);
  UpDownWidget* arrows() const { return arrows_; }

 private:
  UpDownWidget* arrows_;
};

}  // namespace tolvira
