// Small pictures from PNG bytes (the flags of the Language menu): bytes in, pixels out, on every
// platform and any thread.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// A picture of Width × Height pixels, four bytes each (red, green, blue, alpha), row by row from
// the top.
struct TRgbaImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;
};

// The picture of a PNG file's bytes; false, with the picture left empty, when the bytes are not a
// PNG picture that can be read or either side is longer than 1024 pixels.
bool DecodePNG(std::string_view bytes, TRgbaImage& image);
