// The list view's rows: selection notifications, actions of many changes, sorting, columns.

#include "vcl/listview.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app_fixture.h"

namespace tolvira {
namespace {

// Five unselected rows with both selection handlers writing to one list, so that tests can compare
// the kind, number and order of notifications together.
class ListViewRows : public FreshApplication {
 protected:
  ListViewRows() {
    // The rows come before the handlers, so filling the list leaves no events and no count.
    for (const char32_t* caption : {U"a", U"b", U"c", U"d", U"e"})
      list.addItem().setCaption(caption);
    list.OnSelectItem = [this](TComponent*, TListItem* item, bool selected) {
      events.push_back({item->index(), selected});
    };
    list.OnSelectionChange = [this](TComponent*) { events.push_back({-1, false}); };
    list.onChanged = [this] { ++notified; };
  }
  std::vector<bool> selection() const {
    std::vector<bool> s;
    for (int i = 0; i < list.itemCount(); ++i) s.push_back(list.item(i).selected());
    return s;
  }
  struct Event {
    // A row number comes from OnSelectItem; -1 comes from OnSelectionChange, which names no row.
    int row;  // -1: an action of many changes
    bool selected;
    bool operator==(const Event&) const = default;
  };
  TListView list;
  std::vector<Event> events;
  int notified = 0;
};

TEST_F(ListViewRows, EachChangedRowNotifiesAtOnceAndAnUnchangedOneNot) {
  list.item(1).setSelected(true);
  // The row is selected already, so this call is no change and adds neither an event nor a count.
  list.item(1).setSelected(true);
  list.item(3).setSelected(true);
  list.item(1).setSelected(false);
  EXPECT_EQ(events, (std::vector<Event>{{1, true}, {3, true}, {1, false}}));
  EXPECT_EQ(notified, 3);
}

TEST_F(ListViewRows, SelectingAllInOneActionNotifiesOnceAfterIt) {
  list.item(2).setSelected(true);
  events.clear();
  notified = 0;
  // Row 2 is selected beforehand, so four rows change here. They still give one OnSelectionChange
  // and no OnSelectItem for single rows.
  list.batch([&] {
    for (int i = 0; i < list.itemCount(); ++i) list.item(i).setSelected(true);
    EXPECT_TRUE(events.empty());  // nothing runs while the action goes on
  });
  EXPECT_EQ(selection(), std::vector<bool>(5, true));
  EXPECT_EQ(events, (std::vector<Event>{{-1, false}}));
  EXPECT_EQ(notified, 1);
}

TEST_F(ListViewRows, InvertingInNestedUpdatesNotifiesOnceAtTheOutermostEnd) {
  list.item(0).setSelected(true);
  list.item(2).setSelected(true);
  events.clear();
  // Updates nest: the inner EndUpdate stays silent, and only the one that matches this first
  // BeginUpdate notifies.
  list.BeginUpdate();
  list.BeginUpdate();
  for (int i = 0; i < list.itemCount(); ++i) list.item(i).setSelected(!list.item(i).selected());
  list.EndUpdate();
  EXPECT_TRUE(events.empty());
  list.EndUpdate();
  list.EndUpdate();  // one too many: nothing
  // Rows 0 and 2 were selected, so the inverse is rows 1, 3 and 4. The surplus EndUpdate must not
  // leave the nesting count off balance.
  EXPECT_EQ(selection(), (std::vector<bool>{false, true, false, true, true}));
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(ListViewRows, AnActionThatChangesNoRowNotifiesNothing) {
  // The end of an action notifies only if some row really changed; here all rows were unselected
  // before.
  list.batch([&] {
    for (int i = 0; i < list.itemCount(); ++i) list.item(i).setSelected(false);
  });
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(notified, 0);
}

TEST_F(ListViewRows, AnActionThatThrowsStillEndsTheUpdate) {
  // The change made before the throw is kept and still reported, and the exception goes on to the
  // caller.
  EXPECT_THROW(list.batch([&] {
    list.item(0).setSelected(true);
    throw std::runtime_error("stop");
  }),
               std::runtime_error);
  EXPECT_EQ(events.size(), 1u);
  // Would stay silent if the batch above had left an update open.
  list.item(1).setSelected(true);  // single changes notify at once again
  EXPECT_EQ(events.size(), 2u);
}

// The front end hands the user's selection over whole: one changed row is that row's own
// change, several are one action, and rows the flags do not reach keep theirs.
TEST_F(ListViewRows, AHandedOverSelectionNotifiesAsItsChangedRowsCountAsks) {
  // Each case gives the selection before, the flags handed over, the selection expected after and
  // the events. The events depend on how many rows differ between the first two, not on how many
  // flags are set.
  struct Case {
    const char* what;
    std::vector<bool> before, flags, after;
    std::vector<Event> events;
  };
  // In the click case only row 2 differs, so it reports itself as {2, true}. In "one row on,
  // another off" rows 0 and 1 both differ, which makes one action, {-1, false}. In the case with
  // two flags, rows 2 to 4 are left alone and rows 3 and 4 stay selected.
  const std::vector<Case> cases = {
      {"no change", {true, false, false, false, false}, {true, false, false, false, false},
       {true, false, false, false, false}, {}},
      {"one row on (a click)", {true, false, false, false, false},
       {true, false, true, false, false}, {true, false, true, false, false}, {{2, true}}},
      {"one row off (a ctrl-click)", {true, true, true, false, false},
       {true, false, true, false, false}, {true, false, true, false, false}, {{1, false}}},
      {"a range (a shift-click)", {false, true, false, false, false},
       {false, true, true, true, false}, {false, true, true, true, false}, {{-1, false}}},
      {"one row on, another off", {true, false, false, false, false},
       {false, true, false, false, false}, {false, true, false, false, false}, {{-1, false}}},
      {"all (ctrl-A)", {false, false, true, false, false}, std::vector<bool>(5, true),
       std::vector<bool>(5, true), {{-1, false}}},
      {"fewer flags than rows", {false, false, false, true, true}, {true, true},
       {true, true, false, true, true}, {{-1, false}}},
  };
  for (const Case& c : cases) {
    // Sets every row, so nothing is left over from the case before. These single changes raise
    // events of their own, which is why the log is cleared after the loop.
    for (int i = 0; i < list.itemCount(); ++i)
      list.item(i).setSelected(c.before[static_cast<std::size_t>(i)]);
    events.clear();
    list.setSelection(c.flags);
    EXPECT_EQ(selection(), c.after) << c.what;
    EXPECT_EQ(events, c.events) << c.what;
  }
}

TEST_F(ListViewRows, AnErrorInTheNotificationGoesToTheErrorBoxAndTheCallerGoesOn) {
  Application().setTitle(U"Tolvira");
  // The exception must not leave setSelected: if it did, the loop below would stop at row 0. Each
  // row's error is shown on its own, which makes five boxes.
  list.OnSelectItem = [](TComponent*, TListItem*, bool) {
    throw std::runtime_error("Invalid argument to date encode");
  };
  for (int i = 0; i < list.itemCount(); ++i) list.item(i).setSelected(true);
  EXPECT_EQ(selection(), std::vector<bool>(5, true));
  ASSERT_EQ(Application().shownErrors().size(), 5u);
  EXPECT_EQ(Application().shownErrors()[0],
            (BoxRecord{U"Tolvira", U"Invalid argument to date encode", MB_OK}));
}

TEST_F(ListViewRows, ClearingDeletesRowsWithoutNotificationsAndForgetsTheFocus) {
  list.item(1).setSelected(true);
  // The list now holds a pointer to a row that clearItems is about to delete, so clearing has to
  // reset it to null.
  list.setItemFocused(&list.item(1));
  events.clear();
  list.clearItems();
  EXPECT_EQ(list.itemCount(), 0);
  EXPECT_EQ(list.itemFocused(), nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(ListViewRows, ARebuildInsideTheNotificationIsSafe) {
  // The handler deletes the very row whose setSelected is still running. Once it has notified,
  // setSelected must therefore not touch that row again.
  list.OnSelectItem = [this](TComponent*, TListItem*, bool) {
    list.clearItems();
    list.addItem().setCaption(U"new");
  };
  list.item(4).setSelected(true);
  ASSERT_EQ(list.itemCount(), 1);
  EXPECT_FALSE(list.item(0).selected());
}

// Each case runs twice: rows added empty and then filled, and rows added whole.
class ListViewSort : public FreshApplication, public ::testing::WithParamInterface<bool> {
 protected:
  std::vector<Text> captions() const {
    std::vector<Text> c;
    for (int i = 0; i < list.itemCount(); ++i) {
      c.push_back(list.item(i).caption());
      // Checked wherever captions are compared: a row that is moved by sorting must also know its
      // new index.
      EXPECT_EQ(list.item(i).index(), i);
    }
    return c;
  }
  // The parameter picks the way of adding. When the row is filled in steps the caption goes in
  // last, because with sorting on it is the caption that gives the row its place.
  void add(const Text& caption, const Text& sub) {
    if (GetParam()) {
      list.addItem(caption, {sub});
      return;
    }
    TListItem& item = list.addItem();
    item.addSubItem(sub);
    item.setCaption(caption);
  }
  TListView list;
};

TEST_P(ListViewSort, ACaptionPlacesItsRowAmongTheSortedOnes) {
  list.setSortType(TSortType::stText);
  // The rows go m; c m; c m x; c c m x. The second "c" lands behind the first, which the sub-items
  // "2" and "4" show.
  add(U"m", U"1");
  add(U"c", U"2");
  add(U"x", U"3");
  add(U"c", U"4");  // after its equal
  EXPECT_EQ(captions(), (std::vector<Text>{U"c", U"c", U"m", U"x"}));
  EXPECT_EQ(list.item(0).subItems()[0], U"2");
  EXPECT_EQ(list.item(1).subItems()[0], U"4");
}

TEST_P(ListViewSort, InsideAnUpdateRowsAreSortedOnceAtItsEnd) {
  list.setSortType(TSortType::stText);
  int notified = 0;
  list.onChanged = [&] { ++notified; };
  list.BeginUpdate();
  // Captions set inside the update do not move rows: the order stays d, b, a, c until EndUpdate
  // sorts them.
  for (const char32_t* c : {U"d", U"b", U"a", U"c"}) add(c, U"");
  EXPECT_EQ(captions(), (std::vector<Text>{U"d", U"b", U"a", U"c"}));
  list.EndUpdate();
  EXPECT_EQ(captions(), (std::vector<Text>{U"a", U"b", U"c", U"d"}));
  // Four added rows and the sort together make one notification.
  EXPECT_EQ(notified, 1);
}

TEST_P(ListViewSort, WithoutSortTypeRowsStayInTheOrderAdded) {
  for (const char32_t* c : {U"b", U"a"}) add(c, U"");
  EXPECT_EQ(captions(), (std::vector<Text>{U"b", U"a"}));
  list.setSortType(TSortType::stText);  // sorts at once
  EXPECT_EQ(captions(), (std::vector<Text>{U"a", U"b"}));
}

TEST_P(ListViewSort, TheCompareHookDecidesTheOrder) {
  // Gives -1 for the greater caption, which puts it first, so the order is reversed. The hook
  // replaces the list's own comparison of captions.
  list.OnCompare = [](const TListItem& x, const TListItem& y) {
    return x.caption() > y.caption() ? -1 : x.caption() < y.caption() ? 1 : 0;
  };
  list.setSortType(TSortType::stText);
  for (const char32_t* c : {U"a", U"c", U"b"}) add(c, U"");
  EXPECT_EQ(captions(), (std::vector<Text>{U"c", U"b", U"a"}));
}

TEST_P(ListViewSort, RowsAlreadyInOrderKeepTheOrderOfTheirEquals) {
  list.setSortType(TSortType::stText);
  list.BeginUpdate();
  // The captions are equal, so only the sub-items can tell the rows apart. They must come out as 1
  // to 5, which needs a sort that keeps equals in order.
  for (const char32_t* sub : {U"1", U"2", U"3"}) add(U"a", sub);
  add(U"b", U"4");
  add(U"b", U"5");
  list.EndUpdate();
  EXPECT_EQ(captions(), (std::vector<Text>{U"a", U"a", U"a", U"b", U"b"}));
  std::vector<Text> subs;
  for (int i = 0; i < list.itemCount(); ++i) subs.push_back(list.item(i).subItems()[0]);
  EXPECT_EQ(subs, (std::vector<Text>{U"1", U"2", U"3", U"4", U"5"}));
}

TEST_P(ListViewSort, ARowAddedWithAnEmptyCaptionStaysWhereItIsAdded) {
  add(U"b", U"1");
  list.setSortType(TSortType::stText);
  // By text an empty caption would come before "b", yet the row stays at index 1, in both ways of
  // adding.
  add(U"", U"2");
  EXPECT_EQ(captions(), (std::vector<Text>{U"b", U""}));
  EXPECT_EQ(list.item(1).subItems(), (std::vector<Text>{U"2"}));
}

// A row that makes its texts from a letter, as the grid's rows make theirs from their files.
class LetterRow final : public TListItem {
 public:
  LetterRow(TListView& owner, char32_t letter) : TListItem(owner), letter_(letter) {}
  // Made anew on each call from the letter; no caption is stored. The list has to ask through this
  // virtual method when it sorts.
  Text caption() const override { return Text(1, letter_); }
  int subItemCount() const override { return 2; }
  Text subItem(int index) const override { return index == 0 ? Text(2, letter_) : note_; }
  void setSubItem(int index, const Text& v) override {
    // Sub-item 0 follows from the letter and cannot be set. An equal note returns here too, so the
    // list hears only of real changes.
    if (index != 1 || note_ == v) return;
    note_ = v;
    // The row keeps its own texts, so it has to tell the list itself that one has changed.
    subItemChanged();
  }

 private:
  char32_t letter_;
  Text note_;
};

// Runs once, without a parameter, so it must not use add(), which asks for one. captions() does
// not need it.
TEST_F(ListViewSort, ARowOfItsOwnKindIsPlacedByTheTextsItMakes) {
  list.setSortType(TSortType::stText);
  // The letter is set by the constructor, so caption() is ready when the list takes the finished
  // row over and places it.
  for (char32_t c : {U'c', U'a', U'b'}) list.addItem(std::make_unique<LetterRow>(list, c));
  EXPECT_EQ(captions(), (std::vector<Text>{U"a", U"b", U"c"}));
  EXPECT_EQ(list.item(0).subItems(), (std::vector<Text>{U"aa", U""}));
  int notified = 0;
  list.onChanged = [&] { ++notified; };
  list.item(2).setSubItem(1, U"note");
  list.item(2).setSubItem(1, U"note");  // the same text: nothing
  EXPECT_EQ(list.item(2).subItem(1), U"note");
  EXPECT_EQ(notified, 1);
}

// The names match add(): true adds rows whole, false fills them afterwards.
INSTANTIATE_TEST_SUITE_P(BothWaysOfAdding, ListViewSort, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Whole" : "Filled"; });

TEST(ListViewColumns, AutoSizedColumnsShareTheClientWidth) {
  TListView list;
  TListColumn& key = list.addColumn();
  // Not auto-sized, so it keeps its width of 0 and takes no part in the sharing.
  key.setWidth(0);
  for (int i = 1; i <= 6; ++i) {
    TListColumn& c = list.addColumn();
    c.setMinWidth(10);
    c.setAutoSize(true);
  }
  list.setWidth(600);  // client width 596: six parts of 99, the first also takes 2
  EXPECT_EQ(key.width(), 0);
  EXPECT_EQ(list.column(1).width(), 101);
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(list.column(i).width(), 99);
  // The client width of 36 would give 6 to each, below the minimum of 10. The minimum wins, and
  // the columns together are then wider than the list.
  list.setWidth(40);  // too narrow: none below its minimum
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(list.column(i).width(), 10);
}

// Once the front end reports the width that shows the rows (less a vertical scroll bar), the
// columns share that width, and share it again when the bar comes or goes.
TEST(ListViewColumns, TheReportedViewportWidthIsShared) {
  TListView list;
  for (int i = 0; i < 3; ++i) list.addColumn().setAutoSize(true);
  list.setWidth(304);  // client width 300
  EXPECT_EQ(list.column(0).width(), 100);
  int changes = 0;
  list.onChanged = [&changes] { ++changes; };
  // 284 / 3 is 94 with 2 left over, and the first column takes the rest: 96, 94, 94. The new
  // widths are reported as one change.
  list.setViewportWidth(284);  // a scroll bar of 16 came
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list.clientWidth(), 284);
  EXPECT_EQ(list.column(0).width(), 96);
  EXPECT_EQ(list.column(1).width(), 94);
  EXPECT_EQ(list.column(0).width() + list.column(1).width() + list.column(2).width(), 284);
  // The same width again shares nothing out and notifies nobody.
  list.setViewportWidth(284);
  EXPECT_EQ(changes, 1);
  list.setViewportWidth(300);  // and went
  EXPECT_EQ(list.column(2).width(), 100);
}

TEST(ListViewColumns, AHeaderClickNamesItsColumn) {
  TListView list;
  for (int i = 0; i < 3; ++i) list.addColumn();
  std::vector<int> clicked;
  list.OnColumnClick = [&](TComponent*, TListColumn& column) {
    clicked.push_back(column.index());
    // The handler gets the list's own column by reference, so the image set here is still there
    // after the click.
    column.setImageIndex(11);
  };
  list.userColumnClick(2);
  list.userColumnClick(3);  // no such column
  EXPECT_EQ(clicked, (std::vector<int>{2}));
  EXPECT_EQ(list.column(2).imageIndex(), 11);
}

}  // namespace
}  // namespace tolvira
