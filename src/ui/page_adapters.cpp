/*
 * Shows a page control as a row of tab buttons above its sheets. refreshTabs() builds new buttons
 * only when the list of pages changes and otherwise updates the present ones. A tab click sets the
 * active page in the model, and the checked button is then read back from there. A sheet whose
 * caption, image or visibility changed asks its parent to refresh the row.
 */
#include "ui/page_adapters.h"

#include <algorithm>

#include "ui/input_adapters.h"
#include "ui/qt_pictures.h"
#include "ui/qt_text.h"
#include "vcl/image.h"

namespace tolvira {

PageControlAdapter::PageControlAdapter(TPageControl& model, QWidget* parent)
    : ControlAdapter(model, new QWidget(parent)) {
  // The tabs cover what lies under them on the window (flat tab buttons paint no background).
  widget()->setAutoFillBackground(true);
}

void PageControlAdapter::childAttached(ControlAdapter* child) {
  if (auto* sheet = dynamic_cast<TabSheetAdapter*>(child)) sheets_.push_back(sheet);
}

// Compares pointers without a cast, so a child that was never a sheet matches nothing.
void PageControlAdapter::childDetached(ControlAdapter* child) { std::erase(sheets_, child); }

void PageControlAdapter::refreshTabs() {
  const std::vector<TTabSheet*> pages = pageControl().pages();
  if (pages != tabPages_) {
    for (QToolButton* tab : tabs_) {
      // Deletion waits for the event loop, and until then the old tab would show among the new
      // ones.
      tab->hide();
      tab->deleteLater();  // a tab's own click may have led here
    }
    tabs_.clear();
    tabPages_ = pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      auto* tab = new ModelCheckButton<QToolButton>(widget());
      tab->setCheckable(true);
      tab->setFocusPolicy(Qt::NoFocus);
      tab->setMouseTracking(true);  // pointer moves over a tab go to the page control
      TTabSheet* page = pages[i];
      QObject::connect(tab, &QToolButton::clicked, tab, [this, page] {
        deliver([this, page] { pageControl().setActivePage(page); });
        // The click does not check the button by itself, so the row is updated even if the model
        // kept its old page.
        refreshTabs();
      });
      tab->show();
      tabs_.push_back(tab);
    }
  }
  TImageList* images = pageControl().images();
  const QSize iconSize = images ? QSize(images->width(), images->height()) : QSize(16, 16);
  const bool flat = pageControl().style() == TTabStyle::tsFlatButtons;
  int slot = 0;  // hidden pages leave no gap in the row
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    TTabSheet* page = tabPages_[i];
    QToolButton* tab = tabs_[i];
    const QIcon icon = images ? iconFor(images->picture(page->imageIndex()), iconSize) : QIcon();
    tab->setIcon(icon);
    tab->setIconSize(iconSize);
    tab->setText(toQString(page->caption()));
    tab->setToolButtonStyle(page->caption().empty() ? Qt::ToolButtonIconOnly
                                                    : Qt::ToolButtonTextBesideIcon);
    tab->setAutoRaise(flat);
    // A slot takes 27 pixels, 25 for the tab and 2 between, so the tabs start at x = 2, 29, 56. A
    // hidden page's button shares the place of the next visible one.
    tab->setGeometry(2 + slot * (kTabWidth + 2), 2, kTabWidth, kTabHeight);
    if (page->visible()) ++slot;
    tab->setVisible(page->visible());
    tab->setChecked(pageControl().activePage() == page);
  }
}

void PageControlAdapter::sync() {
  ControlAdapter::sync();
  // A control 200 high leaves 172 for the pages. One lower than the 28 of the tab row gives 0, not
  // a negative height.
  const int pageHeight = std::max(0, model().height() - kTabRowHeight);
  for (TTabSheet* page : pageControl().pages())
    page->setBounds(0, kTabRowHeight, model().width(), pageHeight);
  refreshTabs();
  for (TabSheetAdapter* sheet : sheets_) sheet->sync();
}

TabSheetAdapter::TabSheetAdapter(TTabSheet& model, QWidget* parent)
    : ControlAdapter(model, new QWidget(parent)) {}

bool TabSheetAdapter::shown() const {
  auto& sheet = static_cast<TTabSheet&>(model());
  // Only one sheet can be the active page, so at most one of a page control's sheets passes. A
  // sheet without a page control is not shown.
  return sheet.visible() && sheet.pageControl() && sheet.pageControl()->activePage() == &sheet;
}

void TabSheetAdapter::sync() {
  ControlAdapter::sync();
  auto& sheet = static_cast<TTabSheet&>(model());
  const TabLook look{sheet.caption(), sheet.imageIndex(), sheet.visible()};
  // The first call has to go through even if the sheet's look equals the default values in tab_.
  if (drawn_ && look == tab_) return;
  drawn_ = true;
  tab_ = look;
  if (auto* pc = dynamic_cast<PageControlAdapter*>(parentAdapter())) pc->refreshTabs();
}

}  // namespace tolvira
