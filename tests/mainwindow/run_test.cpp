// The renaming run on real folders: order, skipping, re-stamping, failures, and that no file
// is ever lost or replaced.

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "mainwindow/grid_fixture.h"
#include "platform/errors.h"

namespace tolvira::test {
namespace {

// Puts real files into the test's folder, presses START and compares the folder, the grid and the
// recorded errors with what is expected. A test fills startPositions before windowOn, or sets
// positions on the open window, then selects rows and calls start(). The onBeforeRename hook runs
// between a row's existence test and its rename, so a test can change the folder or read the
// progress bar mid-run. The name lists from onDisk() are the main check, and file contents tell
// which file ended up under which name.
class RunTest : public GridTest {
 protected:
  // Builds new names from the base name followed by the counter, so a.txt as the first selected
  // row becomes a001.txt. Called before windowOn, since it fills startPositions and not the open
  // window.
  void nameAndCounter() {
    startPositions[0] = U"pic_name";
    startPositions[1] = U"pic_nn";
  }
  // Gives all selected rows the same base name while the extension stays the file's own: "x" turns
  // a.txt into x.txt. Needs an open window.
  static void fixedString(TForm0& f, const Text& text) {
    f.setPosition(1, U"pic_str");
    f.ed_str.setText(text);
  }
  /// START, as the front end dispatches its click.
  void start() {
    // An exception that ends the run is turned into an entry in errors here, so a test can check
    // its text and the folder afterwards.
    Application().dispatch([this] { form->SpeedButton3.userClick(); });
  }
  /// The names in the folder as bytes, sorted.
  std::vector<std::string> onDisk(const std::string& sub = {}) const {
    // Reads the names with readdir, so bytes that are not UTF-8 arrive unchanged, and sorts them
    // because readdir promises no order. Folders are listed as well as files. A folder that cannot
    // be opened gives an empty list, which lets a test ask for "sub" whether or not it exists.
    std::vector<std::string> found;
    DIR* dir = opendir(sub.empty() ? folder.root().c_str() : folder.bytes(sub).c_str());
    if (dir == nullptr) return found;
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") found.push_back(name);
    }
    closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
  }
  DateTime stampOf(const std::string& name) const {
    return localTime(folder.status(name).st_mtime);
  }
  std::vector<bool> selection() const {
    std::vector<bool> flags;
    for (int i = 0; i < form->ListView1.itemCount(); ++i)
      flags.push_back(form->ListView1.item(i).selected());
    return flags;
  }
  std::vector<std::string> errorTexts() const {
    std::vector<std::string> texts;
    for (const BoxRecord& e : errors) texts.push_back(toUtf8(e.text));
    return texts;
  }
};

using Names = std::vector<std::string>;

TEST_F(RunTest, RenamesTheSelectedRowsThenReadsTheFolderAgain) {
  file("a.txt");
  file("b.txt");
  file("c.txt");
  nameAndCounter();
  TForm0& f = windowOn();
  select({0, 2});
  refreshes.clear();

  start();

  EXPECT_TRUE(errors.empty());
  // The counter numbers selected rows only: c.txt is the third row but the second selected, so it
  // gets 002.
  EXPECT_EQ(onDisk(), (Names{"a001.txt", "b.txt", "c002.txt"}));
  EXPECT_EQ(names(), (std::vector<Text>{U"a001.txt", U"b.txt", U"c002.txt"}));
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(column(6), std::vector<Text>(3, U" "));
  EXPECT_EQ(f.ProgressBar1.position(), 2);
  // The deselections are one recompute; then the new reading and LoadList.
  EXPECT_EQ(refreshes, (std::vector<bool>{true, false, true}));
}

// a.txt wants a001.txt, which exists, so it stays. b.txt still gets 002, the number it had as the
// second selected row; the skipped 001 is not handed on to it.
TEST_F(RunTest, TakenNameIsSkippedAndTheCounterStillAdvances) {
  file("a.txt");
  file("a001.txt");
  file("b.txt");
  nameAndCounter();
  windowOn();
  ASSERT_EQ(names(), (std::vector<Text>{U"a.txt", U"a001.txt", U"b.txt"}));
  select({0, 2});

  start();

  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(onDisk(), (Names{"a.txt", "a001.txt", "b002.txt"}));
}

TEST_F(RunTest, OrderDecidesBetweenRowsThatWantTheSameName) {
  struct Case {
    const char* title;
    std::function<void(TForm0&)> setup;
    Names expected;
  };
  // In the first case a.txt becomes x.txt, and b.txt and c.txt then find x.txt taken and stay. In
  // the second a row's own file is what makes its new name taken.
  const Case cases[] = {
      {"one new name for all: the first row takes it",
       [](TForm0& f) { fixedString(f, U"x"); },
       {"b.txt", "c.txt", "x.txt"}},
      {"new name equal to the current one: every row skipped",
       [](TForm0& f) { f.setPosition(1, U"pic_name"); },
       {"a.txt", "b.txt", "c.txt"}},
      // "*" is a wildcard of the existence test: "*.txt" matches a.txt, so every row is taken.
      {"a wildcard new name that matches a file",
       [](TForm0& f) { fixedString(f, U"*"); },
       {"a.txt", "b.txt", "c.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    for (const std::string& name : onDisk()) unlink(folder.bytes(name).c_str());
    file("a.txt");
    file("b.txt");
    file("c.txt");
    startPositions = {};
    TForm0& f = windowOn();
    c.setup(f);
    // Selects all rows, so the order of the grid alone decides which row comes first.
    f.SpeedButton1.userClick();
    start();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(onDisk(), c.expected);
  }
}

// The first row wants c.txt and the second wants a.txt, which is free only once the first has been
// renamed. This holds only if existence is tested row by row during the run, not for all rows
// beforehand. The contents "A" and "B" prove which file went where.
TEST_F(RunTest, NameSetFreeByAnEarlierRowIsTaken) {
  folder.write("a.txt", "A");
  folder.write("b.txt", "B");
  startPositions[0] = U"pic_nn";
  TForm0& f = windowOn();
  f.UpDown1.setPosition(1);
  f.RadioButton7.setChecked(true);  // letters: 3 is C, 1 is A
  f.iscaps.setChecked(true);
  f.RadioButton1.setChecked(true);  // in lower case
  // Start 3 and step -2 give 3 and then 1, the letters c and a.
  f.Edit5.setText(U"3");
  f.t_step.setText(U"-2");
  f.SpeedButton1.userClick();
  ASSERT_EQ(column(6), (std::vector<Text>{U"c.txt", U"a.txt"}));

  start();

  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(onDisk(), (Names{"a.txt", "c.txt"}));
  EXPECT_EQ(folder.read("c.txt"), "A");
  EXPECT_EQ(folder.read("a.txt"), "B");
}

TEST_F(RunTest, EmptyGridDoesNothing) {
  TForm0& f = windowOn();
  // A value other than the start of the range, so that a reset of the bar would show.
  f.ProgressBar1.setPosition(30);
  start();
  EXPECT_EQ(f.ProgressBar1.min(), 0);
  EXPECT_EQ(f.ProgressBar1.max(), 100);
  EXPECT_EQ(f.ProgressBar1.position(), 30);
  EXPECT_TRUE(refreshes.empty());
}

TEST_F(RunTest, ProgressFollowsTheSelectedRows) {
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) file(name);
  nameAndCounter();
  TForm0& f = windowOn();
  select({2, 4});
  std::vector<int> seen;
  // Called for selected rows only, before the rename, so it sees the bar as the previous selected
  // row left it: 0 before row 2, then 3, one past that row's index, before row 4.
  f.onBeforeRename = [&](int) { seen.push_back(f.ProgressBar1.position()); };

  start();

  // The range is set at once; the position is kept until the first selected row is done.
  EXPECT_EQ(seen, (std::vector<int>{0, 3}));
  // The range ends at the index of the last row, 4 for five rows, whatever the number of selected
  // rows.
  EXPECT_EQ(f.ProgressBar1.max(), 4);
  EXPECT_EQ(f.ProgressBar1.position(), 4);
}

TEST_F(RunTest, ReStampsDateAndTimeBeforeTheRename) {
  // The odd second matters: DOS file times count in steps of two seconds, so a re-stamped file
  // shows 26 even when only its date was changed, while an untouched one keeps 27.
  const DateTime written{2020, 5, 5, 14, 3, 27};
  struct Case {
    const char* title;
    bool date, time;
    DateTime dtp2, dtp1;
    bool readOnly;
    DateTime expected;
  };
  // DTP2 gives only the date and DTP1 only the time, so the 9:09:09 of the first case must not
  // appear. DOS dates begin in 1980, so 1975 cannot be stored. In the last two cases the stamp
  // stays as written, yet the file is renamed and no error is shown.
  const Case cases[] = {
      {"date", true, false, {2021, 6, 1, 9, 9, 9}, {}, false, {2021, 6, 1, 14, 3, 26}},
      {"time", false, true, {}, {1899, 12, 30, 8, 15, 31}, false, {2020, 5, 5, 8, 15, 30}},
      {"both", true, true, {2021, 6, 1}, {1899, 12, 30, 8, 15, 31}, false, {2021, 6, 1, 8, 15, 30}},
      {"a year the DOS form cannot hold", true, false, {1975, 5, 6}, {}, false, written},
      {"a read-only file", true, true, {2021, 6, 1}, {1899, 12, 30, 8, 15, 31}, true, written},
  };
  nameAndCounter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    for (const std::string& name : onDisk()) unlink(folder.bytes(name).c_str());
    file("a.txt", 0, written);
    // Write permission on the file is missing for the re-stamp, but a rename needs it only on the
    // folder.
    if (c.readOnly) chmod(folder.bytes("a.txt").c_str(), 0444);
    TForm0& f = windowOn();
    f.setfdate.setChecked(c.date);
    f.setftime.setChecked(c.time);
    f.DTP2.setDateTime(c.dtp2);
    f.DTP1.setDateTime(c.dtp1);
    select({0});
    start();
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(onDisk(), Names{"a001.txt"});
    EXPECT_EQ(stampOf("a001.txt"), c.expected);
  }
}

// The new name equals the current one and so counts as taken. The odd second 27 must survive,
// since even writing the same time again would round it to 26.
TEST_F(RunTest, SkippedRowIsNotReStamped) {
  file("a.txt", 0, DateTime{2020, 5, 5, 14, 3, 27});
  startPositions[0] = U"pic_name";
  TForm0& f = windowOn();
  f.setfdate.setChecked(true);
  f.DTP2.setDateTime({2021, 6, 1});
  select({0});
  start();
  EXPECT_EQ(stampOf("a.txt"), (DateTime{2020, 5, 5, 14, 3, 27}));
}

TEST_F(RunTest, FileListedTwiceFailsAtItsSecondRow) {
  for (bool restamp : {false, true}) {
    SCOPED_TRACE(restamp ? "re-stamping" : "no re-stamping");
    for (const std::string& name : onDisk()) unlink(folder.bytes(name).c_str());
    errors.clear();
    file("a.txt");
    nameAndCounter();
    // Both masks match a.txt, so it gets two rows. The first renames it to a001.txt, and the
    // second finds its file gone.
    TForm0& f = windowOn(U"a.*;*.txt");
    ASSERT_EQ(names(), (std::vector<Text>{U"a.txt", U"a.txt"}));
    f.setfdate.setChecked(restamp);
    f.SpeedButton1.userClick();
    start();
    // With re-stamping the missing file is noticed earlier, when its date is handled, so the error
    // differs from that of the rename itself.
    EXPECT_EQ(errorTexts(), Names{restamp ? "Invalid argument to date encode" : "File not found"});
    EXPECT_EQ(onDisk(), Names{"a001.txt"});
  }
}

// Five rows, the third fails: the first two keep their new names and are deselected; the grid
// still lists the old names and shows the new names of a recompute after the last deselection.
TEST_F(RunTest, FailureInTheMiddleEndsTheRunAndSkipsTheClosingSteps) {
  for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) file(name);
  nameAndCounter();
  TForm0& f = windowOn();
  f.SpeedButton1.userClick();
  refreshes.clear();
  // c.txt's new name is taken between its existence test and its rename.
  f.onBeforeRename = [&](int row) {
    if (row == 2) folder.write("c003.txt", "someone else's");
  };
  folder.write("c.txt", "mine");

