// The viewer window: its design, showing a picture, the zoom buttons and the end of the mode.

#include "viewer/form2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "vcl/control_rect.h"
#include "viewer/jpeg_maker.h"

namespace tolvira {
namespace {

using test::Rect;
using test::rectOf;

// Lets a test compare width and height in one step.
struct Size {
  int width, height;
  bool operator==(const Size&) const = default;
};
Size sizeOf(const TControl& c) { return {c.width(), c.height()}; }

TEST(Form2Design, ControlsAndPlaces) {
  TForm2 form;
  EXPECT_EQ(form.name(), U"Form2");
  EXPECT_EQ(form.caption(), U"Tolvira Viewer");
  EXPECT_EQ(form.formStyle(), TFormStyle::fsStayOnTop);
  EXPECT_FALSE(form.visible());
  // The whole window. Less a frame of 8 x 29 it leaves the client area of 260 x 277 that the
  // docked controls below share.
  EXPECT_EQ(rectOf(form), (Rect{190, 177, 268, 306}));

  const std::vector<TComponent*> fields = {&form.ScrollBox1, &form.Label1,  &form.Panel1,
                                           &form.Image1,     &form.BitBtn1, &form.BitBtn2,
                                           &form.BitBtn3};
  // Compares addresses, so both the set of components and their order must match. The buttons
  // belong to the form here although their parent is Panel1.
  EXPECT_EQ(form.components(), fields);
  const char32_t* names[] = {U"ScrollBox1", U"Label1",  U"Panel1", U"Image1",
                             U"BitBtn1",    U"BitBtn2", U"BitBtn3"};
  for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->name(), names[i]);

  // The client area is 260 x 277 with the frame the front end has not yet measured.
  EXPECT_EQ(rectOf(form.Panel1), (Rect{0, 0, 260, 25}));
  EXPECT_EQ(rectOf(form.Label1), (Rect{0, 264, 260, 13}));
  // Takes what the panel and the label leave: 277 - 25 - 13 = 239 high.
  EXPECT_EQ(rectOf(form.ScrollBox1), (Rect{0, 25, 260, 239}));
  EXPECT_EQ(form.Label1.caption(), U"");
  EXPECT_EQ(form.Image1.parent(), &form.ScrollBox1);
  EXPECT_EQ(rectOf(form.Image1), (Rect{0, 0, 153, 193}));
  EXPECT_TRUE(form.Image1.autoSize());
  EXPECT_FALSE(form.Image1.stretch());

  int left = 0;
  for (TBitBtn* b : {&form.BitBtn1, &form.BitBtn2, &form.BitBtn3}) {
    EXPECT_EQ(b->parent(), &form.Panel1);
    EXPECT_EQ(rectOf(*b), (Rect{left, 0, 25, 25}));
    ASSERT_TRUE(b->glyph());
    EXPECT_EQ(b->glyph()->name, b->name());
    // The buttons are 25 wide but 24 apart, so each covers the edge of its neighbour by one pixel.
    left += 24;
  }
}

TEST(Form2Design, TheDockedControlsFollowTheWindow) {
  TForm2 form;
  // The client area becomes 392 x 471, so the label sits at 471 - 13 = 458 and the scroll box is
  // 471 - 25 - 13 = 433 high.
  form.requestSize(400, 500);
  EXPECT_EQ(rectOf(form.Panel1), (Rect{0, 0, 392, 25}));
  EXPECT_EQ(rectOf(form.Label1), (Rect{0, 458, 392, 13}));
  EXPECT_EQ(rectOf(form.ScrollBox1), (Rect{0, 25, 392, 433}));
}

class Form2 : public ::testing::Test {
 protected:
  // The form counts its zoom steps through this pointer, so tests can read the step and also set
  // it from outside.
  Form2() { form.viewStep = &step; }
  // A JPEG of the given size in the test folder; its path.
  Text picture(const std::string& name, int width, int height) {
    // Writes the file afresh on each call. The fourth fill value is not used for an RGB picture.
    folder.write(name, test::makeJpeg({width, height, test::JpegKind::rgb, {50, 100, 150, 0}}));
    return folder.text(name);
  }
  void zoomIn() { form.BitBtn1.userClick(); }
  void natural() { form.BitBtn2.userClick(); }
  void zoomOut() { form.BitBtn3.userClick(); }
  Size imageSize() const { return sizeOf(form.Image1); }
  void expectNatural() const {
    EXPECT_TRUE(form.Image1.autoSize());
    EXPECT_FALSE(form.Image1.stretch());
  }
  void expectStretched() const {
    EXPECT_FALSE(form.Image1.autoSize());
    EXPECT_TRUE(form.Image1.stretch());
  }

