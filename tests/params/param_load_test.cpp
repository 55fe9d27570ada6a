// Loading: each line applied by its rule through the controls, with the handlers it sets off,
// and an error that ends the load at its line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "composer/text_helpers.h"
#include "params/param_controls.h"
#include "params/param_file.h"
#include "params/param_test_form.h"
#include "params/param_text.h"
#include "platform/temp_folder.h"
#include "platform/errors.h"

namespace tolvira {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Loads through a real file in a temporary folder into a ParamTestForm, which holds its own
// positions and whose handlers add their names to calls. A test usually takes the lines a form
// would save, alters a few and loads them, so the expected differences come from the altered
// lines.
class LoadTest : public ::testing::Test {
 protected:
  /// The lines a save of `from` writes.
  static ParamLines linesOf(const ParamTestForm& from) {
    return collectParamLines(from, from.positions);
  }
  /// Writes the lines as a save would and loads them into `into`.
  void load(ParamTestForm& into, const ParamLines& lines) {
    std::string bytes;
    for (const std::string& line : encodeParamLines(lines)) bytes += line;
    loadBytes(into, bytes);
  }
  void loadBytes(ParamTestForm& into, const std::string& bytes) {
    writeBytes(path, bytes);
    load_params(into, into.positions, fromUtf8(path));
  }
  /// The message of the InOutError that loading raises; empty when it raises none.
  std::string loadError(ParamTestForm& into, const ParamLines& lines) {
    try {
      load(into, lines);
    } catch (const InOutError& e) {
      return e.what();
    }
    return {};
  }

