// The viewer mode of the main window over a real folder: the toggle, closing the viewer, and the
// grid's click showing a row's own picture.

#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/entry.h"
#include "mainwindow/grid_fixture.h"
#include "viewer/form2.h"
#include "viewer/jpeg_maker.h"

namespace tolvira::test {
namespace {

const Text kPictureMask = U"*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.emf;*.wmf";

class ViewerModeTest : public GridTest {
 protected:
  ViewerModeTest() : previous_(Form2) { Form2 = &viewer; }
  ~ViewerModeTest() override {
    viewer.onHidden = nullptr;
    Form2 = previous_;
  }

  /// The window on the folder under mask, wired to the viewer as the entry block wires it; it
  /// counts the toggle's clicks.
  TForm0& viewerWindowOn(const Text& mask = U"*.*") {
    TForm0& f = windowOn(mask);
    f.attachViewer(viewer);
    TNotifyEvent click = f.SpeedButton7.OnClick;
    f.SpeedButton7.OnClick = [this, click](TComponent* sender) {
      ++toggleClicks;
      click(sender);
    };
    return f;
  }

  /// A one-colour JPEG of the given size.
  void jpeg(const std::string& name, int width, int height) {
    folder.write(name, makeJpeg({width, height, JpegKind::rgb, {200, 40, 10, 0}}));
  }
  Text path(const std::string& name) const { return folder.text(name); }

  /// The user's press of the toggle, as the platform dispatches it.
  void pressToggle() {
    Application().dispatch([this] { form->SpeedButton7.userClick(); });
  }
  /// The user's click on the row at display position row: it becomes selected and focused.
  void clickRow(int row) {
    TListItem& item = form->ListView1.item(row);
    item.setSelected(true);
    form->ListView1.setItemFocused(&item);
    Application().dispatch([this] { form->ListView1.userClick(); });
  }
  /// The display position of the first row of a listed name; -1 none.
  int rowOf(const Text& name) const {
    const std::vector<Text> listed = names();
    const auto it = std::find(listed.begin(), listed.end(), name);
    return it == listed.end() ? -1 : static_cast<int>(it - listed.begin());
  }
  std::vector<Text> sortedNames() const {
    std::vector<Text> listed = names();
    std::sort(listed.begin(), listed.end());
    return listed;
  }
  bool anySelected() const {
    for (int i = 0; i < form->ListView1.itemCount(); ++i)
      if (form->ListView1.item(i).selected()) return true;
    return false;
  }
  void expectShown(const Text& file, int width, int height) const {
    EXPECT_EQ(viewer.caption(), U"Tolvira Show");
    EXPECT_EQ(viewer.Label1.caption(), file);
    ASSERT_TRUE(viewer.Image1.picture());
    EXPECT_EQ(viewer.Image1.picture()->name, file);
    EXPECT_EQ(viewer.Image1.width(), width);
    EXPECT_EQ(viewer.Image1.height(), height);
  }

  TForm2 viewer;
  int toggleClicks = 0;

