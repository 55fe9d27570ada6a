// The built program's command-line run on real folders: a copy of it with a default parameter
// file beside it, started with "FOLDER/MASKS".

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "e2e/program_run.h"

namespace tolvira::e2e {
namespace {

using Names = std::vector<std::string>;

// Every row gets the same base name, so files with equal extensions compete for one new name: of
// a.txt, b.txt and c.txt only the first becomes x.txt.
void fixedString(TForm0& form, Positions& positions) {
  positions[0] = U"pic_str";
  form.ed_str.setText(U"x");
}

// Width 1, start 2, step -1: 1.txt and 2.txt would exchange their names.
void countDown(TForm0& form, Positions& positions) {
  positions[0] = U"pic_nn";
  form.UpDown1.setPosition(1);
  form.Edit2.setText(U"1");
  form.Edit5.setText(U"2");
  // Counting down from 2 gives 1.txt the new name 2.txt, and 2.txt the new name 1.txt. Both names
  // are taken when their row comes up, so neither file moves.
  form.t_step.setText(U"-1");
}

void nameAlone(TForm0&, Positions& positions) { positions[0] = U"pic_name"; }

struct RenameCase {
  const char* title;
  Names files;
  DefaultsSetup setup;
  std::string masks;  // the argument is the folder of files, "/", and this
  // Must be in byte order, because names() sorts what it finds: "." comes before capitals, and
  // capitals before small letters.
  Names expected;
  // GoogleTest finds this by argument-dependent lookup and prints the title where it would
  // otherwise dump the bytes of the struct.
  friend void PrintTo(const RenameCase& c, std::ostream* os) { *os << c.title; }
};

class RenameCaseTest : public ::testing::TestWithParam<RenameCase> {};

// A skipped row is not an error: the cases where nothing is renamed must also end with exit code 0
// and an empty error text.
TEST_P(RenameCaseTest, RenamesAndEndsWithExitCodeZero) {
  const RenameCase& c = GetParam();
  ProgramFolder folder;
  folder.writeDefaults(c.setup);
  for (const std::string& name : c.files) folder.makeFile(name);

  const RunResult result = folder.run({folder.files() + "/" + c.masks});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stderrText, "");
  EXPECT_EQ(folder.names(), c.expected);
}

// The titles become part of the test names, so each must be unique and made of letters, digits and
// underscores only. In the case of the cut mask, "a.txt" and 95 blanks fill the 100 characters
// exactly, which makes the "b" the 101st.
INSTANTIATE_TEST_SUITE_P(
    CommandLineRun, RenameCaseTest,
    ::testing::Values(
        RenameCase{"CounterAfterName",
                   {"a.txt", "b.txt"},
                   nameAndCounter,
                   "*.*",
                   {"a001.txt", "b002.txt"}},
        // a.txt is skipped with counter 1, which still advances: b.txt gets 2.
        RenameCase{"TakenNameSkippedCounterGoesOn",
                   {"a.txt", "a001.txt", "b.txt"},
                   nameAndCounter,
                   "?.txt",
                   {"a.txt", "a001.txt", "b002.txt"}},
        RenameCase{"SameNewNameFirstRowWins",
                   {"a.txt", "b.txt", "c.txt"},
                   fixedString,
                   "*.txt",
                   {"b.txt", "c.txt", "x.txt"}},
        RenameCase{"ExchangeOfTwoNamesSkipsBoth",
                   {"1.txt", "2.txt"},
                   countDown,
                   "*.txt",
                   {"1.txt", "2.txt"}},
        RenameCase{"NameWithoutExtensionGetsNoTrailingDot",
                   {"README"},
                   nameAndCounter,
                   "*",
                   {"README001"}},
        RenameCase{"NewNameEqualToCurrentSkipsEveryRow",
                   {"a.txt", "b.txt"},
                   nameAlone,
                   "*",
                   {"a.txt", "b.txt"}},
        RenameCase{"ArgumentEndingInSlashListsNothing", {"a.txt"}, nameAndCounter, "", {"a.txt"}},
        RenameCase{"SeveralMasks",
                   {"a.txt", "b.doc", "c.png"},
                   nameAndCounter,
                   "*.txt;*.doc",
                   {"a001.txt", "b002.doc", "c.png"}},
        RenameCase{"BlanksAroundTheMaskTrimmed",
                   {"a.txt", "b.doc"},
                   nameAndCounter,
                   "  *.txt\t ",
                   {"a001.txt", "b.doc"}},
        // Cut to 100 characters first: the "b" falls away and the blanks are trimmed.
        RenameCase{"MaskCutTo100CharactersThenTrimmed",
                   {"a.txt", "b.txt"},
                   nameAndCounter,
                   "a.txt" + std::string(95, ' ') + "b",
                   {"a001.txt", "b.txt"}},
        RenameCase{"NoFileListed", {}, nameAndCounter, "*.txt", {}}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return info.param.title; });

// GoogleTest builds a new fixture object for each test, so folder starts empty and its destructor
// removes everything afterwards.
class CommandLineRunTest : public ::testing::Test {
 protected:
  ProgramFolder folder;
};

TEST_F(CommandLineRunTest, FileListedByTwoMasksFailsAtItsSecondRow) {
  folder.writeDefaults(nameAndCounter);
  folder.makeFile("a.txt");
  folder.makeFile("b.doc");

  // Both masks match a.txt, so it is listed twice. The first row renames it to a001.txt; the
  // second looks for a.txt, which is gone, and ends the run. The rename already done is not
  // undone.
  const RunResult result = folder.run({folder.files() + "/a.*;*.txt"});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stderrText, "Tolvira: File not found\n");
  EXPECT_EQ(folder.names(), (Names{"a001.txt", "b.doc"}));
}