  // Must stay before path, whose initializer asks it for the file's full name; members are
  // initialized in the order of declaration.
  TempFolder folder;
  std::string path = folder.bytes("params.tvq");
  ParamTestForm form;
};

TEST_F(LoadTest, ASavedFileRestoresEveryPositionAndOption) {
  ParamTestForm saved;
  saved.changeEveryOption();
  save_params(saved, saved.positions, fromUtf8(path));
  load_params(form, form.positions, fromUtf8(path));

  EXPECT_EQ(form.positions, saved.positions);
  auto options = [](std::map<Text, Text> values) {
    // The get_ buttons are left out: loading gives them the look of their positions, which the
    // buttons of the saved form need not have.
    std::erase_if(values, [](const auto& v) { return v.first.starts_with(U"get_"); });
    return values;
  };
  EXPECT_EQ(options(form.snapshot()), options(saved.snapshot()));
  EXPECT_TRUE(form.control<TCheckBox>(U"repllit").checked());
  EXPECT_TRUE(form.control<TRadioButton>(U"qwerty2").checked());
  EXPECT_FALSE(form.control<TRadioButton>(U"rus2lat").checked());

  // The position buttons show their positions; PIC_NN is no element: no caption, glyph kept.
  const std::map<Text, Text> look = form.snapshot();
  // Each text is the caption, a bar and the glyph's name. An empty position keeps its digit, an
  // element name swaps the digit for a glyph, and get_6 has lost its digit without having had a
  // glyph to keep.
  const std::pair<const char32_t*, const char32_t*> buttons[] = {
      {U"get_1", U"|pic_name"}, {U"get_2", U"2|(none)"},   {U"get_3", U"|pic_nn"},
      {U"get_4", U"4|(none)"},  {U"get_5", U"|pic_rnd"},   {U"get_6", U"|(none)"},
      {U"get_7", U"7|(none)"},  {U"get_8", U"|pic_fdate"}, {U"get_9", U"|pic_str"}};
  for (const auto& [name, shown] : buttons) EXPECT_EQ(look.at(name), shown) << toUtf8(name);
  EXPECT_EQ(form.control<TBitBtn>(U"get_3").glyph(), form.control<TBitBtn>(U"pic_nn").glyph());
}

TEST_F(LoadTest, HandlersRunInLineOrderEachCompleteBeforeTheNextLine) {
  ParamTestForm saved;
  saved.changeEveryOption();
  // Edit5's handler normalises its text, which runs it once more, nested.
  auto& edit5 = form.control<TEdit>(U"Edit5");
  // This replaces the form's recording handler, so it logs its own name. The outer run sets the
  // text, which starts an inner run; that one finds the text normal and stops, so calls gets
  // Edit5, Edit5, Edit5 done, Edit5 done.
  edit5.OnChange = [&](TComponent*) {
    form.calls.push_back(U"Edit5");
    const Text normal = strs(vals(edit5.text()));
    if (normal != edit5.text()) edit5.setText(normal);
    form.calls.push_back(U"Edit5 done");
  };
  // The positions are in place before the first handler runs.
  Positions seenByFirstHandler;
  form.control<TEdit>(U"Edit4").OnChange = [&](TComponent*) {
    seenByFirstHandler = form.positions;
    form.calls.push_back(U"Edit4");
  };

  load(form, linesOf(saved));
  // Turned-off radio buttons, the up-downs and an unchanged drive run nothing; of each radio
  // group only the button turned on runs its click.
  const std::vector<Text> expected = {
      U"Edit4",        U"Edit2",     U"Edit5",        U"Edit5",    U"Edit5 done",
      U"Edit5 done",   U"Edit3",     U"ed_str",       U"Edit6",    U"Edit7",
      U"isrepl",       U"iscaps",    U"th",           U"tm",       U"ts",
      U"dd",           U"dm",        U"dy",           U"Edit1",    U"DirectoryListBox1",
      U"fth",          U"ftm",       U"fts",          U"fdd",      U"fdm",
      U"fdy",          U"r_mbyte",   U"mask2",        U"t_step",   U"Edit8",
      U"RadioButton8", U"l_eng",     U"RadioButton5", U"rnd_lent", U"rnd_str",
      U"rnd_user",     U"rnd_upper", U"tm_smh",       U"tmf_smh",  U"dt_ymd",
      U"dtf_ymd",      U"setftime",  U"setfdate",     U"repllit",  U"qwerty2"};
  // Edit3 stands after both Edit5 done entries: a line's handler, with whatever it sets off, ends
  // before the next line is applied.
  EXPECT_EQ(form.calls, expected);
  EXPECT_EQ(seenByFirstHandler, saved.positions);
  EXPECT_EQ(edit5.text(), U"0");
}

// The second half repeats the check with the options changed, since lines that merely equal the
// defaults would not show that the present value is what counts.
TEST_F(LoadTest, ALoadThatChangesNothingRunsNoHandler) {
  load(form, linesOf(form));
  EXPECT_TRUE(form.calls.empty());

  form.changeEveryOption();
  const std::map<Text, Text> before = form.snapshot();
  load(form, linesOf(form));
  EXPECT_TRUE(form.calls.empty());
  // Only the buttons of the loaded positions take their look; every option is as it was.
  std::map<Text, Text> after = form.snapshot();
  std::erase_if(after, [](const auto& v) { return v.first.starts_with(U"get_"); });
  for (const auto& [name, value] : after) EXPECT_EQ(value, before.at(name)) << toUtf8(name);
}

TEST_F(LoadTest, OnlyTheExactTextOneChecks) {
  // The comparison is of the whole text, with no trimming and no reading as a number, so "01" and
  // " 1" mean off. The line feed in the last case stays part of the line because only CR LF ends
  // one.
  for (const char32_t* text : {U"1", U"0", U"", U" 1", U"1 ", U"01", U"true", U"1\n"}) {
    SCOPED_TRACE(toUtf8(text));
    const bool on = Text(text) == U"1";
    ParamTestForm f;
    auto& isrepl = f.control<TCheckBox>(U"isrepl");
    auto& rnd123 = f.control<TRadioButton>(U"rnd_123");
    // Both start in the opposite state, so the line has to change them; the calls this causes are
    // cleared before the load.
    isrepl.setChecked(!on);
    rnd123.setChecked(!on);
    f.calls.clear();
    ParamLines lines = linesOf(f);
    lines[27 - 1] = text;
    lines[64 - 1] = text;
    load(f, lines);
    EXPECT_EQ(isrepl.checked(), on);
    EXPECT_EQ(rnd123.checked(), on);
    // Unchecking a radio button chooses no other.
    EXPECT_FALSE(f.control<TRadioButton>(U"rnd_abc").checked());
    EXPECT_FALSE(f.control<TRadioButton>(U"rnd_user").checked());
    const std::vector<Text> calls =
        on ? std::vector<Text>{U"isrepl", U"rnd_123"} : std::vector<Text>{U"isrepl"};
    EXPECT_EQ(f.calls, calls);
  }
}

TEST_F(LoadTest, TheLastLineOfAGroupThatReadsOneDecides) {
  const struct {
    const char32_t* lines[3];
    bool on[3];
    std::vector<Text> calls;
  } cases[] = {
      {{U"0", U"0", U"0"}, {false, false, false}, {}},
      {{U"0", U"1", U"1"}, {false, false, true}, {U"r_kbyte", U"r_mbyte"}},
      {{U"1", U"0", U"0"}, {true, false, false}, {}},
  };
  for (const auto& c : cases) {
    ParamTestForm f;
    ParamLines lines = linesOf(f);
    for (int i = 0; i < 3; ++i) lines[47 - 1 + i] = c.lines[i];
    load(f, lines);
    const bool on[3] = {f.control<TRadioButton>(U"r_byte").checked(),
                        f.control<TRadioButton>(U"r_kbyte").checked(),
                        f.control<TRadioButton>(U"r_mbyte").checked()};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(on[i], c.on[i]) << toUtf8(c.lines[0]) << i;
    EXPECT_EQ(f.calls, c.calls);
  }
}

TEST_F(LoadTest, NumberLinesGoThroughValsAndTheUpDownKeepsItsLimits) {
  // The position is held within 1 to 9: 15 becomes 9, and 0, -3 and an empty line become 1. In
  // "5x" the digit before the x counts, and the last case, too large for 32 bits, ends at the
  // upper limit instead of wrapping round.
  const struct {
    const char32_t* line;
    int position;
  } cases[] = {{U"7", 7},  {U"0", 1},  {U"15", 9}, {U"", 1},
               {U"5x", 5}, {U"-3", 1}, {U"$9", 9}, {U"99999999999", 9}};
  for (const auto& c : cases) {
    ParamTestForm f;
    ParamLines lines = linesOf(f);
    lines[21 - 1] = c.line;
    lines[67 - 1] = c.line;
    load(f, lines);
    EXPECT_EQ(f.control<TUpDown>(U"UpDown1").position(), c.position) << toUtf8(c.line);
    EXPECT_EQ(f.control<TUpDown>(U"rnd_lenn").position(), c.position) << toUtf8(c.line);
    // The displays keep the texts of their own lines, and setting a position runs nothing.
    EXPECT_EQ(f.control<TEdit>(U"Edit2").text(), U"003");
    EXPECT_TRUE(f.calls.empty());
  }
}

TEST_F(LoadTest, PositionLinesSetTheButtonsLook) {
  ParamLines lines = linesOf(form);
  lines[3 - 1] = U"pic_nn";
  lines[5 - 1] = U"pic_rnd";
  // This first load gives get_3 and get_5 their glyphs; the second one below needs them to show
  // that an unknown name keeps a glyph and an empty position removes it.
  load(form, lines);
  EXPECT_EQ(form.snapshot().at(U"get_3"), U"|pic_nn");

  lines[3 - 1] = U"PIC_NN";  // no element name: stored, caption cleared, glyph kept
  lines[5 - 1] = U"";        // empty: the digit and no glyph again
  load(form, lines);
  EXPECT_EQ(form.positions[2], U"PIC_NN");
  EXPECT_EQ(form.snapshot().at(U"get_3"), U"|pic_nn");
  EXPECT_EQ(form.positions[4], U"");
  EXPECT_EQ(form.snapshot().at(U"get_5"), U"5|(none)");
  EXPECT_TRUE(form.calls.empty());
}

TEST_F(LoadTest, AShortFileReadsItsMissingLinesAsEmpty) {
  ParamTestForm saved;
  saved.changeEveryOption();
  std::string bytes;
  const EncodedParamLines encoded = encodeParamLines(linesOf(saved));
  for (int i = 0; i < 40; ++i) bytes += encoded[i];
  loadBytes(form, bytes);

  EXPECT_EQ(form.positions, saved.positions);
  EXPECT_EQ(form.control<TEdit>(U"Edit1").text(), saved.control<TEdit>(U"Edit1").text());
  EXPECT_EQ(form.control<TDirectoryListBox>(U"DirectoryListBox1").directory(), U"/data/Архив 2");
  for (const char32_t* edit : {U"t_step", U"Edit8", U"rnd_lent", U"rnd_str"})
    EXPECT_EQ(form.control<TEdit>(edit).text(), U"") << toUtf8(edit);
  EXPECT_EQ(form.control<TUpDown>(U"rnd_lenn").position(), 1);
  // Every radio line is 41 or later, but lines 28 to 30, which read "0" in this file: no
  // group is left with a button on.
  for (const auto& group : form.radioGroups) {
    for (std::u32string_view name : group)
      EXPECT_FALSE(form.control<TRadioButton>(name).checked()) << toUtf8(Text(name));
  }
}

TEST_F(LoadTest, LineFeedsAloneDoNotEndALine) {
  loadBytes(form, "pic_nn\npic_name\n*\n");
  EXPECT_EQ(form.positions[0], U"pic_nn\npic_name\n*\n");
  EXPECT_EQ(form.snapshot().at(U"get_1"), U"|(none)");
  EXPECT_EQ(form.positions[1], U"");
  EXPECT_EQ(form.control<TEdit>(U"Edit4").text(), U"");
}

TEST_F(LoadTest, ALongLineIsTakenWholePastTheEditsLimit) {
  auto& edStr = form.control<TEdit>(U"ed_str");
  // The limit binds what a user types, not a text set by the program, so 300 characters pass a
  // limit of 10.
  edStr.setMaxLength(10);
  Text line;
  // Latin and Cyrillic letters alternate, so the 300 characters take 150 + 300 = 450 bytes in
  // UTF-8 and a mix-up of the two counts would show.
  for (int i = 0; i < 300; ++i) line += i % 2 ? U'Я' : U'a';
  ParamLines lines = linesOf(form);
  lines[24 - 1] = line;
  load(form, lines);
  EXPECT_EQ(edStr.text(), line);
}

TEST_F(LoadTest, AFolderThatCannotBeEnteredEndsTheLoadAtLine40) {
  ParamTestForm saved;
  saved.changeEveryOption();
  form.missingFolders.insert(U"/data/Архив 2");
  EXPECT_EQ(loadError(form, linesOf(saved)), "Invalid filename");

  EXPECT_EQ(form.positions, saved.positions);  // lines 1 to 39 applied
  EXPECT_EQ(form.control<TEdit>(U"Edit1").text(), saved.control<TEdit>(U"Edit1").text());
  EXPECT_TRUE(form.control<TCheckBox>(U"dy").checked());
  EXPECT_EQ(form.control<TDirectoryListBox>(U"DirectoryListBox1").directory(),
            ParamTestForm::kStartFolder);
  EXPECT_FALSE(form.control<TCheckBox>(U"fth").checked());  // line 41 and later are not
  EXPECT_TRUE(form.control<TRadioButton>(U"r_byte").checked());
  EXPECT_EQ(form.calls.back(), U"Edit1");
  // The file is closed again: it can be saved over at once.
  EXPECT_NO_THROW(save_params(form, form.positions, fromUtf8(path)));
}

TEST_F(LoadTest, TheDriveLineNamesTheOneDriveByItsFirstCharacter) {
  const struct {
    const char32_t* line;
    const char* error;
  } cases[] = {
      {U"/", ""},
      {U"/home", ""},
      {U"", ""},  // an empty drive line keeps the drive: a file that ends early still loads
      {U"c", ""},  // a drive letter of the original platform names the one drive
      {U"D:\\data", ""},
      {U"1", "Invalid filename"},
      {U"\\", "Invalid filename"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.line));
    ParamTestForm f;
    ParamLines lines = linesOf(f);
    lines[38 - 1] = U"*.jpg";
    lines[39 - 1] = c.line;
    lines[40 - 1] = U"/other";
    EXPECT_EQ(loadError(f, lines), c.error);
    EXPECT_EQ(f.control<TDriveComboBox>(U"DriveComboBox1").drive(), U'/');
    EXPECT_EQ(f.control<TEdit>(U"Edit1").text(), U"*.jpg");
    const bool failed = *c.error != '\0';
    EXPECT_EQ(f.control<TDirectoryListBox>(U"DirectoryListBox1").directory(),
              failed ? Text(ParamTestForm::kStartFolder) : U"/other");
  }
}

