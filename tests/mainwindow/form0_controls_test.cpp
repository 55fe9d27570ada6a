// The window's controls: names, ownership, places in the tree, and their design settings.

#include <set>
#include <string>

#include "composer/text_helpers.h"
#include "mainwindow/form_fixture.h"
#include "mainwindow/help_texts.h"
#include "mainwindow/maker_links.h"
#include "platform/posix.h"

namespace tolvira::test {
namespace {

using ControlsTest = FormTest;

// Names go into a set as the walk runs, so a repeated name fails at its second owner, and each
// name must lead findComponent back to that very object.
TEST_F(ControlsTest, EveryComponentHasAUniqueNameAndIsOwnedByTheWindow) {
  TForm0& f = builtForm();
  std::set<Text> names;
  for (TComponent* c : f.components()) {
    EXPECT_FALSE(c->name().empty());
    // The second half of insert's result is false when the name is already in the set.
    EXPECT_TRUE(names.insert(c->name()).second) << toUtf8(c->name());
    EXPECT_EQ(c->owner(), &f);
    EXPECT_EQ(f.findComponent(c->name()), c);
    // Every control stands in the window's tree, so the front end can draw it.
    if (auto* control = dynamic_cast<TControl*>(c)) {
      // The climb ends either at the window or at null, so a control left without a parent, or
      // inside a detached container, gives null and fails the check below.
      TWinControl* p = control->parent();
      while (p && p != &f) p = p->parent();
      EXPECT_EQ(p, &f) << toUtf8(c->name());
    }
  }
  // An unknown name gives null, not an error.
  EXPECT_EQ(f.findComponent(U"NoSuchControl"), nullptr);
}

TEST_F(ControlsTest, EveryNamedControlExists) {
  TForm0& f = builtForm();
  // Each row of the help table names its control by text, so a renamed control would lose its help
  // line without any compile error; this loop catches that.
  for (const HelpText& text : helpTexts(makerEmail()))
    EXPECT_NE(f.findComponent(text.control), nullptr) << toUtf8(text.control);
  // These are listed by hand because a row in the help table is not certain for them: ListView1,
  // Panel2 and help_butt, for instance, have no help text.
  for (const char32_t* name :
       {U"PageControl1", U"Panel1",     U"Panel2",      U"Splitter1",   U"ListView1", U"Timer1",
        U"Timer2",       U"ImageList1", U"OpenDialog1", U"SaveDialog1", U"b_save",    U"b_open",
        U"EmptyPic",     U"ani_",       U"Image23",     U"Image24",     U"timenow",   U"datenow",
        U"help_butt",    U"DTP1",       U"DTP2",        U"Panel4",      U"Panel5",    U"Panel6",
        U"Panel7",       U"r_byte_pic", U"r_kbyte_pic", U"r_mbyte_pic", U"Image25",   U"Image39"})
    EXPECT_NE(f.findComponent(name), nullptr) << toUtf8(name);
}

TEST_F(ControlsTest, FreshStartHasTheDefaultOptions) {
  // The start must have run FormCreate: that is where DTP2 receives today's date. When FormCreate
  // stops before that step, DTP2 still shows 1899-12-30.
  TForm0& f = createdForm();
  RenameOptions expected;
  expected.DTP1 = {1899, 12, 30, 0, 0, 0};  // the picker's day zero at 00:00:00
  expected.DTP2 = {1975, 5, 6, 0, 0, 0};    // today's date, the picker's time of day
  // If the current folder can't be read, the expected folder is the empty text.
  expected.DirectoryListBox1 = tryCurrentFolder().value_or(Text());
  // The whole record is compared, so the fields not set above must equal the defaults that
  // RenameOptions gives itself.
  EXPECT_EQ(f.readOptions(), expected);

  // The small letters go with the upper-case switch being off; checking rnd_upper changes this
  // caption to ABC...XYZ.
  EXPECT_EQ(f.rnd_abc.caption(), U"abc...xyz");
  EXPECT_EQ(f.DTP1.kind(), TDateTimeKind::dtkTime);
  EXPECT_EQ(f.DTP2.kind(), TDateTimeKind::dtkDate);
  EXPECT_EQ(f.FileListBox1.mask(), U"*.*");
  EXPECT_EQ(f.FileListBox1.directory(), f.DirectoryListBox1.directory());
  for (const Text& position : form->positions()) EXPECT_TRUE(position.empty());
  // The display edits' limits and the read-only length display.
  EXPECT_EQ(f.Edit2.maxLength(), 9);
  EXPECT_EQ(f.Edit5.maxLength(), 8);
  EXPECT_EQ(f.t_step.maxLength(), 2);
  EXPECT_TRUE(f.rnd_lent.readOnly());
  // The width display writes a position with as many digits as its value: 9 becomes 000000009,
  // nine characters, which just fits Edit2's limit of 9.
  EXPECT_EQ(f.UpDown1.min(), 1);
  EXPECT_EQ(f.UpDown1.max(), 9);
  EXPECT_EQ(f.rnd_lenn.min(), 1);
  EXPECT_EQ(f.rnd_lenn.max(), 9);
}

// Radio buttons exclude each other by parent, so every group needs a container of its own. Two
// groups under one parent would clear each other's choice.
TEST_F(ControlsTest, RadioGroupsShareTheirContainers) {
  TForm0& f = builtForm();
  const std::vector<std::vector<TRadioButton*>> groups = {
      {&f.l_rus, &f.l_eng},
      {&f.mask1, &f.mask2},
      {&f.RadioButton6, &f.RadioButton7, &f.RadioButton8},
      {&f.tm_hms, &f.tm_smh},
      {&f.tmf_hms, &f.tmf_smh},
      {&f.dt_dmy, &f.dt_ymd},
      {&f.dtf_dmy, &f.dtf_ymd},
      {&f.rus2lat, &f.lat2rus, &f.qwerty, &f.qwerty2},
      {&f.RadioButton1, &f.RadioButton2, &f.RadioButton3, &f.RadioButton4, &f.RadioButton5},
      {&f.r_byte, &f.r_kbyte, &f.r_mbyte},
      {&f.rnd_abc, &f.rnd_123, &f.rnd_user}};
  for (const auto& group : groups) {
    // The container holds exactly this group's buttons.
    int radios = 0;
    // Only direct children are counted; a button inside a nested container belongs to that
    // container's group.
    for (TControl* c : group.front()->parent()->children())
      if (dynamic_cast<TRadioButton*>(c)) ++radios;
    // One button too many means two groups have merged, one too few means a button sits under
    // another parent and no longer excludes the rest.
    EXPECT_EQ(radios, static_cast<int>(group.size())) << toUtf8(group.front()->name());
    // Choosing the last clears the first.
    group.back()->setChecked(true);
    EXPECT_FALSE(group.front()->checked());
  }
}

TEST_F(ControlsTest, WindowSettings) {
  TForm0& f = builtForm();
  EXPECT_EQ(f.caption(), U"Brelvox Tolvira v.9.1.1.");
  EXPECT_EQ(f.clientWidth(), 592);
  EXPECT_EQ(f.clientHeight(), 421);
  EXPECT_EQ(f.constraints().minWidth, 600);
  EXPECT_EQ(f.constraints().minHeight, 450);
  EXPECT_EQ(f.position(), TPosition::poScreenCenter);
  EXPECT_FALSE(f.visible());

  // Tooltips on three controls only.
  for (TComponent* c : f.components()) {
    auto* control = dynamic_cast<TControl*>(c);
    if (!control) continue;
    // Controls are told apart by address, and the comparison below works both ways: these three
    // must show a hint and every other control must not.
    const bool tooltip = control == &f.Edit3 || control == &f.Edit6 || control == &f.Edit7;
    EXPECT_EQ(control->showHint(), tooltip) << toUtf8(c->name());
  }
  EXPECT_EQ(f.Edit3.hint(), U"New FileName (mask allowed)");
  EXPECT_EQ(f.Edit6.hint(), U"Search string");
  EXPECT_EQ(f.Edit7.hint(), U"New string");
}

// The regions tile the 592 by 421 client area with no gap. Downwards: 81 + 265 = 346 for Panel2, +
// 43 = 389 for the progress bar, + 8 = 397 for the status bar, + 24 = 421. Across the middle: 169
// + 8 = 177 for the grid, + 415 = 592. Changing one size therefore moves its neighbours' rows too.
TEST_F(ControlsTest, RegionsDockAtTheStartSize) {
  TForm0& f = builtForm();
  struct Place {
    const TControl& control;
    int left, top, width, height;
  };
  // The numbers are left, top, width and height, as in the struct.
  const Place places[] = {
      {f.PageControl1, 0, 0, 592, 81},        {f.StatusBar1, 0, 397, 592, 24},
      {f.ProgressBar1, 0, 389, 592, 8},       {f.Panel2, 0, 346, 592, 43},
      {f.DirectoryListBox1, 0, 81, 169, 265}, {f.Splitter1, 169, 81, 8, 265},
      {f.ListView1, 177, 81, 415, 265},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.control.left(), p.left) << toUtf8(p.control.name());
    EXPECT_EQ(p.control.top(), p.top) << toUtf8(p.control.name());
    EXPECT_EQ(p.control.width(), p.width) << toUtf8(p.control.name());
    EXPECT_EQ(p.control.height(), p.height) << toUtf8(p.control.name());
  }
  EXPECT_EQ(f.StatusBar1.simpleText(), U"Help");
  EXPECT_EQ(f.ProgressBar1.max(), 100);
  EXPECT_EQ(f.ProgressBar1.position(), 0);
  // The file list stays hidden but still works: the links below run from the drive box to the
  // folder list and from there to this list.
  EXPECT_FALSE(f.FileListBox1.visible());
  EXPECT_FALSE(f.Panel1.visible());
  EXPECT_FALSE(f.EmptyPic.visible());
  EXPECT_EQ(f.DirectoryListBox1.constraints().minWidth, 161);
  EXPECT_EQ(f.DriveComboBox1.dirList(), &f.DirectoryListBox1);
  EXPECT_EQ(f.DirectoryListBox1.fileList(), &f.FileListBox1);
  // Timer1's tick renews the clock labels and Timer2's tick moves the animation one frame on.
  EXPECT_EQ(f.Timer1.interval(), 1000);
  EXPECT_EQ(f.Timer2.interval(), 300);
}

// The design places, before the layout rules first run.
TEST_F(ControlsTest, BottomBarAndStretchedEditsAtTheirDesignPlaces) {
  // The window is built without FormCreate.
  TForm0& f = builtForm();
  struct Place {
    const TControl& control;
    const TWinControl& parent;
    int left, top, width, height;
  };
  // These numbers need not fit the parent: Image1 starts at 664 although Panel2 is 592 wide, and
  // Edit6 ends at 304 + 361 = 665.
  const Place places[] = {
      {f.DriveComboBox1, f.Panel2, 0, 6, 169, 19}, {f.Label3, f.Panel2, 0, 24, 169, 17},
      {f.Edit1, f.Panel2, 168, 4, 185, 21},        {f.SpeedButton1, f.Panel2, 168, 24, 33, 17},
      {f.SpeedButton2, f.Panel2, 208, 24, 33, 17}, {f.SpeedButton6, f.Panel2, 248, 24, 33, 17},
      {f.b_refresh, f.Panel2, 360, 8, 25, 25},     {f.SpeedButton7, f.Panel2, 392, 8, 25, 25},
      {f.SpeedButton3, f.Panel2, 528, 8, 57, 25},  {f.Image1, f.Panel2, 664, 9, 32, 32},
      {f.ani_, f.TabSheet1, 0, 0, 25, 49},         {f.Edit4, f.TabSheet1, 248, 2, 289, 21},
      {f.Edit3, f.TabSheet2, 24, 4, 513, 21},      {f.Edit8, f.TabSheet3, 176, 30, 361, 21},
      {f.ed_str, f.TabSheet6, 24, 16, 513, 21},    {f.Edit6, f.TabSheet7, 304, 4, 361, 21},
      {f.Edit7, f.TabSheet7, 304, 28, 361, 21},    {f.rnd_str, f.TabSheet10, 176, 30, 361, 21},
  };
  for (const Place& p : places) {
    // The trace adds the control's name to any failure in this round, so the checks below need no
    // message of their own.
    SCOPED_TRACE(toUtf8(p.control.name()));
    // Positions are relative to the parent, so the same numbers under another parent would be
    // another place on the screen.
    EXPECT_EQ(p.control.parent(), &p.parent);
    EXPECT_EQ(p.control.left(), p.left);
    EXPECT_EQ(p.control.top(), p.top);
    EXPECT_EQ(p.control.width(), p.width);
    EXPECT_EQ(p.control.height(), p.height);
  }
  EXPECT_EQ(f.Edit1.text(), U"*.*");
  EXPECT_TRUE(f.Image1.autoSize());
  EXPECT_EQ(f.Image1.cursor(), TCursor::crHandPoint);
  EXPECT_EQ(f.Label3.cursor(), TCursor::crHandPoint);
  EXPECT_EQ(f.Label3.alignment(), TAlignment::taCenter);
  EXPECT_TRUE(f.Label3.wordWrap());
  EXPECT_TRUE(f.Label3.font().underline);
  EXPECT_EQ(f.Label3.font().color, clGreen);
  EXPECT_TRUE(f.Edit4.font().bold);
  EXPECT_EQ(f.Edit4.font().height, 13);
  EXPECT_EQ(f.ListView1.font().height, 13);
  EXPECT_TRUE(f.ani_.stretch());
  for (const TSpeedButton* b : {&f.SpeedButton1, &f.SpeedButton2, &f.SpeedButton6, &f.b_refresh,
                                &f.SpeedButton7, &f.SpeedButton3}) {
    EXPECT_TRUE(b->flat()) << toUtf8(b->name());
    // These buttons carry a picture and no words, so one without its glyph would be blank.
    EXPECT_TRUE(b->caption().empty()) << toUtf8(b->name());
    EXPECT_NE(b->glyph(), nullptr) << toUtf8(b->name());
  }
}

TEST_F(ControlsTest, TabsShowTheirIconsAndStartOnTheMainTab) {
  TForm0& f = builtForm();
  const auto pages = f.PageControl1.pages();
  // The loop below reads pages 0 to 9, so a shorter list must end the test here.
  ASSERT_EQ(pages.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Names count from 1 and pictures from 0: the first page is TabSheet1 with picture 0, the last
    // TabSheet10 with picture 9.
    EXPECT_EQ(pages[static_cast<std::size_t>(i)]->name(), U"TabSheet" + strs(i + 1));
    EXPECT_EQ(pages[static_cast<std::size_t>(i)]->imageIndex(), i);
  }
  EXPECT_EQ(f.PageControl1.activePage(), &f.TabSheet1);
  EXPECT_EQ(f.PageControl1.style(), TTabStyle::tsFlatButtons);
  EXPECT_EQ(f.PageControl1.images(), &f.ImageList1);
  // The tabs take pictures 0 to 9; 10 and 11 are used by grid columns. The order of the list
  // matters, since both refer to pictures by index.
  ASSERT_EQ(f.ImageList1.count(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(f.ImageList1.picture(i)->name, U"ImageList1_" + strs(i));
}

TEST_F(ControlsTest, GridColumnsCarryTheirHeaderIcons) {
  TForm0& f = builtForm();
  ASSERT_EQ(f.ListView1.columnCount(), 7);
  // The value -1 lies outside the list's indexes 0 to 11, so columns 0 and 6 start without a
  // picture.
  const int icons[] = {-1, 11, 10, 8, 4, 3, -1};  // the sort mark on column 1
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.ListView1.column(i).imageIndex(), icons[i]);
  // Column 0 exists but takes no room, which is why the sum below starts at column 1.
  EXPECT_EQ(f.ListView1.column(0).width(), 0);
  EXPECT_EQ(f.ListView1.column(3).alignment(), TAlignment::taRightJustify);
  EXPECT_EQ(f.ListView1.column(4).alignment(), TAlignment::taCenter);
  EXPECT_EQ(f.ListView1.column(5).alignment(), TAlignment::taCenter);
  int shared = 0;
  for (int i = 1; i < 7; ++i) shared += f.ListView1.column(i).width();
  // The sum must match to the pixel: whatever is left over when the width is divided has to go to
  // one of the columns.
  EXPECT_EQ(shared, f.ListView1.clientWidth());
  EXPECT_EQ(f.ListView1.sortType(), TSortType::stText);
  EXPECT_TRUE(f.ListView1.multiSelect());
  EXPECT_TRUE(f.ListView1.rowSelect());
  EXPECT_TRUE(f.ListView1.readOnly());
  EXPECT_EQ(f.ListView1.smallImages(), &f.ImageList1);
  EXPECT_EQ(f.ListView1.font().name, U"Courier");
}

TEST_F(ControlsTest, ElementAndPositionButtons) {
  TForm0& f = builtForm();
  TBitBtn* positionsButtons[] = {&f.get_1, &f.get_2, &f.get_3, &f.get_4, &f.get_5,
                                 &f.get_6, &f.get_7, &f.get_8, &f.get_9};
  TBitBtn* elements[] = {&f.pic_name, &f.pic_nn,    &f.pic_time,  &f.pic_date, &f.pic_str,
                         &f.pic_size, &f.pic_ftime, &f.pic_fdate, &f.pic_rnd};
  // One index ties the three lists together: k = 0 is position button 1, element pic_name and left
  // edge 24; k = 8 is position button 9, pic_rnd and left edge 216.
  for (int k = 0; k < 9; ++k) {
    const TBitBtn& p = *positionsButtons[k];
    EXPECT_EQ(p.caption(), strs(k + 1));
    EXPECT_EQ(p.glyph(), nullptr);
    EXPECT_EQ(p.left(), 24 * (k + 1));
    EXPECT_EQ(p.top(), 0);
    const TBitBtn& e = *elements[k];
    // The order of kElementNames is part of the contract; reordering it or the array above breaks
    // the match.
    EXPECT_EQ(e.name(), kElementNames[static_cast<std::size_t>(k)]);
    // This stops the test before the next line would read through a null glyph.
    ASSERT_NE(e.glyph(), nullptr);
    EXPECT_EQ(e.glyph()->name, e.name());
    EXPECT_EQ(e.dragMode(), TDragMode::dmAutomatic);
    EXPECT_EQ(e.left(), p.left());  // each under the position of its column
    EXPECT_EQ(e.top(), 24);
  }
  // The viewer's toggle stays down when pressed and comes up at the next press.
  EXPECT_NE(f.SpeedButton7.groupIndex(), 0);
  // A nonzero group index makes the button hold its state; this setting lets the group have no
  // button down, so a second press can release it.
  EXPECT_TRUE(f.SpeedButton7.allowAllUp());
  EXPECT_FALSE(f.SpeedButton7.down());
}

TEST_F(ControlsTest, DialogsOfTheParameterFiles) {
  TForm0& f = builtForm();
  EXPECT_EQ(f.OpenDialog1.title(), U"Open");
  EXPECT_EQ(f.OpenDialog1.defaultExt(), U"tvq");
  // The filter is a row of label and pattern pairs split by bars, here two pairs.
  EXPECT_EQ(f.OpenDialog1.filter(), U"Tolvir file|*.tvq|All files|*.*");
  EXPECT_TRUE(f.OpenDialog1.fileName().empty());
  // The full set of flags is compared, so an extra flag fails as a lacking one does.
  EXPECT_EQ(f.OpenDialog1.options(),
            TOpenOptions{ofFileMustExist | ofPathMustExist | ofNoValidate | ofEnableSizing});
  EXPECT_FALSE(f.OpenDialog1.isSaveDialog());
  EXPECT_EQ(f.SaveDialog1.title(), U"Save");
  EXPECT_EQ(f.SaveDialog1.defaultExt(), U"tvq");
  EXPECT_EQ(f.SaveDialog1.fileName(), U"untitled");
  EXPECT_EQ(f.SaveDialog1.filter(), U"Tolvir files|*.tvq|All files|*.*");
  // Filters count from 1, so this selects the *.tvq pair.
  EXPECT_EQ(f.SaveDialog1.filterIndex(), 1);
  EXPECT_EQ(f.SaveDialog1.options(),
            TOpenOptions{ofOverwritePrompt | ofPathMustExist | ofEnableSizing});
  EXPECT_TRUE(f.SaveDialog1.isSaveDialog());
  EXPECT_TRUE(f.SaveDialog1.initialDir().empty());
}

}  // namespace
}  // namespace tolvira::test
