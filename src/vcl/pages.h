#pragma once
// TPageControl with its TTabSheet pages: one page shows at a time.

#include <vector>

#include "vcl/control.h"

namespace tolvira {

class TImageList;
class TPageControl;

class TTabSheet : public TWinControl {
 public:
  using TWinControl::TWinControl;
  ~TTabSheet() override;
  /// Makes the sheet a page of pc, after its other pages (its parent becomes pc).
  void setPageControl(TPageControl* pc);
  TPageControl* pageControl() const;
  int imageIndex() const { return imageIndex_; }
  void setImageIndex(int v) { assign(imageIndex_, v); }
  /// Runs each time the sheet becomes the shown page.
  TNotifyEvent OnShow;

 private:
  int imageIndex_ = -1;
};

enum class TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class TPageControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  /// The sheets among the children, in order.
  std::vector<TTabSheet*> pages() const;
  TTabSheet* activePage() const { return activePage_; }
  /// The program's choice and the user's click alike: a different page runs its OnShow.
  void setActivePage(TTabSheet* page);
  TImageList* images() const { return images_; }
  void setImages(TImageList* v) { assign(images_, v); }
  TTabStyle style() const { return style_; }
  void setStyle(TTabStyle v) { assign(style_, v); }

 private:
  friend class TTabSheet;
  TTabSheet* activePage_ = nullptr;
  TImageList* images_ = nullptr;
  TTabStyle style_ = TTabStyle::tsTabs;
};

}  // namespace tolvira
