#pragma once
// The one memory budget for reading a picture. Every reader checks the pixels a file claims
// against it before it allocates anything large: a file of a few bytes can claim a size whose
// pixels would exhaust memory.
//
// While a new picture is read the shown one stays (a refused file leaves it as it is), so the
// program holds at most the shown picture's pixels plus one reading within the budget: two
// budgets and the program itself stay under 700 MiB.

#include <cstdint>

namespace tolvira {

/// Bytes one reading of a picture may take: its RGBA pixels and the reader's own buffers.
/// 50 megapixels of a camera's JPEG and 6000 x 6000 pixels of BMP or GIF fit.
inline constexpr std::int64_t kPictureBudgetBytes = std::int64_t{300} << 20;

/// Bytes of a decoded pixel (RGBA).
inline constexpr std::int64_t kPictureBytesPerPixel = 4;

/// Bytes that reading width x height pixels takes: its RGBA pixels, plus readerBytesPerPixel
/// for each pixel and readerBytes in all of the reader's own. Saturates at INT64_MAX, so any
/// claim, however large, compares as too large.
std::int64_t pictureReadingBytes(std::int64_t width, std::int64_t height,
                                 std::int64_t readerBytesPerPixel = 0,
                                 std::int64_t readerBytes = 0);

/// Raises "Picture too large (%d x %d pixels)" when reading width x height pixels (both >= 0)
/// takes more than kPictureBudgetBytes, counted as pictureReadingBytes counts.
void checkPictureBudget(std::int64_t width, std::int64_t height,
                        std::int64_t readerBytesPerPixel = 0, std::int64_t readerBytes = 0);

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// Pictures that can be drawn at any size (metafiles) are drawn with at most this many pixels:
/// 16 megapixels, a poster of A0 at 96 pixels per inch. More would cost only time.
inline constexpr std::int64_t kMaxDrawnPixels = std::int64_t{1} << 24;
static_assert(kMaxDrawnPixels * kPictureBytesPerPixel <= kPictureBudgetBytes);

/// The size to draw a picture of width x height (both > 0) at: its own when it has at most
/// kMaxDrawnPixels, else the largest size of the same proportions that has, each side at
/// least 1.
PictureSize fitDrawnPicture(double width, double height);

}  // namespace tolvira
