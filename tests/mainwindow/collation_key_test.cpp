// Collation keys under a Russian locale built for the test: they order texts as wcscoll does,
// also when the same text comes again and when the collation changes between two calls.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "mainwindow/collation.h"
#include "platform/temp_folder.h"

namespace tolvira::test {
namespace {

class CollationKeyTest : public ::testing::Test {
 protected:
  // The locale is built once for the tests of this file.
  static void SetUpTestSuite() {
    folder_ = new TempFolder;
    const std::string command = "localedef -i ru_RU -f UTF-8 '" + folder_->bytes("ru_RU.UTF-8") +
                                "' >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    setenv("LOCPATH", folder_->root().c_str(), 1);
    if (std::setlocale(LC_COLLATE, "ru_RU.UTF-8") == nullptr) GTEST_SKIP() << "no ru_RU locale";
  }
  void TearDown() override {
    std::setlocale(LC_COLLATE, "C");
    unsetenv("LOCPATH");
  }

  static int wcscollSign(const Text& a, const Text& b) {
    const int r = std::wcscoll(reinterpret_cast<const wchar_t*>(a.c_str()),
                               reinterpret_cast<const wchar_t*>(b.c_str()));
    return (r > 0) - (r < 0);
  }

  static TempFolder* folder_;
};

TempFolder* CollationKeyTest::folder_ = nullptr;

TEST_F(CollationKeyTest, KeysCompareAsTheCollationDoes) {
  const std::vector<Text> texts = {U"dat", U"dat", U"Б", U"а", U"в", U"Г", U"dat", U"b_1",
                                   U"B1",  U"ё",   U"е", U"ж", U"f000010.dat", U"f000009.dat"};
  for (const Text& a : texts) {
    const Text keyA = collationKey(a);
    for (const Text& b : texts) {
      const int sign = keyA.compare(collationKey(b));
      EXPECT_EQ((sign > 0) - (sign < 0), wcscollSign(a, b)) << toUtf8(a) << " " << toUtf8(b);
    }
  }
  // The Russian order puts б before В, which character codes put the other way.
  EXPECT_LT(collationKey(U"б"), collationKey(U"В"));
}

TEST_F(CollationKeyTest, AKeyMadeUnderOneCollationIsNotGivenUnderAnother) {
  const Text russian = collationKey(U"dat");
  EXPECT_NE(russian, U"dat");
  std::setlocale(LC_COLLATE, "C");
  EXPECT_EQ(collationKey(U"dat"), U"dat");
  std::setlocale(LC_COLLATE, "ru_RU.UTF-8");
  EXPECT_EQ(collationKey(U"dat"), russian);
}

}  // namespace
}  // namespace tolvira::test
