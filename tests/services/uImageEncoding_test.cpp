#include "services/uImageEncoding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ImageChecks.h"

namespace {

// Smooth gradients with sharp-edged boxes, like a screen; Noise adds detail that costs bytes.
TRgbImage Picture(int width, int height, int noise = 0) {
  TRgbImage image{width, height, {}};
  // The fixed seed makes each call with the same arguments draw the same picture, which lets tests
  // compare separately encoded copies.
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool box = (x / 16 + y / 16) % 3 == 0;
      seed = seed * 1103515245 + 12345;
      // The top byte of the seed is folded into the range -noise to noise: with noise 120 the
      // remainder by 241 is 0 to 240, less 120. One jitter is shared by the three channels of a
      // pixel, and clamp keeps the sums within a byte.
      int jitter = noise ? static_cast<int>(seed >> 24) % (2 * noise + 1) - noise : 0;
      auto clamp = [](int v) { return static_cast<uint8_t>(std::min(255, std::max(0, v))); };
      // The divisor is at least 1, so a picture one pixel wide or high doesn't divide by zero.
      image.Pixels.push_back(clamp((box ? 230 : x * 255 / std::max(1, width - 1)) + jitter));
      image.Pixels.push_back(clamp((box ? 40 : y * 255 / std::max(1, height - 1)) + jitter));
      image.Pixels.push_back(clamp((box ? 90 : 128) + jitter));
    }
  }
  return image;
}

std::string PNG(const TRgbImage& image) {
  std::string bytes;
  EncodePNG(image, bytes);
  return bytes;
}

std::string JPEG(const TRgbImage& image, uint8_t quality) {
  std::string bytes;
  EncodeJPEG(image, quality, bytes);
  return bytes;
}

TEST(ImageEncoding, PngHoldsExactlyThePixelsInValidChunks) {
  // Noisy pixels compress to more than one data chunk.
  for (const TRgbImage& image : {Picture(1, 1), Picture(37, 23), Picture(640, 480, 120)}) {
    SCOPED_TRACE(std::to_string(image.Width) + "x" + std::to_string(image.Height));
    TRgbImage read;
    ASSERT_NO_THROW(read = ReadPNG(PNG(image)));
    EXPECT_EQ(read.Width, image.Width);
    EXPECT_EQ(read.Height, image.Height);
    EXPECT_TRUE(read.Pixels == image.Pixels);
  }
}

TEST(ImageEncoding, PicturesAreAppendedToWhatTheStreamHolds) {
  TRgbImage image = Picture(20, 10);
  std::string stream = "head";
  EncodePNG(image, stream);
  ASSERT_EQ(stream.substr(0, 4), "head");
  EXPECT_EQ(ReadPNG(stream.substr(4)).Pixels, image.Pixels);
  size_t end = stream.size();
  EncodeJPEG(image, 80, stream);
  // Comparing the whole prefix shows that the JPEG encoder left the earlier bytes alone and that
  // encoding the same picture twice gives the same PNG.
  EXPECT_EQ(stream.substr(0, end), std::string("head") + PNG(image));
  EXPECT_EQ(ReadJPEGFrame(stream.substr(end)).Width, 20);
}

TEST(ImageEncoding, JpegFrameHasThePicturesSizeAndDecodesCloseToIt) {
  for (const auto& [width, height] : {std::pair{1, 1}, {17, 9}, {640, 480}, {1280, 800}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    TRgbImage image = Picture(width, height);
    std::string bytes = JPEG(image, 100);
    TJpegFrame frame = ReadJPEGFrame(bytes);
    EXPECT_EQ(frame.Width, width);
    EXPECT_EQ(frame.Height, height);
    EXPECT_EQ(frame.Components, 3);
    TRgbImage decoded = DecodeJPEG(bytes);
    if (width > 16) {
      EXPECT_LT(LargestDifference(decoded, image), 64);  // edges of the boxes ring a little
    }
  }
}

TEST(ImageEncoding, LowerJpegQualityGivesASmallerFile) {
  TRgbImage image = Picture(320, 200, 30);
  size_t previous = 0;
  for (uint8_t quality : {1, 20, 50, 80, 100}) {
    size_t size = JPEG(image, quality).size();
    EXPECT_GT(size, previous) << int(quality);
    previous = size;
  }
  // Quality is limited to 1 to 100, so 0 acts as 1 and 255 as 100.
  EXPECT_EQ(JPEG(image, 0), JPEG(image, 1));
  EXPECT_EQ(JPEG(image, 255), JPEG(image, 100));
}

TEST(ImageEncoding, PicturesOfNoSizeOrWithTheWrongNumberOfBytesAreRefused) {
  TRgbImage wrongBytes = Picture(4, 4);
  wrongBytes.Pixels.pop_back();
  const TRgbImage cases[] = {
      {0, 5, {}},  {5, 0, {}},
      {-1, 5, {}}, {65536, 1, std::vector<uint8_t>(65536 * 3)},
      wrongBytes,  {2, 2, std::vector<uint8_t>(13)},
  };
  for (const TRgbImage& image : cases) {
    std::string stream = "kept";
    EXPECT_THROW(EncodePNG(image, stream), EImageEncoding) << image.Width << "x" << image.Height;
    EXPECT_THROW(EncodeJPEG(image, 50, stream), EImageEncoding) << image.Width << "x" << image.Height;
    EXPECT_EQ(stream, "kept");
  }
}

}  // namespace