 private:
  TForm2* previous_;
};

TEST_F(ViewerModeTest, TheToggleNarrowsTheListToPicturesAndBack) {
  for (const char* name : {"a.jpg", "b.jpeg", "c.gif", "d.bmp", "e.ico", "f.emf", "g.wmf",
                           "Photo.JPG", "notes.txt", "data.doc", "jpg"})
    file(name);
  TForm0& f = viewerWindowOn(U"*.*");
  const std::vector<Text> all = sortedNames();
  ASSERT_EQ(all.size(), 11u);
  select({0, 3});

  pressToggle();
  EXPECT_TRUE(f.SpeedButton7.down());
  EXPECT_TRUE(viewer.visible());
  EXPECT_TRUE(viewer.takeFrontRequest());
  EXPECT_TRUE(f.visible());
  EXPECT_TRUE(f.takeFrontRequest());  // the main window in front again, below the viewer
  EXPECT_EQ(f.FileListBox1.mask(), kPictureMask);
  EXPECT_EQ(sortedNames(), (std::vector<Text>{U"Photo.JPG", U"a.jpg", U"b.jpeg", U"c.gif", U"d.bmp",
                                              U"e.ico", U"f.emf", U"g.wmf"}));
  EXPECT_FALSE(anySelected());
  EXPECT_FALSE(f.Edit1.enabled());
  EXPECT_EQ(f.Edit1.text(), U"*.*");

  pressToggle();
  EXPECT_FALSE(f.SpeedButton7.down());
  EXPECT_FALSE(viewer.visible());
  EXPECT_EQ(f.FileListBox1.mask(), U"*.*");
  EXPECT_EQ(sortedNames(), all);
  EXPECT_TRUE(f.Edit1.enabled());
  EXPECT_EQ(f.Edit1.text(), U"*.*");
  EXPECT_EQ(toggleClicks, 2);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ViewerModeTest, TheSameMaskReadsNothing) {
  file("a.jpg");
  TForm0& f = viewerWindowOn(kPictureMask);
  // No reading and so no rebuild (a recompute, RefreshGrid(true), may come with the showing).
  const auto rebuilds = [this] { return std::count(refreshes.begin(), refreshes.end(), false); };
  pressToggle();
  EXPECT_EQ(rebuilds(), 0);
  pressToggle();
  EXPECT_EQ(rebuilds(), 0);
  EXPECT_EQ(f.FileListBox1.mask(), kPictureMask);
}

TEST_F(ViewerModeTest, HidingTheViewerEndsTheModeWithoutTheToggleClick) {
  // The close box closes the window (it hides), and a hide by the program ends it alike.
  for (const bool byClose : {true, false}) {
    SCOPED_TRACE(byClose ? "Close" : "Hide");
    file("a.jpg");
    file("notes.txt");
    TForm0& f = viewerWindowOn(U"*.txt");
    toggleClicks = 0;
    pressToggle();
    ASSERT_EQ(names(), std::vector<Text>{U"a.jpg"});

    if (byClose)
      EXPECT_TRUE(Form2->Close());
    else
      Form2->Hide();
    EXPECT_FALSE(viewer.visible());
    EXPECT_FALSE(f.SpeedButton7.down());
    EXPECT_EQ(toggleClicks, 1);  // only the press
    EXPECT_TRUE(f.Edit1.enabled());
    EXPECT_EQ(f.FileListBox1.mask(), U"*.txt");
    EXPECT_EQ(names(), std::vector<Text>{U"notes.txt"});
  }
}

TEST_F(ViewerModeTest, AClickAfterSortingBySizeShowsThatRowsOwnFile) {
  jpeg("a.jpg", 64, 48);  // the larger file
  jpeg("b.jpg", 8, 6);
  file("c.txt", 3);
  TForm0& f = viewerWindowOn();
  ASSERT_LT(folder.status("b.jpg").st_size, folder.status("a.jpg").st_size);
  pressToggle();
  ASSERT_EQ(names(), (std::vector<Text>{U"a.jpg", U"b.jpg"}));
  f.ListView1.userColumnClick(3);  // by size: the rows change places, the file list does not
  ASSERT_EQ(names(), (std::vector<Text>{U"b.jpg", U"a.jpg"}));

  clickRow(0);
  EXPECT_EQ(f.FileListBox1.itemIndex(), 1);
  expectShown(path("b.jpg"), 8, 6);
  clickRow(1);
  EXPECT_EQ(f.FileListBox1.itemIndex(), 0);
  expectShown(path("a.jpg"), 64, 48);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ViewerModeTest, ANameListedTwiceMapsEachRowToItsOwnEntry) {
  jpeg("a.jpg", 8, 6);
  jpeg("b.jpg", 8, 6);
  TForm0& f = viewerWindowOn();
  pressToggle();
  f.Edit1.setText(U"*.jpg;a.jpg");  // a loaded mask reaches the file list while the mode is on
  ASSERT_EQ(f.FileListBox1.items(), (std::vector<Text>{U"a.jpg", U"a.jpg", U"b.jpg"}));
  f.ListView1.userColumnClick(1);
  ASSERT_EQ(names(), (std::vector<Text>{U"a.jpg", U"a.jpg", U"b.jpg"}));
  clickRow(1);
  EXPECT_EQ(f.FileListBox1.itemIndex(), 1);
  clickRow(0);
  EXPECT_EQ(f.FileListBox1.itemIndex(), 0);
  clickRow(2);
  EXPECT_EQ(f.FileListBox1.itemIndex(), 2);
  expectShown(path("b.jpg"), 8, 6);
}

TEST_F(ViewerModeTest, AClickWithTheToggleUpShowsNothing) {
  jpeg("a.jpg", 8, 6);
  TForm0& f = viewerWindowOn();
  clickRow(0);
  EXPECT_FALSE(viewer.visible());
  EXPECT_EQ(viewer.caption(), U"Tolvira Viewer");
  EXPECT_EQ(viewer.Label1.caption(), U"");
  EXPECT_FALSE(viewer.Image1.picture());
  // Nor does the file list's own click.
  f.FileListBox1.setItemIndex(0);
  Application().dispatch([&] { f.FileListBox1.userClick(); });
  EXPECT_FALSE(viewer.Image1.picture());
  EXPECT_TRUE(errors.empty());
}

TEST_F(ViewerModeTest, AClickWithoutASelectedOrFocusedRowShowsNothing) {
  jpeg("a.jpg", 8, 6);
  TForm0& f = viewerWindowOn();
  pressToggle();
  // Focused but not selected.
  f.ListView1.setItemFocused(&f.ListView1.item(0));
  Application().dispatch([&] { f.ListView1.userClick(); });
  EXPECT_FALSE(viewer.Image1.picture());
  // Selected but nothing focused: a reading left no focused row.
  f.FileListBox1.read();
  f.ListView1.item(0).setSelected(true);
  ASSERT_EQ(f.ListView1.itemFocused(), nullptr);
  Application().dispatch([&] { f.ListView1.userClick(); });
  EXPECT_FALSE(viewer.Image1.picture());
  EXPECT_EQ(f.FileListBox1.itemIndex(), -1);
}

TEST_F(ViewerModeTest, ATextFileUnderALoadedMaskFailsAndTheViewerKeepsItsPicture) {
  jpeg("a.jpg", 8, 6);
  file("notes.txt", 5);
  TForm0& f = viewerWindowOn();
  pressToggle();
  clickRow(rowOf(U"a.jpg"));
  expectShown(path("a.jpg"), 8, 6);

  f.Edit1.setText(U"*.*;*.txt");  // as loading a parameter file writes it
  EXPECT_TRUE(f.SpeedButton7.down());
  EXPECT_FALSE(f.Edit1.enabled());
  EXPECT_EQ(sortedNames(), (std::vector<Text>{U"a.jpg", U"notes.txt", U"notes.txt"}));
  clickRow(rowOf(U"notes.txt"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].caption, U"Tolvira");
  EXPECT_EQ(errors[0].text, U"Unknown picture file extension (.txt)");
  expectShown(path("a.jpg"), 8, 6);
}

TEST_F(ViewerModeTest, TwoZoomInsThenAnotherRowAtThreeTimes) {
  jpeg("a.jpg", 100, 60);
  jpeg("b.jpg", 20, 10);
  TForm0& f = viewerWindowOn();
  pressToggle();
  clickRow(rowOf(U"a.jpg"));
  viewer.BitBtn1.userClick();
  viewer.BitBtn1.userClick();
  EXPECT_EQ(f.getViewStep(), 2);  // the main window holds the step
  expectShown(path("a.jpg"), 225, 135);

  clickRow(rowOf(U"b.jpg"));
  expectShown(path("b.jpg"), 60, 30);
  EXPECT_TRUE(viewer.Image1.stretch());

  viewer.BitBtn2.userClick();
  EXPECT_EQ(f.getViewStep(), 0);
  clickRow(rowOf(U"a.jpg"));
  expectShown(path("a.jpg"), 100, 60);
}

TEST(ViewerEntryTest, TheEntryBlockWiresTheViewerToTheMainWindow) {
  ProcessState state;
  MainWindowEnvironment env;
  env.programPath = [] { return kProgram; };
  env.now = [] { return kClock; };
  createApplicationWindows(env);
  ASSERT_NE(Form2, nullptr);
  Form2->BitBtn3Click(nullptr);
  EXPECT_EQ(Form0->getViewStep(), -1);
  // As in the viewer mode: the toggle down, Edit1 disabled; closing the viewer ends it.
  Form0->SpeedButton7.setDown(true);
  Form0->Edit1.setEnabled(false);
  Form2->Show();
  Form2->Close();
  EXPECT_FALSE(Form0->SpeedButton7.down());
  EXPECT_TRUE(Form0->Edit1.enabled());
  destroyApplicationWindows();
}

}  // namespace
}  // namespace tolvira::test
