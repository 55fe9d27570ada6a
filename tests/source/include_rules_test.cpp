// The include directions the folder READMEs allow: the rules on small trees of their own, then
// the real src/.

#include "source/include_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/temp_folder.h"

namespace tolvira::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::set<std::string>;

// Comparing optionals keeps a line that allows nothing, Names{}, apart from a text without the
// line, nullopt.
TEST(IncludeRules, TheLineNamesTheAllowedFoldersInBackticks) {
  struct Case {
    const char* readme;
    std::optional<Names> allowed;
  };
  const Case cases[] = {
      {"# a\n\nMay depend on: `vcl`, `platform` and libjpeg.\n", Names{"vcl", "platform"}},
      {"May depend on: `Qt`.", Names{"Qt"}},
      {"May depend on: no other folder; the C++ standard library only.\n", Names{}},
      {"# a\n\nIt may depend on: `vcl`.\n", std::nullopt},  // the line must start with it
      {"# a\nholds things\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(allowedDependencies(c.readme), c.allowed) << c.readme;
}

TEST(IncludeRules, IncludesAsSpelledAndWhatTheyReach) {
  const std::string source =
      "#include \"vcl/form.h\"\n"
      "  #  include <QWidget>\n"
      "#include <vector>\n"
      "// #include \"composer/not_a_line.h\" is a comment, not a line of its own\n"
      "#include \"grid_model.moc\"\n";
  EXPECT_THAT(includedHeaders(source),
              ElementsAre("\"vcl/form.h\"", "<QWidget>", "<vector>", "\"grid_model.moc\""));

  // Only these two names count as folders, so "other/x.h" reaches nothing despite its slash.
  // QWidget counts as Qt in angle brackets but not in quotes.
  const Names folders{"vcl", "composer"};
  struct Case {
    const char* header;
    const char* reaches;
  };
  const Case cases[] = {
      {"\"vcl/form.h\"", "vcl"}, {"<composer/masks.h>", "composer"},
      {"<QWidget>", "Qt"},       {"<QtCore/qglobal.h>", "Qt"},
      {"\"QWidget\"", ""},       {"<vector>", ""},
      {"\"other/x.h\"", ""},     {"\"form.h\"", ""},
      {"<sys/stat.h>", ""},      {"\"vcl\"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dependencyOf(c.header, folders), c.reaches) << c.header;
}

// A tree of three folders: low, mid (which may use low) and top (which may use both and Qt).
class SmallTree : public ::testing::Test {
 protected:
  // low/b.h and mid/m.h are never created: an include is judged by its spelling, and the header it
  // names need not exist.
  SmallTree() {
    readme("low", "May depend on: no other folder.");
    readme("mid", "May depend on: `low`.");
    readme("top", "May depend on: `mid`, `low`, `Qt`.");
    file("low/a.h", "#include <vector>\n#include \"low/b.h\"\n");
    file("mid/m.cpp", "#include \"mid/m.h\"\n#include \"low/a.h\"\n");
    file("top/t.cpp", "#include <QWidget>\n#include \"mid/m.h\"\n#include \"low/a.h\"\n");
  }
  // Writing a README again replaces the old text, which is how the tests change the rules the
  // constructor set up.
  void readme(const std::string& folder, const std::string& line) {
    std::filesystem::create_directories(src() / folder);
    file(folder + "/README.md", "# " + folder + "\n\n" + line + "\n");
  }
  void file(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((src() / name).parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // layeringFaults reads the file.
    std::ofstream(src() / name) << text;
  }
  std::filesystem::path src() const { return std::filesystem::path(temp.root()) / "src"; }

  TempFolder temp;
};

TEST_F(SmallTree, SoundTreeHasNoFault) { EXPECT_THAT(layeringFaults(src()), IsEmpty()); }

TEST_F(SmallTree, IncludeAgainstTheDirectionIsAFault) {
  // A file in a nested folder still falls under the README of its top folder, here low.
  file("low/deep/c.cpp", "#include \"mid/m.h\"\n");
  file("mid/qt.cpp", "#include <QString>\n");
  EXPECT_THAT(layeringFaults(src()),
              ElementsAre("low/deep/c.cpp includes \"mid/m.h\", but low/README.md allows only "
                          "nothing",
                          "mid/qt.cpp includes <QString>, but mid/README.md allows only low"));
}

TEST_F(SmallTree, ReadmeWithoutTheLineOrWithAnUnknownNameIsAFault) {
  readme("mid", "Uses `low`.");
  readme("top", "May depend on: `mid`, `lwo`, `Qt`.");
  // README faults come before include faults. With `low` misspelled, top may no longer include
  // low/a.h, and the unknown lwo still appears in its list; Qt stands first because capitals sort
  // before small letters. The include of mid/m.h in mid/m.cpp stays allowed, as a folder may use
  // itself.
  EXPECT_THAT(layeringFaults(src()),
              ElementsAre("mid/README.md has no line \"May depend on:\"",
                          "top/README.md allows `lwo`, which is no folder of src/",
                          "mid/m.cpp includes \"low/a.h\", but mid/README.md allows only nothing",
                          "top/t.cpp includes \"low/a.h\", but top/README.md allows only Qt, "
                          "lwo, mid"));
}

TEST_F(SmallTree, AllowedLoopIsAFault) {
  readme("low", "May depend on: `top`.");
  // The directions are low to top, mid to low, and top to low and mid. From low, top closes one
  // loop at once and a second through mid. Starting at mid or top adds none, since the next
  // folders there sort before the start. No include breaks a rule, so the loops are the only
  // faults.
  EXPECT_THAT(layeringFaults(src()),
              ElementsAre("the READMEs allow a loop: low -> top -> low",
                          "the READMEs allow a loop: low -> top -> mid -> low"));
}

TEST(SourceTree, EveryIncludeGoesADirectionItsReadmeAllows) {
  // The macro has to be a string literal, because it is joined to "/src" at compile time. On a
  // failure the matcher prints the fault messages, which name the file or README concerned.
  EXPECT_THAT(layeringFaults(TOLVIRA_SOURCE_DIR "/src"), IsEmpty());
}

}  // namespace
}  // namespace tolvira::test
