// Choosing the reader by the file's extension, letter case ignored, and the errors of choice.

#include "viewer/picture_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error_message.h"
#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "viewer/jpeg_maker.h"

namespace tolvira {
namespace {

using test::messageOf;

// Leaves no reader registered after a test.
class PictureReaders : public ::testing::Test {
 protected:
  // Registered readers outlive the test that set them, so they are removed here, which also
  // happens when an assertion ends a test early. A null reader takes the registration away.
  ~PictureReaders() override {
    for (const char32_t* ext : {U"gif", U"bmp", U"ico", U"emf", U"wmf", U"png"})
      registerPictureReader(ext, nullptr);
  }
  test::TempFolder folder;
};

// Only the part after the last dot of the file name counts, its letter case is kept, and a dot in
// a folder name, as in b.d, is ignored.
TEST_F(PictureReaders, ExtensionOfTheFileName) {
  EXPECT_EQ(pictureExtension(U"/a/b/photo.JPG"), U"JPG");
  EXPECT_EQ(pictureExtension(U"/a/b/archive.tar.gz"), U"gz");
  EXPECT_EQ(pictureExtension(U"/a/b.d/noext"), U"");
  EXPECT_EQ(pictureExtension(U"/a/trailing."), U"");
}

// A name without an extension still gets the dot in its message, hence "(.)".
TEST_F(PictureReaders, UnknownExtensionsNameTheExtensionAsWritten) {
  const struct {
    const char32_t* path;
    const char* message;
  } cases[] = {
      {U"/x/notes.txt", "Unknown picture file extension (.txt)"},
      {U"/x/NOTES.TXT", "Unknown picture file extension (.TXT)"},
      {U"/x.d/noext", "Unknown picture file extension (.)"},
      {U"/x/p.png", "Unknown picture file extension (.png)"},
      // The core alone reads no GIF, BMP, ICO or metafile.
      {U"/x/p.gif", "Unknown picture file extension (.gif)"},
      {U"/x/p.Wmf", "Unknown picture file extension (.Wmf)"},
  };
  // The extension decides before the file is looked at: these files do not exist.
  for (const auto& c : cases)
    EXPECT_EQ(messageOf([&] { readPicture(c.path); }), c.message) << toUtf8(c.path);
}

// Registered as BMP and asked for as Bmp, the reader must be found and must receive the path
// unchanged. No such file is needed, as the fake reader never opens it.
TEST_F(PictureReaders, RegisteredReaderServesItsExtensionInAnyCase) {
  Text seen;
  registerPictureReader(U"BMP", [&seen](const Text& path) {
    seen = path;
    return namedPicture(U"fake", 3, 2);
  });
  const PictureRef picture = readPicture(U"/x/photo.Bmp");
  EXPECT_EQ(seen, U"/x/photo.Bmp");
  EXPECT_EQ(picture->width, 3);
  // Removal ignores case too: bmp drops what was registered as BMP, and with it the lambda's
  // reference to the local variable seen.
  registerPictureReader(U"bmp", nullptr);
  EXPECT_EQ(messageOf([&] { readPicture(U"/x/photo.bmp"); }),
            "Unknown picture file extension (.bmp)");
}

// Registering another extension raises no error; it simply has no effect, so png stays unknown.
TEST_F(PictureReaders, OnlyTheListedFormatsCanBeRegistered) {
  registerPictureReader(U"png", [](const Text&) { return namedPicture(U"fake", 1, 1); });
  EXPECT_EQ(messageOf([&] { readPicture(U"/x/p.png"); }), "Unknown picture file extension (.png)");
}

TEST_F(PictureReaders, ReaderErrorsPassThrough) {
  // The return type is spelled out because a body that only throws would be deduced as void.
  registerPictureReader(U"gif", [](const Text&) -> PictureRef { throw TolviraError("bad gif"); });
  EXPECT_EQ(messageOf([&] { readPicture(U"/x/p.gif"); }), "bad gif");
}

// JPEG needs no registration, unlike the formats above.
TEST_F(PictureReaders, JpegByEitherExtension) {
  const std::string bytes = test::makeJpeg({5, 4, test::JpegKind::rgb, {9, 9, 9, 0}, false});
  for (const char* name : {"a.jpg", "b.JPEG", "c.Jpg"}) {
    folder.write(name, bytes);
    EXPECT_EQ(readPicture(folder.text(name))->width, 5) << name;
  }
  // The message about opening shows that the extension was accepted and the JPEG reader was
  // reached.
  EXPECT_EQ(messageOf([&] { readPicture(folder.text("gone.jpeg")); }),
            "Cannot open file " + folder.bytes("gone.jpeg"));
}

}  // namespace
}  // namespace tolvira
