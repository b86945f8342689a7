#include "services/uImageDecoding.h"

#include <climits>
#include <cstring>

// The PNG decoder is compiled here with its functions private to this file (the test support has
// the full decoder of its own); it reads from memory only.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 1024
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

bool DecodePNG(std::string_view bytes, TRgbaImage& image) {
  image = TRgbaImage();
  if (bytes.empty() || bytes.size() > INT_MAX) return false;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) return false;
  image.Width = width;
  image.Height = height;
  image.Pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  stbi_image_free(pixels);
  return true;
}
