/*
 * Page membership is not stored apart: a sheet's parent is its page control, and the page list is
 * filtered from the children. Only activePage_ needs clearing when a sheet leaves or dies.
 */
#include "vcl/pages.h"

namespace tolvira {

TTabSheet::~TTabSheet() {
  if (TPageControl* pc = pageControl(); pc && pc->activePage_ == this) pc->activePage_ = nullptr;
}

void TTabSheet::setPageControl(TPageControl* pc) {
  TPageControl* old = pageControl();
  if (old && old->activePage_ == this && old != pc) {
    old->activePage_ = nullptr;
    old->Repaint();
  }
  setParent(pc);
}

TPageControl* TTabSheet::pageControl() const { return dynamic_cast<TPageControl*>(parent()); }

std::vector<TTabSheet*> TPageControl::pages() const {
  std::vector<TTabSheet*> result;
  for (TControl* c : children())
    if (auto* sheet = dynamic_cast<TTabSheet*>(c)) result.push_back(sheet);
  return result;
}

void TPageControl::setActivePage(TTabSheet* page) {
  // Null passes this check and clears the active page without running OnShow.
  if (page && page->pageControl() != this) return;
  if (!assign(activePage_, page) || !page) return;
  fire(page->OnShow, page);
}

}  // namespace tolvira