TEST_F(CommandLineRunTest, ArgumentWithoutFolderUsesTheCurrentFolder) {
  folder.writeDefaults(nameAndCounter);
  folder.makeFile("a.txt");
  folder.makeFile("b.doc");

  // The second argument of run is the folder in which the program starts.
  const RunResult result = folder.run({"*.txt"}, folder.files());

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(folder.names(), (Names{"a001.txt", "b.doc"}));
}

TEST_F(CommandLineRunTest, RelativeFolderIsTakenFromTheCurrentFolder) {
  folder.writeDefaults(nameAndCounter);
  folder.makeFile("a.txt");

  // The program starts in the parent of the folder of files, so "files/" resolves only against the
  // current folder.
  const RunResult result = folder.run({"files/*.txt"}, folder.files() + "/..");

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(folder.names(), (Names{"a001.txt"}));
}

TEST_F(CommandLineRunTest, SecondArgumentChangesNothing) {
  folder.writeDefaults(nameAndCounter);
  folder.makeFile("a.txt");
  folder.makeFile("b.doc");

  const RunResult result = folder.run({folder.files() + "/*.txt", folder.files() + "/*.doc"});

  EXPECT_EQ(result.exitCode, 0);
  // Had the second argument been used, b.doc would have been renamed as well.
  EXPECT_EQ(folder.names(), (Names{"a001.txt", "b.doc"}));
}

TEST_F(CommandLineRunTest, FolderThatCannotBeEnteredRenamesNothing) {
  folder.writeDefaults(nameAndCounter);
  folder.makeFile("a.txt");

  const RunResult result = folder.run({folder.files() + "/missing/*.txt"});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stderrText, "Tolvira: File not found\n");
  EXPECT_EQ(folder.names(), (Names{"a.txt"}));
}

// The files of a folder, without its folders and links.
Names regularFilesIn(const std::string& path) {
  Names found;
  for (const auto& entry : fs::directory_iterator(path))
    if (entry.symlink_status().type() == fs::file_type::regular)
      found.push_back(entry.path().filename().string());
  std::sort(found.begin(), found.end());
  return found;
}

// A "/" that starts the argument names the root folder, never the current one. In a root of
// its own the run lists the root's files under the mask and renames them; the current folder's
// file of the same name stays.
TEST_F(CommandLineRunTest, SlashAloneBeforeTheMaskNamesTheRoot) {
  folder.writeDefaults(nameAndCounter);
  folder.makeFile("tolvira-e2e-probe.xyz");
  const std::string root = folder.ownRoot();
  for (const char* name : {"tolvira-e2e-probe.xyz", "b.xyz", "c.txt"})
    std::ofstream(root + "/" + name);

  const RunResult result = folder.run({"/*.xyz"}, folder.files(), true);

  if (result.exitCode == ProgramFolder::kNoOwnRoot) {
    // Where no process may have a root of its own, the machine's root is listed: the current
    // folder's file must still stay as it is.
    const RunResult plain = folder.run({"/tolvira-e2e-probe.xyz"});
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(folder.names(), (Names{"tolvira-e2e-probe.xyz"}));
    GTEST_SKIP() << "no user namespace here: what the root lists is not checked";
  }
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stderrText, "");
  EXPECT_EQ(regularFilesIn(root), (Names{"b001.xyz", "c.txt", "tolvira-e2e-probe002.xyz"}));
  EXPECT_EQ(folder.names(), (Names{"tolvira-e2e-probe.xyz"}));
}

// Nothing placed in any position: every new name is "" + "." + the extension. The first file
// takes ".txt" (hidden on Linux) and the next finds it taken; README's new path is the folder
// itself, which exists, so it is skipped.
TEST_F(CommandLineRunTest, WithoutDefaultsEveryNewNameIsTheExtensionAlone) {
  folder.makeFile("README");
  folder.makeFile("a.txt");
  folder.makeFile("b.txt");

  const RunResult result = folder.run({folder.files() + "/*"});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stderrText, "");
  // README is untouched, a.txt became .txt, and b.txt was skipped.
  EXPECT_EQ(folder.names(), (Names{".txt", "README", "b.txt"}));
}

