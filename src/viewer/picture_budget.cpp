/*
 * Counts the bytes that reading a picture takes and refuses one over the budget; separately, picks
 * the pixel size at which to draw a scalable picture. The count uses saturating 64-bit products
 * and sums, so a huge claimed size ends at the maximum and fails the comparison instead of
 * wrapping to a small number that would pass. The functions keep no state between calls.
 */
#include "viewer/picture_budget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/errors.h"

namespace tolvira {

namespace {

constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max();

// a * b for a, b >= 0, saturating.
std::int64_t times(std::int64_t a, std::int64_t b) {
  // Dividing tests for overflow without causing it; the check for zero keeps the division defined.
  if (a != 0 && b > kSaturated / a) return kSaturated;
  return a * b;
}

std::int64_t plus(std::int64_t a, std::int64_t b) {
  return a > kSaturated - b ? kSaturated : a + b;
}

}  // namespace

std::int64_t pictureReadingBytes(std::int64_t width, std::int64_t height,
                                 std::int64_t readerBytesPerPixel, std::int64_t readerBytes) {
  const std::int64_t pixels = times(width, height);
  return plus(times(pixels, kPictureBytesPerPixel + readerBytesPerPixel), readerBytes);
}

void checkPictureBudget(std::int64_t width, std::int64_t height, std::int64_t readerBytesPerPixel,
                        std::int64_t readerBytes) {
  if (pictureReadingBytes(width, height, readerBytesPerPixel, readerBytes) <= kPictureBudgetBytes)
    return;
  throw TolviraError("Picture too large (" + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels)");
}

PictureSize fitDrawnPicture(double width, double height) {
  const double maxPixels = static_cast<double>(kMaxDrawnPixels);
  // Sides are ints; a side past the pixels could never fit with the other side >= 1.
  const double maxSide = std::min(maxPixels, double(std::numeric_limits<int>::max()));
  double scale = 1;
  // The scale applies to both sides, hence the root: 8192 x 8192 is four times the limit, so scale
  // is 0.5 and the result 4096 x 4096.
  if (width * height > maxPixels) scale = std::sqrt(maxPixels / (width * height));
  auto side = [&](double s) {
    return static_cast<int>(std::clamp(std::floor(s * scale), 1.0, maxSide));
  };
  PictureSize size{side(width), side(height)};
  // Rounding can leave the area a little over: the longer side gives way.
  const auto limit = static_cast<std::int64_t>(maxPixels);
  if (std::int64_t{size.width} * size.height > limit) {
    // Integer division rounds down, so the new product cannot pass the limit.
    if (size.width >= size.height)
      size.width = static_cast<int>(std::max<std::int64_t>(1, limit / size.height));
    else
      size.height = static_cast<int>(std::max<std::int64_t>(1, limit / size.width));
  }
  return size;
}

}  // namespace tolvira