  start();

  // 17 is EEXIST on Linux: the rename refuses a target that has appeared since the existence test
  // instead of replacing it.
  EXPECT_EQ(errorTexts(), Names{"I/O error 17"});
  EXPECT_EQ(onDisk(), (Names{"a001.txt", "b002.txt", "c.txt", "c003.txt", "d.txt", "e.txt"}));
  EXPECT_EQ(folder.read("c.txt"), "mine");
  EXPECT_EQ(folder.read("c003.txt"), "someone else's");
  EXPECT_EQ(names(), (std::vector<Text>{U"a.txt", U"b.txt", U"c.txt", U"d.txt", U"e.txt"}));
  EXPECT_EQ(selection(), (std::vector<bool>{false, false, true, true, true}));
  // The recompute numbers only the rows still selected, so c.txt, the third before, now counts as
  // the first and shows 001.
  EXPECT_EQ(column(6), (std::vector<Text>{U" ", U" ", U"c001.txt", U"d002.txt", U"e003.txt"}));
  // One past row 1, the last row done; the failing row does not move the bar.
  EXPECT_EQ(f.ProgressBar1.position(), 2);
  EXPECT_EQ(refreshes, std::vector<bool>{true});  // one recompute, no new reading
}

// The recompute after the deselections fails at a skipped row whose file has gone: its error
// goes to the error box and the run goes on to its closing steps.
TEST_F(RunTest, RecomputeErrorGoesToTheErrorBoxAndTheRunGoesOn) {
  file("a.txt");
  file("b.txt");
  file("x001.txt");
  // The third element needs the file's date, which is what makes the recompute fail once a.txt is
  // gone.
  startPositions = {U"pic_str", U"pic_nn", U"pic_fdate"};
  // One character before the extension: a.txt and b.txt are listed, x001.txt is not. It blocks
  // a.txt's new name without being a row itself, and x002.txt will not be listed either, so the
  // grid ends up empty.
  TForm0& f = windowOn(U"?.txt");
  f.ed_str.setText(U"x");
  f.SpeedButton1.userClick();
  f.onBeforeRename = [&](int row) {
    if (row == 1) unlink(folder.bytes("a.txt").c_str());
  };

  start();

  EXPECT_EQ(errorTexts(), Names{"Invalid argument to date encode"});
  EXPECT_EQ(onDisk(), (Names{"x001.txt", "x002.txt"}));
  EXPECT_EQ(f.ListView1.itemCount(), 0);  // the folder was read again
}

