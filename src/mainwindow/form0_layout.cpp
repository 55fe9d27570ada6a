// The layout rules: stretched edits and the bottom bar follow the window's width and the
// folder list's.

#include <algorithm>

#include "mainwindow/form0.h"

namespace tolvira {

void TForm0::FormCanResize(TComponent*, int& NewWidth, int&, bool&) {
  // The rules use the width the window is about to take (the proposed one within the
  // constraints), so the bar fits the new size at once rather than at the next change. A
  // resize moves neither the folder list's width nor the grid's left edge.
  int w = std::max(NewWidth, constraints().minWidth);
  if (constraints().maxWidth > 0) w = std::min(w, constraints().maxWidth);
  const int barWidth = w - frameWidth();

  // 1. The stretched edits end at W from their tab's left edge (beyond its visible edge).
  for (TEdit* edit : {&Edit3, &Edit4, &Edit6, &Edit7, &Edit8, &rnd_str, &ed_str})
    edit->setWidth(w - edit->left());
  // 2. The logo at the bar's right end.
  Image1.setLeft(barWidth - Image1.width());
  // 3-5. The masks under the grid, then refresh and the viewer's toggle.
  Edit1.setLeft(ListView1.left());
  b_refresh.setLeft(Edit1.left() + Edit1.width() + 10);
  SpeedButton7.setLeft(b_refresh.left() + b_refresh.width() + 5);
  // 6. The drive box and the credit line as wide as the folder list.
  DriveComboBox1.setWidth(DirectoryListBox1.width());
  Label3.setWidth(DirectoryListBox1.width());
  // 7. START fills the room between the toggle and the logo.
  const int startLeft = SpeedButton7.left() + SpeedButton7.width() + 5;
  SpeedButton3.setBounds(startLeft, SpeedButton3.top(), Image1.left() - startLeft - 5,
                         SpeedButton3.height());
  // 8. The selection buttons under the grid's left edge.
  SpeedButton1.setLeft(Edit1.left());
  SpeedButton2.setLeft(SpeedButton1.left() + SpeedButton1.width() + 5);
  SpeedButton6.setLeft(SpeedButton2.left() + SpeedButton2.width() + 5);
}

}  // namespace tolvira
