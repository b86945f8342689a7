/*
 * Encodes small generated pictures with EncodePNG and checks that DecodePNG gives the same colours
 * back with alpha 255 added, and that it refuses broken or oversized input and leaves the picture
 * empty.
 */
#include "services/uImageDecoding.h"

#include <gtest/gtest.h>

#include <string>

#include "services/uImageEncoding.h"

namespace {

std::string Png(int32_t width, int32_t height) {
  TRgbImage image{width, height, {}};
  // Each pixel gets its own colour, so swapped pixels or channels show up; in the 3 by 2 picture
  // red runs 0, 40 up to 200.
  for (int32_t i = 0; i < width * height; ++i)
    image.Pixels.insert(image.Pixels.end(), {uint8_t(i * 40), uint8_t(255 - i), uint8_t(i % 7 * 30)});
  std::string stream;
  EncodePNG(image, stream);
  return stream;
}

TEST(ImageDecoding, ReadsAPictureWithItsPixelsOpaque) {
  TRgbaImage image;
  ASSERT_TRUE(DecodePNG(Png(3, 2), image));
  EXPECT_EQ(image.Width, 3);
  EXPECT_EQ(image.Height, 2);
  ASSERT_EQ(image.Pixels.size(), 24u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(image.Pixels[i * 4], uint8_t(i * 40));
    EXPECT_EQ(image.Pixels[i * 4 + 1], uint8_t(255 - i));
    EXPECT_EQ(image.Pixels[i * 4 + 2], uint8_t(i % 7 * 30));
    EXPECT_EQ(image.Pixels[i * 4 + 3], 255);
  }
}

TEST(ImageDecoding, RefusesWhatIsNotASmallPngPicture) {
  std::string png = Png(4, 4);
  const std::string cases[] = {"", "not a picture", png.substr(0, png.size() / 2), png.substr(0, 8), Png(1025, 1)};
  for (const std::string& bytes : cases) {
    // The picture starts filled, so the checks prove that a failed call clears it.
    TRgbaImage image{1, 1, {0, 0, 0, 0}};
    EXPECT_FALSE(DecodePNG(bytes, image)) << bytes.size();
    EXPECT_EQ(image.Width, 0);
    EXPECT_TRUE(image.Pixels.empty());
  }
}

}  // namespace
