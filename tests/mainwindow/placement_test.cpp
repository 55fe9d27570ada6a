// Element placement: drops fill positions, clicks empty them, and each shows in the button
// and in the new names.

#include "mainwindow/grid_fixture.h"

namespace tolvira::test {
namespace {

// One selected row is enough to see the new name change. The count of list loads starts at zero
// after the set-up, so the tests count only their own drops and clicks.
class PlacementTest : public GridTest {
 protected:
  PlacementTest() {
    file("a.txt");
    windowOn();
    select({0});
    loadLists = 0;
  }
  Text newName() const { return form->ListView1.item(0).subItems()[kNewNameItem]; }
};

TEST_F(PlacementTest, ADropFillsAnEmptyOrAFilledPosition) {
  TForm0& f = *form;
  place(f.pic_nn, 3);
  EXPECT_EQ(f.get_3.glyph(), f.pic_nn.glyph());
  ASSERT_NE(f.get_3.glyph(), nullptr);
  EXPECT_EQ(f.get_3.caption(), U"");
  EXPECT_EQ(form->positions()[2], U"pic_nn");
  EXPECT_EQ(loadLists, 1);
  EXPECT_EQ(newName(), U"001.txt");

  place(f.pic_name, 3);  // replaces the element that stood there
  EXPECT_EQ(f.get_3.glyph(), f.pic_name.glyph());
  EXPECT_EQ(form->positions()[2], U"pic_name");
  EXPECT_EQ(loadLists, 2);
  EXPECT_EQ(newName(), U"a.txt");
}

TEST_F(PlacementTest, ADropNowhereChangesNothing) {
  TForm0& f = *form;
  for (TControl* over : std::initializer_list<TControl*>{
           nullptr, &f.pic_str, &f.ListView1, &f.TabSheet1, &f.Edit1, &f, &f.SpeedButton3})
    f.pic_nn.finishDrag(over);
  EXPECT_EQ(form->positions(), Positions{});
  EXPECT_EQ(loadLists, 0);
  for (TBitBtn* button : {&f.get_1, &f.get_5, &f.get_9}) {
    EXPECT_EQ(button->glyph(), nullptr);
    EXPECT_EQ(button->caption().size(), 1u);
  }
}

TEST_F(PlacementTest, AClickEmptiesThePosition) {
  TForm0& f = *form;
  place(f.pic_nn, 3);
  f.get_3.userClick();
  EXPECT_EQ(f.get_3.glyph(), nullptr);
  EXPECT_EQ(f.get_3.caption(), U"3");
  EXPECT_EQ(form->positions()[2], U"");
  EXPECT_EQ(loadLists, 2);
  EXPECT_EQ(newName(), U".txt");
  f.get_3.userClick();  // already empty: nothing to see, still a recompute
  EXPECT_EQ(loadLists, 3);
}

TEST_F(PlacementTest, OneElementInTwoPositionsAndPositionsWithGaps) {
  TForm0& f = *form;
  f.ed_str.setText(U"-");
  place(f.pic_str, 1);
  place(f.pic_str, 2);
  EXPECT_EQ(form->positions()[0], U"pic_str");
  EXPECT_EQ(form->positions()[1], U"pic_str");
  EXPECT_EQ(newName(), U"--.txt");
  f.get_1.userClick();
  place(f.pic_nn, 5);
  EXPECT_EQ(newName(), U"-001.txt");  // position 2, then position 5
}

TEST_F(PlacementTest, OnlyPositionButtonsTakeADrop) {
  TForm0& f = *form;
  EXPECT_TRUE(f.get_7.dragOver(f.pic_rnd));
  EXPECT_TRUE(f.get_7.dragOver(f.ListView1));  // whatever is dragged
  EXPECT_FALSE(f.dragOver(f.pic_rnd));
  EXPECT_FALSE(f.pic_name.dragOver(f.pic_rnd));
  EXPECT_FALSE(f.EmptyPic.dragOver(f.pic_rnd));
  EXPECT_EQ(f.EmptyPic.picture(), nullptr);
  // Automatic drag mode lets the mouse start the drag without a call from the form's code.
  for (TBitBtn* element : {&f.pic_name, &f.pic_rnd})
    EXPECT_EQ(element->dragMode(), TDragMode::dmAutomatic);
}

// setPosition, the one way the window writes a position, shows each kind of text in the
// button and runs no recompute of its own.
TEST_F(PlacementTest, SetPositionKeepsTheButtonInStep) {
  TForm0& f = *form;
  struct Case {
    const char32_t* text;
    const char32_t* caption;
    const TBitBtn* glyphOf;  // the button whose glyph it shows; none: no glyph
  };
  const Case cases[] = {
      {U"pic_date", U"", &f.pic_date},
      {U"PIC_DATE", U"", &f.pic_date},  // no element: the caption goes, the glyph stays
      {U"", U"6", nullptr},
      {U"pic_rnd", U"", &f.pic_rnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.text));
    f.setPosition(6, c.text);
    EXPECT_EQ(f.positions()[5], c.text);
    EXPECT_EQ(f.get_6.caption(), c.caption);
    EXPECT_EQ(f.get_6.glyph(), c.glyphOf ? c.glyphOf->glyph() : nullptr);
  }
  EXPECT_EQ(f.get_5.caption(), U"5");
  EXPECT_EQ(loadLists, 0);
}

}  // namespace
}  // namespace tolvira::test
