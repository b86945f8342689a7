// Reading back the pictures the program writes: a PNG file checked chunk by chunk (each CRC, the
// header, the inflated rows), the frame header of a JPEG file, and a JPEG decoded to its pixels.
// Each raises std::runtime_error with what is wrong.
#pragma once
#include <cstdint>
#include <string>

#include "services/uImageEncoding.h"

// Only what our encoder writes is accepted: 8-bit RGB, not interlaced, every row unfiltered.
TRgbImage ReadPNG(const std::string& bytes);

struct TJpegFrame {
  int Width = 0, Height = 0, Components = 0;
};
// The sizes in the baseline frame header (SOF0), found by walking the markers.
TJpegFrame ReadJPEGFrame(const std::string& bytes);
// The decoded pixels, by an independent decoder.
TRgbImage DecodeJPEG(const std::string& bytes);

// The largest difference of one colour value between two pictures of the same size.
int LargestDifference(const TRgbImage& a, const TRgbImage& b);
