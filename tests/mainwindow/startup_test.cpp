// Start-up: the default parameter file beside the program, and the command-line run, in the
// process, through the entry block.

#include <unistd.h>

#include <cerrno>

#include "mainwindow/entry.h"
#include "mainwindow/grid_fixture.h"
#include "params/param_file.h"
#include "platform/errors.h"
#include "viewer/form2.h"

namespace tolvira::test {
namespace {

class StartupTest : public GridTest {
 protected:
  StartupTest() {
    folder.makeFolder("bin");
    folder.makeFolder("files");
    programPath = folder.text("bin/tolvira");
  }
  ~StartupTest() override { destroyApplicationWindows(); }

  /// default.tvq beside the program, with name and counter placed; its folder line names the
  /// folder of files.
  void writeDefaults() {
    Positions placed{U"pic_name", U"pic_nn"};
    TForm0 writer;
    writer.DirectoryListBox1.setDirectory(folder.text("files"));
    save_params(writer, placed, folder.text("bin/default.tvq"));
  }
  StartupOutcome startWith(std::vector<Text> arguments) {
    MainWindowEnvironment env = environment();
    env.arguments = std::move(arguments);
    return createApplicationWindows(env);
  }
  std::vector<std::string> errorTexts() const {
    std::vector<std::string> texts;
    for (const BoxRecord& e : errors) texts.push_back(toUtf8(e.text));
    return texts;
  }
};

TEST_F(StartupTest, DefaultsLoadedWithoutAnArgumentAndTheWindowOpens) {
  folder.write("files/a.txt", "");
  writeDefaults();

  const StartupOutcome outcome = startWith({});

  EXPECT_FALSE(outcome.endProcess);
  ASSERT_NE(Form2, nullptr);
  EXPECT_EQ(Form0->positions()[0], U"pic_name");
  EXPECT_EQ(Form0->positions()[1], U"pic_nn");
  EXPECT_EQ(Form0->DirectoryListBox1.directory(), folder.text("files"));
  EXPECT_TRUE(folder.exists("files/a.txt"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(StartupTest, DefaultsNotLoadedFromAnEmptyFileOrAFolder) {
  for (bool asFolder : {false, true}) {
    SCOPED_TRACE(asFolder ? "a folder" : "an empty file");
    destroyApplicationWindows();
    if (asFolder) {
      unlink(folder.bytes("bin/default.tvq").c_str());
      folder.makeFolder("bin/default.tvq");
    } else {
      folder.write("bin/default.tvq", "");
    }
    startWith({});
    EXPECT_EQ(Form0->positions(), Positions{});
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(StartupTest, CommandLineRunEndsStartUpBeforeTheViewerExists) {
  folder.write("files/a.txt", "");
  folder.write("files/b.doc", "");
  writeDefaults();

  const StartupOutcome outcome = startWith({folder.text("files") + U"/ *.txt ", U"ignored"});

  EXPECT_TRUE(outcome.endProcess);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_TRUE(Form0->commandLineRunDone());
  EXPECT_EQ(Form2, nullptr);
  EXPECT_EQ(Form0->Edit1.text(), U"*.txt");
  EXPECT_EQ(Form0->FileListBox1.mask(), U"*.txt");
  EXPECT_FALSE(Form0->ListView1.focused());  // rows selected without giving the grid the focus
  EXPECT_TRUE(folder.exists("files/a001.txt"));
  EXPECT_TRUE(folder.exists("files/b.doc"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(StartupTest, FailedRunShowsItsErrorAndTheWindowOpens) {
  folder.write("files/a.txt", "");
  writeDefaults();

  const StartupOutcome outcome = startWith({folder.text("files/missing") + U"/*.txt"});

  EXPECT_FALSE(outcome.endProcess);
  EXPECT_FALSE(Form0->commandLineRunDone());
  EXPECT_NE(Form2, nullptr);
  EXPECT_EQ(errorTexts(), std::vector<std::string>{"File not found"});
  // The window shows the folder and mask as far as they were set: the defaults' folder.
  EXPECT_EQ(Form0->DirectoryListBox1.directory(), folder.text("files"));
  EXPECT_EQ(Form0->Edit1.text(), U"*.*");
  EXPECT_TRUE(folder.exists("files/a.txt"));
}

// A rename fails in the middle of the run (a file that two masks list twice): the window that
// opens shows the rows still selected with their new names, as after a run from START.
TEST_F(StartupTest, RunFailingMidwayOpensTheWindowWithTheNewNamesOfTheRowsLeft) {
  folder.write("files/a.txt", "1");
  folder.write("files/b.txt", "22");
  folder.write("files/c.txt", "333");
  for (const char* name : {"files/a.txt", "files/b.txt", "files/c.txt"})
    folder.setMtime(name, fromLocalTime(kStamp));
  writeDefaults();

  const StartupOutcome outcome = startWith({folder.text("files") + U"/*.txt;b*"});

  EXPECT_FALSE(outcome.endProcess);
  EXPECT_EQ(errorTexts(), std::vector<std::string>{"File not found"});
  std::vector<Text> listed, shown, sizes, dates;
  std::vector<bool> selected;
  for (int i = 0; i < Form0->ListView1.itemCount(); ++i) {
    const TListItem& row = Form0->ListView1.item(i);
    listed.push_back(dynamic_cast<const GridRow&>(row).listedName());
    shown.push_back(row.subItems()[kNewNameItem]);
    sizes.push_back(row.subItems()[kSizeColumn]);
    dates.push_back(row.subItems()[kSizeColumn + 1]);
    selected.push_back(row.selected());
  }
  EXPECT_EQ(listed, (std::vector<Text>{U"a.txt", U"b.txt", U"b.txt", U"c.txt"}));
  EXPECT_EQ(selected, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(shown, (std::vector<Text>{U" ", U" ", U"b001.txt", U"c002.txt"}));
  // The run read no sizes or dates; the window shows them, of the renamed files too.
  EXPECT_EQ(sizes, (std::vector<Text>{U"         1", U"         2", U"         2", U"         3"}));
  EXPECT_EQ(dates, std::vector<Text>(4, U"2024/03/07"));
  EXPECT_TRUE(folder.exists("files/a001.txt"));
  EXPECT_TRUE(folder.exists("files/b002.txt"));
  EXPECT_TRUE(folder.exists("files/c.txt"));
}

// The folder of the argument is read under the old mask, then fails to be read under the
// argument's: the window opens with the grid of the first reading, which the file list keeps.
TEST_F(StartupTest, SecondReadingFailingLeavesTheGridOfTheFirst) {
  folder.write("files/a.txt", "");
  folder.write("files/b.doc", "");
  MainWindowEnvironment env = environment();
  env.arguments = {folder.text("files") + U"/*.txt"};
  form = std::make_unique<TForm0>(env);
  TForm0& f = *form;
  int readingsOfFiles = 0;
  f.FileListBox1.readNames = [&, read = f.FileListBox1.readNames](const Text& dir, const Text& mask) {
    if (dir == folder.text("files") && ++readingsOfFiles == 2) throw InOutError(EACCES);
    return read(dir, mask);
  };

  f.DoCreate();

  EXPECT_EQ(readingsOfFiles, 2);
  EXPECT_FALSE(f.commandLineRunDone());
  EXPECT_EQ(errorTexts(), std::vector<std::string>{"File access denied"});
  std::vector<Text> listed;
  for (int i = 0; i < f.ListView1.itemCount(); ++i) {
    listed.push_back(dynamic_cast<const GridRow&>(f.ListView1.item(i)).listedName());
  }
  EXPECT_EQ(listed, (std::vector<Text>{U"a.txt", U"b.doc"}));
  EXPECT_TRUE(folder.exists("files/a.txt"));
}

TEST_F(StartupTest, DefaultsThatCannotBeReadPreventTheRun) {
  folder.write("files/a.txt", "");
  symlink("nowhere.tvq", folder.bytes("bin/default.tvq").c_str());

  const StartupOutcome outcome = startWith({folder.text("files") + U"/*.txt"});

  EXPECT_FALSE(outcome.endProcess);
  EXPECT_EQ(errorTexts(), std::vector<std::string>{"File not found"});
  EXPECT_TRUE(folder.exists("files/a.txt"));
}

// Without a folder the run stays in the folder the defaults or the start left; "/" at the
// start names the root.
TEST_F(StartupTest, FolderOfTheArgument) {
  struct Case {
    Text argument;
    Text folder;
  };
  const Case cases[] = {
      {U"*.txt", folder.text("files")},
      {U"/no-such-file-here.xyz", U"/"},
      {folder.text("files") + U"/", folder.text("files")},
  };
  writeDefaults();
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.argument));
    destroyApplicationWindows();
    const StartupOutcome outcome = startWith({c.argument});
    EXPECT_TRUE(outcome.endProcess);
    EXPECT_EQ(Form0->DirectoryListBox1.directory(), c.folder);
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tolvira::test
