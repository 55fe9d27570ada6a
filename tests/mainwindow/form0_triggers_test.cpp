// Every control that shapes the new name recomputes the preview when it changes, and the
// controls that do not shape it recompute nothing.

#include "mainwindow/grid_fixture.h"

namespace tolvira::test {
namespace {

// On a window of its own: the folder list enters an empty temporary folder, and the current
// folder it leaves is put back.
class TriggersTest : public GridTest {
 protected:
  TriggersTest() { createdForm(); }

  // Changes the control the way the program does: a new text, the other state, a radio
  // button turned on (cleared first when it is the chosen one, which runs nothing).
  void change(TComponent& c) {
    if (auto* edit = dynamic_cast<TEdit*>(&c)) {
      edit->setText(edit->text() + U"7");
    } else if (auto* check = dynamic_cast<TCheckBox*>(&c)) {
      check->setChecked(!check->checked());
    } else if (auto* radio = dynamic_cast<TRadioButton*>(&c)) {
      radio->setChecked(false);
      radio->setChecked(true);
    } else if (auto* picker = dynamic_cast<TDateTimePicker*>(&c)) {
      picker->setDateTime({2001, 2, 3, 4, 5, 6});
    } else {
      FAIL() << "no change for " << toUtf8(c.name());
    }
  }
  int recomputesOf(const char32_t* name) {
    TComponent* c = form->findComponent(name);
    if (!c) {
      ADD_FAILURE() << "no control " << toUtf8(name);
      return -1;
    }
    loadLists = 0;
    change(*c);
    return loadLists;
  }
};

TEST_F(TriggersTest, OptionControlsRecomputeOnce) {
  for (const char32_t* name :
       {// LoadList
        U"Edit8", U"ed_str", U"Edit6", U"Edit7", U"rnd_str", U"tm_hms", U"tm_smh", U"tmf_hms",
        U"tmf_smh", U"dt_dmy", U"dt_ymd", U"dtf_dmy", U"dtf_ymd", U"rus2lat", U"lat2rus", U"qwerty",
        U"qwerty2", U"r_byte", U"r_kbyte", U"r_mbyte", U"rnd_abc", U"rnd_123", U"rnd_user",
        U"repllit",
        // CheckListBox1Click
        U"Edit4", U"Edit3", U"Edit2", U"RadioButton6", U"RadioButton7", U"RadioButton8", U"th",
        U"tm", U"ts", U"fth", U"ftm", U"fts", U"dd", U"dm", U"dy", U"fdd", U"fdm", U"fdy",
        U"iscaps", U"RadioButton1", U"RadioButton2", U"RadioButton3", U"RadioButton4",
        U"RadioButton5",
        // their own handlers, each ending with LoadList
        U"isrepl", U"Edit1", U"rnd_upper", U"t_step", U"Edit5"})
    EXPECT_EQ(recomputesOf(name), 1) << toUtf8(name);
}

TEST_F(TriggersTest, ControlsThatShapeNoNameRecomputeNothing) {
  for (const char32_t* name : {U"mask1", U"mask2", U"setftime", U"setfdate", U"DTP1", U"DTP2",
                               U"l_rus", U"l_eng", U"rnd_lent"})
    EXPECT_EQ(recomputesOf(name), 0) << toUtf8(name);
}

TEST_F(TriggersTest, ButtonsFolderAndDriveRecompute) {
  TForm0& f = *form;
  f.b_refresh.userClick();
  EXPECT_EQ(loadLists, 1);
  f.DirectoryListBox1.setDirectory(folder.text());
  EXPECT_EQ(loadLists, 2);
  fire(f.DriveComboBox1.OnChange, &f.DriveComboBox1);  // Linux has one drive to choose
  EXPECT_EQ(loadLists, 3);
  f.UpDown1.userClick(TUDBtnType::btNext);
  EXPECT_EQ(loadLists, 4);
  f.rnd_lenn.userClick(TUDBtnType::btNext);
  EXPECT_EQ(loadLists, 5);
}

TEST_F(TriggersTest, PlacementRecomputesOnlyForADrop) {
  TForm0& f = *form;
  f.get_3.userClick();
  EXPECT_EQ(loadLists, 1);
  f.pic_nn.finishDrag(&f.get_3);  // position buttons take every drop
  EXPECT_EQ(loadLists, 2);
  f.pic_nn.finishDrag(&f.ListView1);  // other controls refuse
  f.pic_nn.finishDrag(&f);            // and so does the window's own surface
  f.pic_nn.finishDrag(nullptr);       // released outside the window
  EXPECT_EQ(loadLists, 2);
}

TEST_F(TriggersTest, FileListAndSelectionRefreshTheGrid) {
  TForm0& f = *form;
  f.FileListBox1.setItems({U"a.txt"});  // the end of a reading rebuilds
  EXPECT_EQ(refreshes, std::vector<bool>{false});
  refreshes.clear();
  f.ListView1.addItem().setSelected(true);  // one row's change recomputes at once
  EXPECT_EQ(refreshes, std::vector<bool>{true});
}

}  // namespace
}  // namespace tolvira::test