// Mid-run another program moves the listed folder away and puts a folder with files of the
// same names under its path: the rest of the run still tests and renames in the folder that was
// listed, and no file of the other folder is renamed or counts as taken.
TEST_F(RunTest, FolderSwappedDuringTheRunKeepsTheRenamesInTheListedFolder) {
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) folder.write(name, "listed");
  nameAndCounter();
  TForm0& f = windowOn();
  f.SpeedButton1.userClick();
  const std::string moved = folder.root() + ".moved";
  // Row 0 is already renamed when the folders are swapped, just before b.txt's rename. The
  // c003.txt of the new folder is the name c.txt wants, so a test by path would wrongly skip that
  // row.
  f.onBeforeRename = [&](int row) {
    if (row != 1) return;
    ASSERT_EQ(std::rename(folder.root().c_str(), moved.c_str()), 0);
    folder.makeFolder("");
    for (const char* name : {"a.txt", "b.txt", "c.txt", "c003.txt"}) folder.write(name, "other");
  };

  start();
  f.onBeforeRename = nullptr;

  // The message is evaluated only when the expectation fails, and then errors has a first entry.
  EXPECT_TRUE(errors.empty()) << errorTexts().front();
  EXPECT_EQ(onDisk(), (Names{"a.txt", "b.txt", "c.txt", "c003.txt"}));
  for (const char* name : {"a.txt", "b.txt", "c.txt", "c003.txt"}) {
    EXPECT_EQ(folder.read(name), "other") << name;
  }
  std::vector<std::string> listed;
  for (const auto& entry : std::filesystem::directory_iterator(moved)) {
    listed.push_back(entry.path().filename().string());
  }
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (Names{"a001.txt", "b002.txt", "c003.txt"}));
  // The moved folder lies beside the test's folder, not inside it.
  std::filesystem::remove_all(moved);
}

