// The JPEG reader on pictures made with libjpeg's compressor, and on damaged files.

#include "viewer/jpeg_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>

#include "platform/error_message.h"
#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "viewer/jpeg_maker.h"

namespace tolvira {
namespace {

using test::JpegKind;
using test::JpegSpec;
using test::makeJpeg;
using test::messageOf;
using ::testing::StartsWith;

// GoogleTest builds a new fixture, and so a new folder object, for each test. failure() goes
// through a file because readJpeg takes a path.
class JpegReader : public ::testing::Test {
 protected:
  // The same for a file made of bytes.
  std::string failure(const std::string& bytes) {
    folder.write("x.jpg", bytes);
    return messageOf([&] { readJpeg(folder.text("x.jpg")); });
  }
  test::TempFolder folder;
};

struct ColourCase {
  const char* name;
  JpegSpec spec;
  std::array<int, 3> rgb;  // expected, within the loss of compression
};
// GoogleTest finds this by argument-dependent lookup, so a failing case prints its name instead of
// raw bytes.
void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class JpegColours : public JpegReader, public ::testing::WithParamInterface<ColourCase> {};

// Plain CMYK (0, 100, 200, 50) is R = 255 * 205 / 255, G = 155 * 205 / 255, B = 55 * 205 / 255.
constexpr std::array<std::uint8_t, 4> kPlainCmyk{0, 100, 200, 50};
// Each channel is 255 minus its value in kPlainCmyk, as in 255 - 100 = 155, so both arrays must
// read as the same colour.
constexpr std::array<std::uint8_t, 4> kAdobeCmyk{255, 155, 55, 205};

const ColourCase kColourCases[] = {
    {"rgb", {13, 9, JpegKind::rgb, {200, 60, 20, 0}, false}, {200, 60, 20}},
    {"progressive", {13, 9, JpegKind::rgb, {200, 60, 20, 0}, true}, {200, 60, 20}},
    {"gray", {10, 20, JpegKind::gray, {90, 0, 0, 0}, false}, {90, 90, 90}},
    {"progressive_gray", {10, 20, JpegKind::gray, {90, 0, 0, 0}, true}, {90, 90, 90}},
    {"cmyk", {16, 16, JpegKind::cmyk, kPlainCmyk, false}, {205, 125, 44}},
    {"cmyk_adobe", {16, 16, JpegKind::cmykAdobe, kAdobeCmyk, false}, {205, 125, 44}},
    {"ycck_adobe", {16, 16, JpegKind::ycckAdobe, kAdobeCmyk, false}, {205, 125, 44}},
    {"progressive_ycck", {16, 16, JpegKind::ycckAdobe, kAdobeCmyk, true}, {205, 125, 44}},
};

TEST_P(JpegColours, ReadsToRgba) {
  const ColourCase& c = GetParam();
  folder.write("p.jpg", makeJpeg(c.spec));
  const PictureRef picture = readJpeg(folder.text("p.jpg"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, c.spec.width);
  EXPECT_EQ(picture->height, c.spec.height);
  // An assertion, since the indexing below would run past a shorter buffer.
  ASSERT_EQ(picture->rgba.size(), std::size_t(c.spec.width * c.spec.height * 4));
  // Byte offset of the centre pixel, at 4 bytes a pixel in unpadded rows: for 13 x 9 it is (4 * 13
  // + 6) * 4 = 232.
  const std::size_t middle = (std::size_t(c.spec.height / 2) * c.spec.width + c.spec.width / 2) * 4;
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(picture->rgba[middle + i], c.rgb[i], 6) << "channel " << i;
  EXPECT_EQ(picture->rgba[middle + 3], 255);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, JpegColours, ::testing::ValuesIn(kColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JpegReader, TruncatedFileIsDamaged) {
  const std::string whole = makeJpeg({64, 64, JpegKind::rgb, {1, 2, 3, 0}, false});
  // libjpeg by itself only warns when the data runs out and fills in the rest; the reader has to
  // turn that into an error.
  EXPECT_EQ(failure(whole.substr(0, whole.size() / 2)), "Premature end of JPEG file");
  EXPECT_NE(failure(whole.substr(0, 30)), "");
  EXPECT_EQ(failure(""), "Empty input file");
}

TEST_F(JpegReader, GarbageIsDamaged) {
  // FF D8 is the start-of-image marker, which carries the noise past the signature check and into
  // the marker parser.
  std::string garbage = "\xFF\xD8";
  std::srand(7);
  for (int i = 0; i < 4000; ++i) garbage += static_cast<char>(std::rand() & 0xFF);
  EXPECT_NE(failure(garbage), "");
  // A valid start, then noise in place of the compressed data.
  std::string noisy = makeJpeg({64, 64, JpegKind::rgb, {1, 2, 3, 0}, true});
  // The cast keeps the low byte, so this is a ramp of 0 to 255 repeated. FF is followed by 00,
  // which JPEG reads as data, not as a marker.
  for (std::size_t i = noisy.size() / 2; i < noisy.size(); ++i) noisy[i] = static_cast<char>(i);
  failure(noisy);  // any outcome but a crash
}

TEST_F(JpegReader, TextFileNamedJpg) {
  // Only the start is compared because libjpeg appends the first two bytes it found.
  EXPECT_THAT(failure("just some text\n"), StartsWith("Not a JPEG file"));
}

TEST_F(JpegReader, MissingFileOrFolderCannotBeOpened) {
  EXPECT_EQ(messageOf([&] { readJpeg(folder.text("gone.jpg")); }),
            "Cannot open file " + folder.bytes("gone.jpg"));
  // On POSIX systems fopen can succeed on a folder and only reading fails, yet the message must be
  // the same as for a missing file.
  folder.makeFolder("folder.jpg");
  EXPECT_EQ(messageOf([&] { readJpeg(folder.text("folder.jpg")); }),
            "Cannot open file " + folder.bytes("folder.jpg"));
}

// Headers that claim more than the budget: refused before any pixel memory is taken. A
// progressive file also keeps every coefficient, so it is refused at fewer pixels.
TEST_F(JpegReader, HugeClaimsAreRefused) {
  // 65500 is the longest side libjpeg accepts, so its own limit does not answer first. The
  // progressive 8192 x 6144 is refused here, while FiftyMegapixelsShow reads that size as
  // baseline.
  const struct {
    bool progressive;
    int width, height;
  } cases[] = {
      {true, 20000, 20000},  {true, 16384, 16384}, {false, 16384, 16384},
      {false, 65500, 65500}, {true, 8192, 6144},   {false, 65500, 1300},
  };
  for (const auto& c : cases) {
    const std::string message = "Picture too large (" + std::to_string(c.width) + " x " +
                                std::to_string(c.height) + " pixels)";
    EXPECT_EQ(failure(test::makeClaimingJpeg(c.progressive, c.width, c.height)), message)
        << c.progressive << " " << c.width;
  }
}

// A current camera's picture, 50 megapixels, shows.
TEST_F(JpegReader, FiftyMegapixelsShow) {
  folder.write("big.jpg", makeJpeg({8192, 6144, JpegKind::rgb, {40, 80, 120, 0}, false}));
  const PictureRef picture = readJpeg(folder.text("big.jpg"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 8192);
  EXPECT_EQ(picture->height, 6144);
  // The last pixel shows that decoding reached the bottom right corner.
  const std::size_t last = picture->rgba.size() - 4;
  EXPECT_NEAR(picture->rgba[last], 40, 6);
  EXPECT_NEAR(picture->rgba[last + 2], 120, 6);
}

}  // namespace
}  // namespace tolvira