  test::TempFolder folder;
  TForm2 form;
  std::int32_t step = 0;
};

TEST_F(Form2, ShowsAPictureAtItsNaturalSize) {
  const Text path = picture("photo.jpg", 100, 60);
  form.showPicture(path);
  EXPECT_EQ(form.caption(), U"Tolvira Show");
  EXPECT_EQ(form.Label1.caption(), path);
  ASSERT_TRUE(form.Image1.picture());
  EXPECT_EQ(imageSize(), (Size{100, 60}));
  expectNatural();
}

TEST_F(Form2, ZoomInTwiceThenANewPictureAtThreeTimes) {
  form.showPicture(picture("a.jpg", 100, 60));
  zoomIn();
  EXPECT_EQ(imageSize(), (Size{150, 90}));
  expectStretched();
  // Each click multiplies the size now shown by 1.5: 100 x 60, 150 x 90, 225 x 135.
  zoomIn();
  EXPECT_EQ(imageSize(), (Size{225, 135}));
  EXPECT_EQ(step, 2);

  // A new picture takes its size from the step, not from repeated clicks: step 2 shows it at 2 x
  // 1.5 = 3 times, where two clicks give 2.25 times.
  form.showPicture(picture("b.jpg", 40, 30));
  EXPECT_EQ(imageSize(), (Size{120, 90}));
  expectStretched();

  // Also sets the step back to 0, so the next picture opens at its natural size.
  natural();
  EXPECT_EQ(imageSize(), (Size{40, 30}));
  expectNatural();
  EXPECT_EQ(step, 0);
  form.showPicture(picture("a.jpg", 100, 60));
  EXPECT_EQ(imageSize(), (Size{100, 60}));
  expectNatural();
}

TEST_F(Form2, ZoomSteps) {
  form.showPicture(picture("square.jpg", 100, 100));
  zoomOut();
  EXPECT_EQ(imageSize(), (Size{67, 67}));
  // Works on the rounded size shown: 100 / 1.5 gives 67, and 67 / 1.5 gives 45. Dividing the
  // natural 100 by 2.25 would give 44.
  zoomOut();
  EXPECT_EQ(imageSize(), (Size{45, 45}));
  EXPECT_EQ(step, -2);
  // Step -2 shows a new picture at a third: 100 x 60 becomes 33 x 20.
  form.showPicture(picture("wide.jpg", 100, 60));
  EXPECT_EQ(imageSize(), (Size{33, 20}));
  expectStretched();

  form.showPicture(picture("design.jpg", 153, 193));
  natural();
  // 153 x 1.5 = 229.5 and 193 x 1.5 = 289.5, shown as 230 x 290.
  zoomIn();
  EXPECT_EQ(imageSize(), (Size{230, 290}));
}

TEST_F(Form2, StepKeptWhereTheMainWindowHoldsIt) {
  // Set without a click: the form reads the step when it shows a picture, here at 1.5 times.
  step = 1;
  form.showPicture(picture("a.jpg", 10, 10));
  EXPECT_EQ(imageSize(), (Size{15, 15}));
  // A window without a main window keeps a step of its own.
  TForm2 alone;
  // No picture is loaded, yet the click counts. It lands in this window's own counter, which
  // viewStep points to from the start.
  alone.BitBtn3.userClick();
  EXPECT_EQ(*alone.viewStep, -1);
  EXPECT_EQ(step, 1);
}

TEST_F(Form2, ZoomIsBounded) {
  form.showPicture(picture("a.jpg", 300, 20));
  for (int i = 0; i < 60; ++i) zoomIn();
  // Each side stops at the limit by itself, so the 300 x 20 picture ends up square. The step goes
  // on counting past that point.
  EXPECT_EQ(imageSize(), (Size{32768, 32768}));
  EXPECT_EQ(step, 60);
}

TEST_F(Form2, AFailedLoadKeepsPictureCaptionAndPath) {
  // This file was never written, but the error listed for it below is about its extension: that is
  // checked before the file is opened.
  EXPECT_THROW(form.showPicture(folder.text("notes.txt")), TolviraError);
  EXPECT_EQ(form.caption(), U"Tolvira Viewer");
  EXPECT_EQ(form.Label1.caption(), U"");

  const Text good = picture("good.jpg", 20, 10);
  form.showPicture(good);
  // Zoomed to 30 x 15, so that a failed load that reset the size would be noticed.
  zoomIn();
  const PictureRef shown = form.Image1.picture();
  folder.write("bad.jpg", "not a picture");
  // A small file whose header claims a huge size, so the size limit is tested without a huge
  // picture.
  folder.write("huge.jpg", test::makeClaimingJpeg(true, 16384, 16384));
  const struct {
    Text path;
    std::string message;
  } failures[] = {
      {folder.text("notes.txt"), "Unknown picture file extension (.txt)"},
      {folder.text("gone.jpg"), "Cannot open file " + folder.bytes("gone.jpg")},
      {folder.text("bad.jpg"), "Not a JPEG file: starts with 0x6e 0x6f"},
      {folder.text("huge.jpg"), "Picture too large (16384 x 16384 pixels)"},
  };
  for (const auto& f : failures) {
    try {
      form.showPicture(f.path);
      // ADD_FAILURE lets the loop go on to the remaining cases; FAIL would leave the test.
      ADD_FAILURE() << "no error for " << toUtf8(f.path);
    } catch (const TolviraError& e) {
      EXPECT_EQ(std::string(e.what()), f.message);
    }
    EXPECT_EQ(form.Image1.picture(), shown);
    EXPECT_EQ(form.Label1.caption(), good);
    EXPECT_EQ(form.caption(), U"Tolvira Show");
    EXPECT_EQ(imageSize(), (Size{30, 15}));
  }
}

TEST_F(Form2, HidingRunsTheEndOfTheMode) {
  int ended = 0;
  form.onHidden = [&ended] { ++ended; };
  form.Show();
  EXPECT_EQ(ended, 0);
  // Close reports true but only hides the form, which can be shown again below.
  EXPECT_TRUE(form.Close());  // the close box hides the window
  EXPECT_EQ(ended, 1);
  // Only the change from visible to hidden ends the mode, so this call does not count.
  form.Hide();  // already hidden
  EXPECT_EQ(ended, 1);
  form.Show();
  form.Hide();
  EXPECT_EQ(ended, 2);
}

TEST_F(Form2, AHiddenViewerKeepsItsPicture) {
  const Text path = picture("a.jpg", 12, 8);
  form.Show();
  form.showPicture(path);
  form.Hide();
  form.Show();
  EXPECT_EQ(form.Label1.caption(), path);
  EXPECT_EQ(form.caption(), U"Tolvira Show");
  EXPECT_EQ(imageSize(), (Size{12, 8}));
}

}  // namespace
}  // namespace tolvira