TEST_F(RunTest, NeverReplacesAndNeverLosesAFile) {
  struct Case {
    const char* title;
    std::function<void(TForm0&)> setup;
    Names expected;  // the folder afterwards; "sub/..." lines list the folder sub
    std::string error;
  };
  const std::string tooLong(252, 'n');  // with ".txt", one byte over the limit
  const Case cases[] = {
      {"a target differing only in letter case is another name",
       [&](TForm0& f) {
         folder.write("x.txt", "other");
         fixedString(f, U"X");
       },
       {"X.txt", "x.txt"},
       ""},
      {"a folder under the new name counts as taken",
       [&](TForm0& f) {
         folder.makeFolder("x.txt");
         fixedString(f, U"x");
       },
       {"a.txt", "x.txt"},
       ""},
      {"a new name below an existing folder moves the file",
       [&](TForm0& f) {
         folder.makeFolder("sub");
         fixedString(f, U"sub/x");
       },
       {"sub", "sub/x.txt"},
       ""},
      {"a new name below a missing folder fails",
       [&](TForm0& f) { fixedString(f, U"none/x"); },
       {"a.txt"},
       "Invalid filename"},
      {"a name too long for the file system fails",
       [&](TForm0& f) { fixedString(f, fromUtf8(tooLong)); },
       {"a.txt"},
       "I/O error 36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Removes files only, since unlink fails on a folder; the folders a case makes are removed at
    // the end of its round.
    for (const std::string& name : onDisk()) unlink(folder.bytes(name).c_str());
    errors.clear();
    startPositions = {};
    folder.write("a.txt", "mine");
    // The mask lists a.txt alone, so row 0 is that file whatever else a case puts into the folder.
    TForm0& f = windowOn(U"a.txt");
    c.setup(f);
    select({0});
    start();
    EXPECT_EQ(errorTexts(), c.error.empty() ? Names{} : Names{c.error});
    Names found = onDisk();
    for (const std::string& inner : onDisk("sub")) found.push_back("sub/" + inner);
    EXPECT_EQ(found, c.expected);
    // The selected file keeps its bytes wherever it is now.
    for (const std::string& name : found) {
      // "sub" is a folder, and x.txt is either the other file or a folder. The moved file appears
      // as "sub/x.txt" and is checked.
      if (name != "sub" && name != "x.txt") {
        EXPECT_EQ(folder.read(name), "mine") << name;
      }
    }
    // True only in the letter-case case, where x.txt is the other file and must be intact.
    if (S_ISREG(folder.status("x.txt").st_mode)) {
      EXPECT_EQ(folder.read("x.txt"), "other");
    }
    // rmdir removes only empty folders, so the moved file goes first. Where a case made no such
    // folder, the calls fail without effect.
    if (folder.exists("sub/x.txt")) unlink(folder.bytes("sub/x.txt").c_str());
    rmdir(folder.bytes("sub").c_str());
    rmdir(folder.bytes("x.txt").c_str());
  }
}

TEST_F(RunTest, NamesThatAreNotUtf8KeepTheirOtherBytes) {
  folder.write("\xff\xfe.txt", "one");
  folder.write("b\xe9.txt", "two");
  nameAndCounter();
  windowOn();
  // The expected names are built from the rows as listed, since the first row gets 001 whichever
  // of the two files it is.
  const std::vector<Text> listed = names();
  ASSERT_EQ(listed.size(), 2u);
  form->SpeedButton1.userClick();

  start();

  EXPECT_TRUE(errors.empty());
  const std::string first = fsBytes(listed[0]), second = fsBytes(listed[1]);
  // Cuts the four bytes of ".txt" and puts the counter before the extension, leaving the bytes
  // that are not UTF-8 as they were.
  const std::string renamedFirst = first.substr(0, first.size() - 4) + "001.txt";
  const std::string renamedSecond = second.substr(0, second.size() - 4) + "002.txt";
  Names expected{renamedFirst, renamedSecond};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(onDisk(), expected);
  EXPECT_EQ(folder.read(fsBytes(listed[0]) == "b\xe9.txt" ? renamedFirst : renamedSecond), "two");
}

}  // namespace
}  // namespace tolvira::test
