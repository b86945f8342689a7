// Pictures into PNG and JPEG bytes: pixels in, bytes out, on every platform and any thread.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "lib/SysUtils.h"

// A picture of Width × Height pixels, three bytes each (red, green, blue), row by row from the top.
struct TRgbImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;
};

class EImageEncoding : public Exception {
public:
  using Exception::Exception;
};

// One PNG image (8-bit RGB, not interlaced), appended to Stream. Raises EImageEncoding for an
// empty picture, one whose pixels do not match its size, or a failure of the compressor.
void EncodePNG(const TRgbImage& image, std::string& stream);
// One baseline JPEG image of that quality, appended to Stream. Quality counts from 1 (smallest
// file) to 100 (best picture); 0 is taken as 1. Raises EImageEncoding as EncodePNG does.
void EncodeJPEG(const TRgbImage& image, uint8_t quality, std::string& stream);