TEST_F(CommandLineRunTest, DefaultsOnlyFromAnEntryWithBytes) {
  struct Case {
    const char* title;
    std::function<void(const ProgramFolder&)> make;
    Names expected;
  };
  // A folder or an empty file counts as no defaults at all, so the names come out as in a run
  // without a parameter file. The read-only file has bytes and is loaded, which shows in the
  // counters.
  const Case cases[] = {
      {"a folder named default.tvq",
       [](const ProgramFolder& f) { fs::create_directory(f.defaults()); },
       {".txt", "b.txt"}},
      {"an empty default.tvq",
       [](const ProgramFolder& f) { std::ofstream(f.defaults(), std::ios::binary); },
       {".txt", "b.txt"}},
      {"a read-only default.tvq",
       [](const ProgramFolder& f) {
         f.writeDefaults(nameAndCounter);
         // The permissions change only after writeDefaults, which has to write the file itself.
         fs::permissions(f.defaults(), fs::perms::owner_read, fs::perm_options::replace);
       },
       {"a001.txt", "b002.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case needs a clean folder, so it makes its own and leaves the fixture's unused.
    ProgramFolder f;
    c.make(f);
    f.makeFile("a.txt");
    f.makeFile("b.txt");
    const RunResult result = f.run({f.files() + "/*.txt"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(f.names(), c.expected);
  }
}

TEST_F(CommandLineRunTest, DefaultsThatCannotBeReadEndStartUpBeforeTheRun) {
  // The link exists but its target does not, so opening it fails. That differs from having no
  // default.tvq: start-up ends with an error, and a.txt does not become .txt.
  fs::create_symlink(folder.bin() + "/nowhere.tvq", folder.defaults());
  folder.makeFile("a.txt");

  const RunResult result = folder.run({folder.files() + "/*.txt"});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stderrText, "Tolvira: File not found\n");
  EXPECT_EQ(folder.names(), (Names{"a.txt"}));
}

// The pickers are not stored: the date written is today's, the time 00:00:00.
class RestampTest : public CommandLineRunTest {
 protected:
  static DateTime today() { return localTime(std::time(nullptr)); }
  static bool sameDay(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
  }
  // The files are also renamed by name and counter, so the tests look for the new stamp on
  // a001.txt.
  void writeRestampDefaults(bool date, bool time) {
    folder.writeDefaults([date, time](TForm0& form, Positions& positions) {
      nameAndCounter(form, positions);
      form.setfdate.setChecked(date);
      form.setftime.setChecked(time);
    });
  }
};

TEST_F(RestampTest, DateKeepsTheTimeInTwoSecondSteps) {
  writeRestampDefaults(true, false);
  folder.makeFile("a.txt", DateTime{2020, 5, 5, 14, 3, 27});

  // The day is taken on both sides of the run, since midnight may pass in between; the stamp may
  // carry either date.
  const DateTime before = today();
  const RunResult result = folder.run({folder.files() + "/*.txt"});
  const DateTime after = today();

  EXPECT_EQ(result.exitCode, 0);
  const DateTime stamp = ProgramFolder::stampOf(folder.file("a001.txt"));
  EXPECT_TRUE(sameDay(stamp, before) || sameDay(stamp, after));
  // Zeros in the date fields leave only the time to compare. The odd second 27 comes back as 26.
  EXPECT_EQ((DateTime{0, 0, 0, stamp.hour, stamp.minute, stamp.second}),
            (DateTime{0, 0, 0, 14, 3, 26}));
}

TEST_F(RestampTest, TimeKeepsTheDate) {
  writeRestampDefaults(false, true);
  folder.makeFile("a.txt", DateTime{2020, 5, 5, 8, 15, 31});

  const RunResult result = folder.run({folder.files() + "/*.txt"});

  EXPECT_EQ(result.exitCode, 0);
  // The date of 2020 stays, and the old 08:15:31 gives way to midnight.
  EXPECT_EQ(ProgramFolder::stampOf(folder.file("a001.txt")), (DateTime{2020, 5, 5, 0, 0, 0}));
}

TEST_F(RestampTest, ReadOnlyFileRenamedWithItsStampUnchanged) {
  writeRestampDefaults(true, true);
  folder.makeFile("a.txt", DateTime{2020, 5, 5, 14, 3, 27});
  fs::permissions(folder.file("a.txt"), fs::perms::owner_read | fs::perms::group_read,
                  fs::perm_options::replace);

  const RunResult result = folder.run({folder.files() + "/*.txt"});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.stderrText, "");
  EXPECT_EQ(folder.names(), (Names{"a001.txt"}));
  // The odd second 27 proves that the stamp was not written again: a rewritten one would have an
  // even second, as well as today's date.
  EXPECT_EQ(ProgramFolder::stampOf(folder.file("a001.txt")), (DateTime{2020, 5, 5, 14, 3, 27}));
}

TEST_F(RestampTest, StampOutsideTheDosRangeFailsTheRun) {
  writeRestampDefaults(true, false);
  // DOS dates begin with 1980, so 1975 cannot be expressed.
  folder.makeFile("a.txt", DateTime{1975, 5, 6, 9, 5, 3});

  const RunResult result = folder.run({folder.files() + "/*.txt"});

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.stderrText, "Tolvira: Invalid argument to date encode\n");
  // The error comes before the rename, so the file keeps its old name.
  EXPECT_EQ(folder.names(), (Names{"a.txt"}));
}

}  // namespace
}  // namespace tolvira::e2e
