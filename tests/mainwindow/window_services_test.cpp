// The new names take the clock, the file stamps and sizes and the random draws from the
// services the window was given, for the grid's column and for getnewname alike.

#include <memory>

#include "composer/fake_composer_services.h"
#include "mainwindow/grid_fixture.h"

namespace tolvira::test {
namespace {

class FixedServicesTest : public GridTest {
 protected:
  FixedServicesTest() {
    services = fake;
    file("a.txt", 5);
    file("b.txt", 7);
  }
  std::shared_ptr<FakeComposerServices> fake = std::make_shared<FakeComposerServices>();
};

TEST_F(FixedServicesTest, EachElementShowsWhatTheServicesGive) {
  struct Case {
    const char* title;
    Text position;
    void (*options)(TForm0&);
    std::vector<Text> newNames;
  };
  const Case cases[] = {
      {"the current time, hours to seconds",
       U"pic_time",
       [](TForm0& f) {
         for (TCheckBox* c : {&f.th, &f.tm, &f.ts}) c->setChecked(true);
         f.tm_hms.setChecked(true);
       },
       {U"090507.txt", U"090507.txt"}},
      {"today's date, year first",
       U"pic_date",
       [](TForm0& f) {
         for (TCheckBox* c : {&f.dd, &f.dm, &f.dy}) c->setChecked(true);
         f.dt_ymd.setChecked(true);
       },
       {U"20240307.txt", U"20240307.txt"}},
      {"each file's own stamp",
       U"pic_fdate",
       [](TForm0& f) {
         for (TCheckBox* c : {&f.fdd, &f.fdm, &f.fdy}) c->setChecked(true);
         f.dtf_dmy.setChecked(true);
       },
       {U"01021999.txt", U"31122005.txt"}},
      {"each file's own time of day",
       U"pic_ftime",
       [](TForm0& f) {
         for (TCheckBox* c : {&f.fth, &f.ftm, &f.fts}) c->setChecked(true);
         f.tmf_smh.setChecked(true);
       },
       {U"050403.txt", U"595823.txt"}},
      {"each file's own size",
       U"pic_size",
       [](TForm0& f) { f.r_kbyte.setChecked(true); },
       {U"2.txt", U"0.txt"}},
      {"random digits, in the order drawn",
       U"pic_rnd",
       [](TForm0& f) {
         f.rnd_123.setChecked(true);
         f.rnd_lenn.setPosition(2);
       },
       {U"12.txt", U"90.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    *fake = FakeComposerServices{};
    fake->stamps[folder.text("a.txt")] = {1999, 2, 1, 3, 4, 5};
    fake->stamps[folder.text("b.txt")] = {2005, 12, 31, 23, 58, 59};
    fake->sizes[folder.text("a.txt")] = 2048;
    fake->sizes[folder.text("b.txt")] = 1023;
    TForm0& f = windowOn();
    c.options(f);
    f.setPosition(1, c.position);
    select({0, 1});
    // Each selection recomputed and drew afresh: the refresh draws once for every row.
    fake->scriptedDraws = {0, 1, 8, 9};
    f.b_refresh.userClick();
    EXPECT_EQ(column(6), c.newNames);
  }
}

// The window asks about the row's own file by its full path, and the real file's size and
// stamp play no part.
TEST_F(FixedServicesTest, TheRowsOwnFileIsAskedForByItsPath) {
  TForm0& f = windowOn();
  f.fdd.setChecked(true);
  f.r_byte.setChecked(true);
  fake->stamps[folder.text("b.txt")] = {2010, 1, 9, 0, 0, 0};
  fake->sizes[folder.text("b.txt")] = 123;
  f.setPosition(1, U"pic_size");
  f.setPosition(2, U"pic_fdate");
  EXPECT_EQ(f.getnewname(1, 1, false), U"12309.txt");
  EXPECT_EQ(fake->sizePaths, std::vector<Text>{folder.text("b.txt")});
  EXPECT_EQ(fake->stampPaths, std::vector<Text>{folder.text("b.txt")});
}

}  // namespace
}  // namespace tolvira::test
