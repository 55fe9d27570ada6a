#pragma once
// TForm2: the picture viewer window. It shows one picture at its natural size or zoomed by a
// factor of 1.5 per step; the zoom step belongs to the main window, reached through viewStep.

#include <cstdint>
#include <functional>

#include "vcl/buttons.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/statics.h"

namespace tolvira {

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* owner = nullptr);

  TScrollBox ScrollBox1;
  TLabel Label1;
  TPanel Panel1;
  TImage Image1;
  TBitBtn BitBtn1;
  TBitBtn BitBtn2;
  TBitBtn BitBtn3;

  /// Zoom in, natural size, zoom out: they act on Image1's present size and change the step.
  void BitBtn1Click(TComponent* Sender);
  void BitBtn2Click(TComponent* Sender);
  void BitBtn3Click(TComponent* Sender);
  /// The window became hidden (by the program or the close box): runs onHidden.
  void FormHide(TComponent* Sender);

  /// Loads the picture at path with the reader its extension chooses and shows it at its natural
  /// size with the zoom step applied; Label1 shows the path. When loading fails the error
  /// propagates and the window keeps its picture, caption and path.
  void showPicture(const Text& path);

  /// The main window's zoom step. Until the main window points it at its own, it points at a
  /// step of this window's.
  std::int32_t* viewStep = &ownStep_;
  /// Set by the main window: what the end of the viewer mode does there (release its toggle
  /// without its click, set the file list's mask, enable the mask edit).
  std::function<void()> onHidden;

 private:
  std::int32_t ownStep_ = 0;
};

}  // namespace tolvira