// A file as the original platform writes it: code page 1251, CR LF, the drive letter on line 39
// and a drive path on line 40. The folder stays and every line after them loads.
TEST_F(LoadTest, AFileOfTheOriginalPlatformLoadsPastItsDriveAndFolder) {
  std::vector<std::string> lines(85, "0");
  const auto set = [&lines](int n, const std::string& v) { lines[static_cast<std::size_t>(n - 1)] = v; };
  for (int n = 1; n <= 9; ++n) set(n, "");
  set(1, "pic_name");
  set(2, "pic_fdate");
  for (int n : {10, 11, 12, 13, 14, 15, 16, 17, 18, 83, 84, 85})
    set(n, "Reserved for future position");
  const std::pair<int, std::string> values[] = {
      {19, "*"},    {20, "003"}, {21, "3"}, {22, "1"}, {23, "*"},
      {24, "\xCE\xF2\xEF\xF3\xF1\xEA"},  // "Отпуск" in code page 1251
      {25, ""},     {26, ""},    {28, "1"}, {38, "*.jpg"}, {39, "c"},
      {40, "C:\\Photos\\2019"},
      {44, "1"}, {45, "1"}, {46, "1"},  // the file date's day, month and year
      {48, "1"},                        // size in 1024 bytes
      {52, "1"},    {53, "abcdefghijklmnopqrstuvwxyz"}, {54, "1"}, {58, "1"},
      {61, "005"},  {62, "abcdefghijklmnopqrstuvwxyz"}, {63, "1"}, {67, "5"},
      {68, "1"},    {71, "1"},   {72, "1"}, {75, "1"}, {78, "1"}, {82, "1"}};
  for (const auto& [n, v] : values) set(n, v);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";

  loadBytes(form, bytes);
  EXPECT_EQ(form.positions[1], U"pic_fdate");
  EXPECT_EQ(form.control<TEdit>(U"ed_str").text(), U"Отпуск");
  EXPECT_EQ(form.control<TEdit>(U"Edit1").text(), U"*.jpg");
  EXPECT_EQ(form.control<TDriveComboBox>(U"DriveComboBox1").drive(), U'/');
  EXPECT_EQ(form.control<TDirectoryListBox>(U"DirectoryListBox1").directory(),
            ParamTestForm::kStartFolder);
  for (const char32_t* on : {U"fdd", U"fdm", U"fdy", U"repllit"})
    EXPECT_TRUE(form.control<TCheckBox>(on).checked()) << toUtf8(on);
  for (const char32_t* on : {U"r_kbyte", U"l_eng", U"tmf_smh", U"dtf_ymd", U"qwerty2"})
    EXPECT_TRUE(form.control<TRadioButton>(on).checked()) << toUtf8(on);
  EXPECT_FALSE(form.control<TRadioButton>(U"r_byte").checked());
  EXPECT_EQ(form.control<TEdit>(U"rnd_lent").text(), U"005");
  EXPECT_EQ(form.control<TUpDown>(U"rnd_lenn").position(), 5);
}

