/*
 * Saves a generated picture as a JPEG file and checks the two outcomes: a complete file under the
 * final name, or an exception with nothing left in the folder.
 */
#include "services/uScreenCapture.h"

#include <gtest/gtest.h>

#include "lib/Files.h"
#include "support/ImageChecks.h"
#include "support/TempFolder.h"

namespace {

// Bands eight pixels wide alternate along each row: columns 0 to 7 get (20, 235, 128), columns 8
// to 15 get (240, 15, 128).
TRgbImage Stripes() {
  TRgbImage image{64, 48, {}};
  for (int i = 0; i < 64 * 48; ++i) {
    uint8_t value = (i % 64) / 8 % 2 ? 240 : 20;
    image.Pixels.insert(image.Pixels.end(), {value, static_cast<uint8_t>(255 - value), 128});
  }
  return image;
}

TEST(ScreenshotFile, JpegFileIsCreatedOrReplacedWhole) {
  TTempFolder folder;
  const std::string name = folder / "shot.jpg";
  // The older file makes the save take the replacing path; its text could not be decoded as a JPEG
  // afterwards.
  WriteFileAtomically(name, "an older file");
  SaveImageToFileJPEG(Stripes(), name, 80);
  std::string bytes = ReadFileToString(name);
  EXPECT_EQ(ReadJPEGFrame(bytes).Width, 64);
  EXPECT_EQ(DecodeJPEG(bytes).Height, 48);
  EXPECT_EQ(FindFileNames(folder.Path(), "*"), std::vector<std::string>{"shot.jpg"});  // no temporary file left
}

TEST(ScreenshotFile, FileInAMissingFolderFailsAndLeavesNothing) {
  TTempFolder folder;
  const std::string name = folder / "missing/shot.jpg";
  EXPECT_THROW(SaveImageToFileJPEG(Stripes(), name, 80), EFileError);
  EXPECT_FALSE(FileExists(name));
  EXPECT_TRUE(FindFileNames(folder.Path(), "*").empty());
}

}  // namespace
