#pragma once
// TPageControl and TTabSheet: a row of icon tabs drawn as flat buttons over the pages; one
// page shows at a time.

#include <QToolButton>
#include <vector>

#include "ui/control_adapter.h"
#include "vcl/pages.h"

namespace tolvira {

class TabSheetAdapter;

/// The page control sizes its sheets: each sheet model takes the area below the tab row, as
/// the platform's page control sets its sheets' bounds. A tab click makes its sheet the
/// active page in the model, which runs the sheet's OnShow.
class PageControlAdapter : public ControlAdapter {
 public:
  static constexpr int kTabRowHeight = 28;
  static constexpr int kTabWidth = 25;
  static constexpr int kTabHeight = 24;

  PageControlAdapter(TPageControl& model, QWidget* parent);
  void sync() override;
  /// The tab buttons, one per page in order.
  const std::vector<QToolButton*>& tabs() const { return tabs_; }
  /// Draws the tab buttons again (a sheet's picture or caption changed).
  void refreshTabs();

 protected:
  void childAttached(ControlAdapter* child) override;
  void childDetached(ControlAdapter* child) override;

 private:
  TPageControl& pageControl() const { return static_cast<TPageControl&>(model()); }
  std::vector<TTabSheet*> tabPages_;
  std::vector<QToolButton*> tabs_;
  std::vector<TabSheetAdapter*> sheets_;
};

class TabSheetAdapter : public ControlAdapter {
 public:
  TabSheetAdapter(TTabSheet& model, QWidget* parent);
  void sync() override;

 protected:
  bool shown() const override;

 private:
  // What the sheet's tab shows, to draw the tabs again only when it changes.
  struct TabLook {
    Text caption;
    int imageIndex = -1;
    bool visible = true;
    bool operator==(const TabLook&) const = default;
  };
  TabLook tab_;
  bool drawn_ = false;
};

}  // namespace tolvira
