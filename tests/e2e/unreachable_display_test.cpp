// The built program with DISPLAY naming an X server that is not there: such a display counts as
// none. A command-line run ends with its own exit code and message, and a start without an
// argument says in one line that it needs a display.

#include <string>
#include <vector>

#include "e2e/program_run.h"

namespace tolvira::e2e {
namespace {

using Names = std::vector<std::string>;

struct DisplayCase {
  const char* title;
  std::string masks;  // the argument after the folder of files and "/"; none when empty
  int exitCode;
  Names names;
  friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.title; }
};

class UnreachableDisplayTest : public ::testing::TestWithParam<DisplayCase> {
 protected:
  ProgramFolder folder;
};

TEST_P(UnreachableDisplayTest, EndsWithItsOwnCodeAndMessage) {
  const DisplayCase& c = GetParam();
  folder.writeDefaults(nameAndCounter);
  folder.makeFile("a.txt");
  std::vector<std::string> arguments;
  if (!c.masks.empty()) arguments.push_back(folder.files() + "/" + c.masks);

  const RunResult result = folder.run(arguments, {}, false, Screen::unreachable);

  EXPECT_EQ(result.exitCode, c.exitCode);
  EXPECT_EQ(folder.names(), c.names);
  EXPECT_EQ(result.stderrText.find("Reinstalling"), std::string::npos) << result.stderrText;
  if (c.masks == "missing/*.txt") {
    EXPECT_EQ(result.stderrText, "Tolvira: File not found\n");
  }
  if (c.masks.empty()) {
    // One line, naming the display.
    EXPECT_EQ(result.stderrText.find('\n'), result.stderrText.size() - 1) << result.stderrText;
    EXPECT_NE(result.stderrText.find("display"), std::string::npos) << result.stderrText;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnreachableDisplayTest,
    ::testing::Values(DisplayCase{"SuccessfulRun", "*.txt", 0, {"a001.txt"}},
                      DisplayCase{"FailedRun", "missing/*.txt", 1, {"a.txt"}},
                      DisplayCase{"StartWithoutArgument", "", 1, {"a.txt"}}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.title; });

}  // namespace
}  // namespace tolvira::e2e
