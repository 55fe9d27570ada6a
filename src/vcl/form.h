#pragma once
// TForm: a window. Its width and height are the outer size; the client area is that less the
// frame, which the front end reports (8 x 29 until it does).

#include <functional>

#include "vcl/control.h"

namespace tolvira {

enum class TPosition { poDesigned, poScreenCenter };
enum class TFormStyle { fsNormal, fsStayOnTop };

/// Created hidden.
class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner = nullptr, Text name = {});
  ~TForm() override;

  int clientWidth() const override { return width() - frameWidth_; }
  int clientHeight() const override { return height() - frameHeight_; }
  void setClientSize(int width, int height);
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  /// The size of borders and caption together, as the front end measures it.
  void setFrame(int width, int height);

  TPosition position() const { return position_; }
  void setPosition(TPosition v) { assign(position_, v); }
  TFormStyle formStyle() const { return formStyle_; }
  void setFormStyle(TFormStyle v) { assign(formStyle_, v); }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnHide;
  /// The proposed outer size, before the constraints apply; Resize false refuses it.
  std::function<void(TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize)> OnCanResize;
  std::function<void(TComponent* Sender, bool& CanClose)> OnCloseQuery;

  /// Runs OnCreate; an error ends it and goes to the application's error box.
  void DoCreate();
  /// A size set by the program goes through OnCanResize and the constraints.
  void setBounds(int left, int top, int width, int height) override;
  /// The window is about to take this outer size (first placement or the user's resize):
  /// runs OnCanResize even when the size stays, then the constraints, then docks.
  void requestSize(int width, int height);

  /// OnShow when it becomes visible, OnHide when it becomes hidden.
  void setVisible(bool v) override;
  void Show();
  void Hide() { setVisible(false); }
  /// Asks OnCloseQuery; when allowed the window hides. Returns whether it closed.
  bool Close();
  /// The window became the active window.
  void userActivate() { fire(OnActivate, this); }

  /// Asks the front end to raise the window; the front end takes the request once.
  void BringToFront();
  bool takeFrontRequest();

  TControl* activeControl() const { return activeControl_; }
  void setActiveControl(TControl* control) { assign(activeControl_, control); }

 private:
  friend class TControl;
  int frameWidth_ = 8, frameHeight_ = 29;
  TPosition position_ = TPosition::poDesigned;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  TControl* activeControl_ = nullptr;
  bool frontRequested_ = false;
};

}  // namespace tolvira
