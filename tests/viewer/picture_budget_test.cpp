// The picture budget: what a reading takes, the refusal of claims past it, and the bounded size
// of pictures that can be drawn at any size.

#include "viewer/picture_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/errors.h"

namespace tolvira {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kBudgetPixels = kPictureBudgetBytes / kPictureBytesPerPixel;

TEST(PictureBudget, ReadingBytesSaturate) {
  EXPECT_EQ(pictureReadingBytes(3, 2), 24);
  EXPECT_EQ(pictureReadingBytes(3, 2, 1, 100), 130);
  EXPECT_EQ(pictureReadingBytes(0, 1 << 30), 0);
  EXPECT_EQ(pictureReadingBytes(kMax, kMax), kMax);
  EXPECT_EQ(pictureReadingBytes(std::int64_t{1} << 31, std::int64_t{1} << 31), kMax);
  EXPECT_EQ(pictureReadingBytes(1, 1, 0, kMax), kMax);
}

TEST(PictureBudget, ClaimsPastTheBudgetAreRefused) {
  const struct {
    std::int64_t width, height, perPixel, extra;
    bool fits;
  } cases[] = {
      {0, 0, 0, 0, true},
      {kBudgetPixels, 1, 0, 0, true},
      {kBudgetPixels + 1, 1, 0, 0, false},
      {kBudgetPixels, 1, 0, 1, false},
      {8192, 6144, 0, 0, true},  // 50 megapixels of a camera
      {6000, 6000, 4, 0, true},  // a BMP or GIF with the reader's own copy
      {16384, 16384, 0, 0, false},
      {65535, 65535, 0, 0, false},
      {kMax, kMax, 0, 0, false},
  };
  for (const auto& c : cases) {
    if (c.fits)
      EXPECT_NO_THROW(checkPictureBudget(c.width, c.height, c.perPixel, c.extra)) << c.width;
    else
      EXPECT_THROW(checkPictureBudget(c.width, c.height, c.perPixel, c.extra), TolviraError)
          << c.width;
  }
  try {
    checkPictureBudget(16384, 16384);
    FAIL();
  } catch (const TolviraError& e) {
    EXPECT_STREQ(e.what(), "Picture too large (16384 x 16384 pixels)");
  }
}

TEST(PictureBudget, DrawnSizeKeepsProportionsWithinItsBound) {
  const struct {
    double width, height;
  } cases[] = {
      {96, 48},
      {4096, 4096},
      {16384, 16384},
      {1e9, 1},
      {1, 1e9},
      {1e12, 1e12},
      {40000, 30000},
      {3, 1e8},
      {kMaxDrawnPixels, 1},
      {kMaxDrawnPixels + 1, 1},
  };
  for (const auto& c : cases) {
    const PictureSize size = fitDrawnPicture(c.width, c.height);
    EXPECT_GE(size.width, 1);
    EXPECT_GE(size.height, 1);
    EXPECT_LE(std::int64_t{size.width} * size.height, kMaxDrawnPixels) << c.width;
    EXPECT_NO_THROW(checkPictureBudget(size.width, size.height)) << c.width;
    if (c.width * c.height <= kMaxDrawnPixels) {
      EXPECT_EQ(size.width, c.width);
      EXPECT_EQ(size.height, c.height);
    } else if (size.width > 100 && size.height > 100) {
      // Both sides shrink alike, and nearly all the pixels allowed are used.
      EXPECT_NEAR(double(size.width) / size.height, c.width / c.height, 0.01);
      EXPECT_GT(std::int64_t{size.width} * size.height, kMaxDrawnPixels * 0.99);
    }
  }
}

}  // namespace
}  // namespace tolvira
