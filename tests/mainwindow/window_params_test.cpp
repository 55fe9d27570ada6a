// Parameter files on the real main window: what a save writes from its controls, what a load
// (at start-up or from the open button) does to its position buttons, options and handlers.

#include <deque>

#include "mainwindow/entry.h"
#include "mainwindow/grid_fixture.h"
#include "params/param_file.h"
#include "platform/errors.h"
#include "vcl/dialogs.h"
#include "vcl/scripted_dialogs.h"
#include "viewer/form2.h"

namespace tolvira::test {
namespace {

// The lines of a parameter file, without their CR LF.
std::vector<std::string> linesOf(const std::string& bytes) {
  // Only text closed by a CR LF becomes an entry: "a\r\n\r\nb" gives "a" and "", and the unclosed
  // "b" is dropped. A count of 85 therefore also shows that the last line has its ending.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

// Puts the program in bin and gives the tests a separate files folder, so the default.tvq that
// save_def writes lies beside the program and does not turn up as a row of the listed folder.
class WindowParamsTest : public GridTest {
 protected:
  WindowParamsTest() {
    folder.makeFolder("bin");
    folder.makeFolder("files");
    programPath = folder.text("bin/tolvira");
  }
  ~WindowParamsTest() override { destroyApplicationWindows(); }
};

TEST_F(WindowParamsTest, FreshSaveWritesTheDefaultsWithTheOneDrive) {
  TForm0& f = createdForm();
  f.DirectoryListBox1.setDirectory(folder.text("files"));
  f.save_def.userClick();
  const std::vector<std::string> lines = linesOf(folder.read("bin/default.tvq"));
  ASSERT_EQ(lines.size(), 85u);
  // Every line of a flag off is "0"; the others, by line number.
  std::vector<std::string> expected(85, "0");
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (int n = 1; n <= 9; ++n) expected[n - 1] = "";
  for (int n : {10, 11, 12, 13, 14, 15, 16, 17, 18, 83, 84, 85})
    expected[n - 1] = "Reserved for future position";
  const std::pair<int, std::string> values[] = {
      {19, "*"},     {20, "003"}, {21, "3"},   {22, "1"},   {23, "*"},     {24, ""},  {25, ""},
      {26, ""},      {28, "1"},   {38, "*.*"}, {39, "/"},   {47, "1"},     {50, "1"}, {52, "1"},
      {53, letters}, {54, "1"},   {57, "1"},   {61, "003"}, {62, letters}, {63, "1"}, {67, "3"},
      {68, "1"},     {70, "1"},   {72, "1"},   {74, "1"},   {79, "1"}};
  for (const auto& [n, v] : values) expected[n - 1] = v;
  expected[40 - 1] = toUtf8(folder.text("files"));
  EXPECT_EQ(lines, expected);
}

TEST_F(WindowParamsTest, StartUpLoadRestoresTheButtonsAndOptions) {
  folder.write("files/a.txt", "");
  {
    TForm0& writer = createdForm();
    writer.DirectoryListBox1.setDirectory(folder.text("files"));
    place(writer.pic_nn, 3);
    place(writer.pic_name, 1);
    writer.l_eng.setChecked(true);
    writer.qwerty2.setChecked(true);
    writer.repllit.setChecked(true);
    writer.Edit1.setText(U"*.txt");
    writer.save_def.userClick();
    form.reset();
  }
  // Position 4 holds a text that is no element name.
  std::string bytes = folder.read("bin/default.tvq");
  bytes.replace(bytes.find("\r\n\r\npic_nn\r\n\r\n") + 12, 0, "PIC_NN");
  folder.write("bin/default.tvq", bytes);

  MainWindowEnvironment env = environment();
  createApplicationWindows(env);
  ASSERT_NE(Form0, nullptr);
  ASSERT_NE(Form2, nullptr);
  TForm0& f = *Form0;
  EXPECT_EQ(f.positions()[0], U"pic_name");
  EXPECT_EQ(f.positions()[2], U"pic_nn");
  EXPECT_EQ(f.positions()[3], U"PIC_NN");
  EXPECT_EQ(f.get_1.glyph(), f.pic_name.glyph());
  EXPECT_EQ(f.get_1.caption(), U"");
  EXPECT_EQ(f.get_2.caption(), U"2");
  EXPECT_EQ(f.get_3.glyph(), f.pic_nn.glyph());
  EXPECT_EQ(f.get_3.caption(), U"");
  EXPECT_EQ(f.get_4.caption(), U"");
  EXPECT_EQ(f.get_4.glyph(), nullptr);
  EXPECT_TRUE(f.l_eng.checked());
  EXPECT_FALSE(f.l_rus.checked());
  EXPECT_TRUE(f.qwerty2.checked());
  EXPECT_TRUE(f.repllit.checked());
  EXPECT_TRUE(f.repllit.enabled());  // the lock waits for the replace tab
  EXPECT_EQ(f.Edit1.text(), U"*.txt");
  EXPECT_EQ(f.DriveComboBox1.drive(), U'/');
  EXPECT_EQ(f.DirectoryListBox1.directory(), folder.text("files"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowParamsTest, LoadingThePresentValuesRunsNoHandler) {
  TForm0& f = windowOn();
  place(f.pic_name, 1);
  f.save_def.userClick();
  loadLists = 0;
  refreshes.clear();
  f.loadParams(folder.text("bin/default.tvq"));
  EXPECT_EQ(loadLists, 0);
  EXPECT_TRUE(refreshes.empty());
}

// Each changed line runs its control's handler at once, with the positions already loaded;
// lines whose controls shape no name run nothing.
TEST_F(WindowParamsTest, LoadRunsTheHandlersOfTheChangedLinesInFileOrder) {
  file("a.txt");
  TForm0& f = windowOn();
  select({0});
  f.save_def.userClick();
  std::vector<std::string> lines = linesOf(folder.read("bin/default.tvq"));
  lines[1 - 1] = "pic_name";
  lines[19 - 1] = "x";  // Edit4
  lines[27 - 1] = "1";  // isrepl
  lines[51 - 1] = "1";  // mask2
  lines[58 - 1] = "1";  // l_eng
  lines[76 - 1] = "1";  // setftime
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  folder.write("bin/default.tvq", bytes);
  std::vector<Text> shown;
  f.onLoadList = [&] { ++loadLists; };
  f.onRefreshGrid = [&](bool keeprows) {
    refreshes.push_back(keeprows);
    shown.push_back(f.positions()[0]);
  };
  loadLists = 0;
  refreshes.clear();

  f.loadParams(folder.text("bin/default.tvq"));

  EXPECT_EQ(loadLists, 2);  // Edit4, then isrepl
  EXPECT_EQ(refreshes, (std::vector<bool>{true, true}));
  EXPECT_EQ(shown, (std::vector<Text>{U"pic_name", U"pic_name"}));
  EXPECT_EQ(column(6), std::vector<Text>{U"a.x"});
  EXPECT_TRUE(f.mask2.checked());
  EXPECT_TRUE(f.l_eng.checked());
  EXPECT_TRUE(f.setftime.checked());
}

// A changed mask reads the folder again: the grid is rebuilt and no row stays selected.
TEST_F(WindowParamsTest, LoadOfOtherMasksRebuildsTheGrid) {
  file("a.txt");
  file("b.doc");
  TForm0& f = windowOn();
  select({0, 1});
  f.save_def.userClick();
  std::string bytes = folder.read("bin/default.tvq");
  bytes.replace(bytes.find("\r\n*.*\r\n"), 7, "\r\n*.doc\r\n");
  folder.write("bin/default.tvq", bytes);
  loadLists = 0;
  refreshes.clear();

  f.loadParams(folder.text("bin/default.tvq"));

  EXPECT_EQ(names(), std::vector<Text>{U"b.doc"});
  EXPECT_FALSE(f.ListView1.item(0).selected());
  EXPECT_EQ(f.FileListBox1.mask(), U"*.doc");
  EXPECT_EQ(loadLists, 1);
  EXPECT_EQ(refreshes, (std::vector<bool>{false, true}));
}

TEST_F(WindowParamsTest, DriveLineOtherThanSlashEndsTheLoad) {
  TForm0& f = windowOn();
  f.save_def.userClick();
  std::string bytes = folder.read("bin/default.tvq");
  const std::size_t masks = bytes.find("*.*\r\n/\r\n");
  ASSERT_NE(masks, std::string::npos);
  bytes[masks + 5] = '1';  // no letter: a drive that does not exist
  bytes.replace(masks, 3, "*.a");
  folder.write("bin/default.tvq", bytes);
  try {
    f.loadParams(folder.text("bin/default.tvq"));
    ADD_FAILURE() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "Invalid filename");
  }
  EXPECT_EQ(f.Edit1.text(), U"*.a");  // line 38 came before
  EXPECT_EQ(f.DriveComboBox1.drive(), U'/');
}

// A file written on the original platform: its drive letter names "/", its folder line leaves
// the folder and the grid as they are, and the lines after them load.
TEST_F(WindowParamsTest, FileOfTheOriginalPlatformLoadsPastItsDriveAndFolder) {
  file("a.txt");
  TForm0& f = windowOn();
  f.save_def.userClick();
  std::vector<std::string> lines = linesOf(folder.read("bin/default.tvq"));
  lines[24 - 1] = "\xCE\xF2\xEF\xF3\xF1\xEA";  // "Отпуск" in code page 1251
  lines[39 - 1] = "c";
  lines[40 - 1] = "C:\\Photos\\2019";
  lines[46 - 1] = "1";
  lines[82 - 1] = "1";
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  folder.write("bin/default.tvq", bytes);
  f.loadParams(folder.text("bin/default.tvq"));
  EXPECT_EQ(f.ed_str.text(), U"Отпуск");
  EXPECT_EQ(f.DriveComboBox1.drive(), U'/');
  EXPECT_EQ(f.DirectoryListBox1.directory(), folder.text());
  EXPECT_EQ(names(), std::vector<Text>{U"a.txt"});
  EXPECT_TRUE(f.fdy.checked());
  EXPECT_TRUE(f.qwerty2.checked());
}

// A folder line that cannot be entered ends the load there; the folder and the grid stay.
TEST_F(WindowParamsTest, FolderLineThatCannotBeEnteredEndsTheLoad) {
  file("a.txt");
  TForm0& f = windowOn();
  f.save_def.userClick();
  std::vector<std::string> lines = linesOf(folder.read("bin/default.tvq"));
  lines[24 - 1] = "before";
  lines[40 - 1] = folder.root() + "/missing";
  lines[52 - 1] = "5";
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  folder.write("bin/default.tvq", bytes);
  try {
    f.loadParams(folder.text("bin/default.tvq"));
    ADD_FAILURE() << "no error";
  } catch (const InOutError&) {
  }
  EXPECT_EQ(f.ed_str.text(), U"before");
  EXPECT_EQ(f.t_step.text(), U"1");
  EXPECT_EQ(f.DirectoryListBox1.directory(), folder.text());
  EXPECT_EQ(f.FileListBox1.directory(), folder.text());
  EXPECT_EQ(names(), std::vector<Text>{U"a.txt"});
  EXPECT_NO_THROW(f.save_def.userClick());  // the file was closed
}

TEST_F(WindowParamsTest, SaveDialogRemembersTheLastConfirmedName) {
  ScriptedDialogs dialogs;
  Application().fileDialogHost = &dialogs;
  TForm0& f = createdForm();
  // Confirm, cancel, confirm, cancel: a cancelled dialog (nullopt) must leave the name as it was,
  // so the third one offers one.tvq again and the fourth two.tvq.
  dialogs.script = {FileDialogChoice{folder.text("one.tvq"), 1}, std::nullopt,
                    FileDialogChoice{folder.text("two.tvq"), 2}, std::nullopt};
  for (int i = 0; i < 4; ++i) f.SpeedButton4.userClick();
  // Saves to the default file without a dialog: the script is used up and the list below still
  // holds four names.
  f.save_def.userClick();
  EXPECT_EQ(dialogs.fileNames(),
            (std::vector<Text>{U"untitled", folder.text("one.tvq"), folder.text("one.tvq"),
                               folder.text("two.tvq")}));
  EXPECT_EQ(f.SaveDialog1.fileName(), folder.text("two.tvq"));
  EXPECT_EQ(f.SaveDialog1.filterIndex(), 2);
  // The host is a local of this test, so the application must let go of it before it is destroyed.
  Application().fileDialogHost = nullptr;
}

// The open dialog opens on the filter entry of the last confirmed open; a cancel keeps it.
TEST_F(WindowParamsTest, OpenDialogRemembersTheLastConfirmedEntry) {
  ScriptedDialogs dialogs;
  Application().fileDialogHost = &dialogs;
  TForm0& f = createdForm();
  f.save_def.userClick();
  const Text saved = folder.text("bin/default.tvq");
  dialogs.script = {FileDialogChoice{saved, 2}, std::nullopt, std::nullopt};
  for (int i = 0; i < 3; ++i) f.SpeedButton5.userClick();
  std::vector<int> shown;
  for (const ScriptedDialogs::Shown& s : dialogs.shown) shown.push_back(s.filterIndex);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 2}));
  Application().fileDialogHost = nullptr;
}

}  // namespace
}  // namespace tolvira::test