TEST_F(LoadTest, AnEmptyOrTheSameFolderLineKeepsTheFolder) {
  // A folder in the drive form of the original platform keeps it too.
  for (const char32_t* line :
       {U"", ParamTestForm::kStartFolder.data(), U"C:\\Photos\\2019", U"d:\\"}) {
    ParamTestForm f;
    ParamLines lines = linesOf(f);
    lines[40 - 1] = line;
    load(f, lines);
    EXPECT_EQ(f.control<TDirectoryListBox>(U"DirectoryListBox1").directory(),
              ParamTestForm::kStartFolder);
    EXPECT_TRUE(f.calls.empty());
  }
}

TEST_F(LoadTest, AHandlersErrorEndsTheLoadAtItsLine) {
  ParamTestForm saved;
  saved.changeEveryOption();
  form.control<TEdit>(U"Edit1").OnChange = [](TComponent*) { throw InOutError(ENOENT); };
  EXPECT_EQ(loadError(form, linesOf(saved)), "File not found");
  EXPECT_EQ(form.control<TEdit>(U"Edit1").text(), saved.control<TEdit>(U"Edit1").text());
  EXPECT_EQ(form.control<TDirectoryListBox>(U"DirectoryListBox1").directory(),
            ParamTestForm::kStartFolder);
  EXPECT_FALSE(form.control<TCheckBox>(U"fth").checked());
}

