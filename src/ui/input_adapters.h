#pragma once
// Adapters of the controls that take typed or clicked values: TEdit, TCheckBox, TRadioButton.

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/control_adapter.h"
#include "vcl/checks.h"
#include "vcl/edit.h"

namespace tolvira {

/// A QLineEdit whose text is always the model's: what the user types goes through
/// TEdit::userType (which keeps the length limit and runs OnChange), and the field shows
/// what the model then holds.
class EditAdapter : public ControlAdapter {
 public:
  EditAdapter(TEdit& model, QWidget* parent);
  QLineEdit* lineEdit() const { return edit_; }
  void sync() override;

 private:
  void typed(const QString& proposed);
  TEdit& edit() const { return static_cast<TEdit&>(model()); }
  QLineEdit* edit_;
};

/// A button whose checked state changes only through the model: a click asks the model,
/// and the state shown is the model's.
template <class Button>
class ModelCheckButton : public Button {
 public:
  using Button::Button;

 protected:
  void nextCheckState() override {}
};

class CheckBoxAdapter : public ControlAdapter {
 public:
  CheckBoxAdapter(TCheckBox& model, QWidget* parent);
  QCheckBox* checkBox() const { return box_; }
  void sync() override;

 private:
  QCheckBox* box_;
};

/// Qt's own exclusivity is off: the model's group rule decides, and the program may clear
/// every button of a group.
class RadioButtonAdapter : public ControlAdapter {
 public:
  RadioButtonAdapter(TRadioButton& model, QWidget* parent);
  QRadioButton* radioButton() const { return button_; }
  void sync() override;

 private:
  QRadioButton* button_;
};

}  // namespace tolvira