TEST_F(LoadTest, AFileThatCannotBeOpenedChangesNothing) {
  const std::map<Text, Text> before = form.snapshot();
  // On POSIX systems opening either path gives ENOENT, so the error number alone cannot choose the
  // message: a missing file in a present folder is "File not found", a missing folder "Invalid
  // filename".
  const struct {
    std::string path;
    const char* message;
  } cases[] = {{folder.bytes("none.tvq"), "File not found"},
               {folder.bytes("none/params.tvq"), "Invalid filename"}};
  for (const auto& c : cases) {
    try {
      load_params(form, form.positions, fromUtf8(c.path));
      ADD_FAILURE() << "loaded " << c.path;
    } catch (const InOutError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_EQ(form.snapshot(), before);
  EXPECT_TRUE(form.calls.empty());
}

TEST_F(LoadTest, AWindowWithoutAControlOfTheLayoutIsRefusedBeforeAnyChange) {
  ParamTestForm saved;
  saved.changeEveryOption();
  // qwerty2 is the last control to run a handler in a full load, so a lookup made line by line
  // would have changed the others before failing. The snapshot comes after the renaming because
  // its keys are the control names.
  form.control<TRadioButton>(U"qwerty2").setName(U"renamed");
  const std::map<Text, Text> before = form.snapshot();
  EXPECT_THROW(load(form, linesOf(saved)), TolviraError);
  EXPECT_EQ(form.snapshot(), before);
  EXPECT_TRUE(form.calls.empty());
}

TEST_F(LoadTest, ReservedLinesAndWhatFollowsLine85AreIgnored) {
  ParamLines lines = linesOf(form);
  for (int n : {10, 14, 18, 83, 85}) lines[n - 1] = U"pic_nn anything";
  std::string bytes;
  for (const std::string& line : encodeParamLines(lines)) bytes += line;
  loadBytes(form, bytes + "extra\r\nlines\r\n");
  EXPECT_TRUE(form.calls.empty());
}

}  // namespace
}  // namespace tolvira
