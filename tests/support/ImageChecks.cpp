/*
 * Takes encoded pictures apart so that tests can check both their format and their pixels. ReadPNG
 * is a deliberately narrow reader: it accepts just one plain layout and throws at the first
 * departure from it. For JPEG, ReadJPEGFrame walks the segments for the frame's size without
 * decoding, while DecodeJPEG leaves the pixels to stb_image. LargestDifference then compares two
 * decoded pictures, which suits lossy output. Failures are reported as std::runtime_error.
 */
#include "support/ImageChecks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

// Most significant byte first: 00 00 01 02 gives 258. Throws when fewer than four bytes are left.
uint32_t BigEndian32(const std::string& bytes, size_t at) {
  if (at + 4 > bytes.size()) throw std::runtime_error("cut short at " + std::to_string(at));
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

uint8_t ByteAt(const std::string& bytes, size_t at) {
  if (at >= bytes.size()) throw std::runtime_error("cut short at " + std::to_string(at));
  return static_cast<uint8_t>(bytes[at]);
}

}  // namespace

TRgbImage ReadPNG(const std::string& bytes) {
  if (bytes.compare(0, 8, std::string("\x89PNG\r\n\x1A\n", 8)) != 0) throw std::runtime_error("no PNG signature");
  TRgbImage image;
  std::string data;
  bool header = false, end = false;
  size_t at = 8;
  while (!end) {
    uint32_t length = BigEndian32(bytes, at);
    // The 12 bytes around the body are the length, the type and the CRC, four each.
    if (at + 12 + length > bytes.size()) throw std::runtime_error("chunk beyond the end");
    std::string type = bytes.substr(at + 4, 4);
    const std::string body = bytes.substr(at + 8, length);
    // The CRC covers type and body but not the length field, hence the start at + 4 and the size
    // length + 4.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4);
    if (crc != BigEndian32(bytes, at + 8 + length)) throw std::runtime_error("bad CRC of " + type);
    if (!header && type != "IHDR") throw std::runtime_error("first chunk is " + type);
    if (type == "IHDR") {
      if (length != 13) throw std::runtime_error("IHDR of " + std::to_string(length) + " bytes");
      image.Width = static_cast<int32_t>(BigEndian32(body, 0));
      image.Height = static_cast<int32_t>(BigEndian32(body, 4));
      // Bit depth 8, colour type 2, then compression, filter and interlace 0. The explicit count 5
      // keeps the zero bytes in the string.
      if (body.substr(8) != std::string("\x08\x02\x00\x00\x00", 5)) throw std::runtime_error("not 8-bit RGB");
      header = true;
    } else if (type == "IDAT") {
      // The compressed stream may be split anywhere between chunks, so it is joined before
      // inflating.
      data += body;
    } else if (type == "IEND") {
      end = true;
    } else {
      throw std::runtime_error("unexpected chunk " + type);
    }
    at += 12 + length;
  }
  if (at != bytes.size()) throw std::runtime_error("bytes after IEND");
  const size_t rowSize = static_cast<size_t>(image.Width) * 3 + 1;
  std::string rows(rowSize * image.Height + 1, '\0');  // one byte more shows data beyond the rows
  uLongf size = static_cast<uLongf>(rows.size());
  int result = uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                          static_cast<uLong>(data.size()));
  if (result != Z_OK) throw std::runtime_error("inflate failed: " + std::to_string(result));
  // A 2 by 2 picture has rows of 7 bytes and a buffer of 15, so exactly 14 must come out.
  if (size != rows.size() - 1) throw std::runtime_error("inflated to " + std::to_string(size) + " bytes");
  image.Pixels.reserve(rowSize * image.Height);
  for (int32_t y = 0; y < image.Height; ++y) {
    // Filter type 0 means the row holds raw samples, which can be copied without undoing a
    // prediction from their neighbours.
    if (rows[y * rowSize] != 0) throw std::runtime_error("row " + std::to_string(y) + " is filtered");
    image.Pixels.insert(image.Pixels.end(), rows.begin() + y * rowSize + 1, rows.begin() + (y + 1) * rowSize);
  }
  return image;
}

TJpegFrame ReadJPEGFrame(const std::string& bytes) {
  if (ByteAt(bytes, 0) != 0xFF || ByteAt(bytes, 1) != 0xD8) throw std::runtime_error("no start of image");
  size_t at = 2;
  for (;;) {
    if (ByteAt(bytes, at) != 0xFF) throw std::runtime_error("no marker at " + std::to_string(at));
    uint8_t marker = ByteAt(bytes, at + 1);
    // End of image or start of scan: entropy-coded data follows a scan header, so walking by
    // segment length must stop here.
    if (marker == 0xD9 || marker == 0xDA) throw std::runtime_error("no frame header before the scan");
    size_t length = size_t{ByteAt(bytes, at + 2)} << 8 | ByteAt(bytes, at + 3);
    // Only a baseline frame matches; a progressive one (0xC2) is skipped like any other segment
    // and ends in the exception above.
    if (marker == 0xC0) {
      // The height is stored before the width, so the later pair of bytes is read first.
      return {static_cast<int>(size_t{ByteAt(bytes, at + 7)} << 8 | ByteAt(bytes, at + 8)),
              static_cast<int>(size_t{ByteAt(bytes, at + 5)} << 8 | ByteAt(bytes, at + 6)), ByteAt(bytes, at + 9)};
    }
    // The length counts its own two bytes but not the marker: from 2, a length of 16 leads to 20.
    at += 2 + length;
  }
}

TRgbImage DecodeJPEG(const std::string& bytes) {
  int width = 0, height = 0, components = 0;
  // The final 3 forces three channels even for a grey picture, which the size of the copy below
  // depends on.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &components, 3);
  if (!pixels) throw std::runtime_error(std::string("JPEG does not decode: ") + stbi_failure_reason());
  TRgbImage image{width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 3)};
  stbi_image_free(pixels);
  return image;
}

int LargestDifference(const TRgbImage& a, const TRgbImage& b) {
  if (a.Width != b.Width || a.Height != b.Height || a.Pixels.size() != b.Pixels.size())
    throw std::runtime_error("pictures of different sizes");
  int largest = 0;
  // The bytes are promoted to int before subtracting, so 3 against 250 gives 247 and does not
  // wrap.
  for (size_t i = 0; i < a.Pixels.size(); ++i) largest = std::max(largest, std::abs(a.Pixels[i] - b.Pixels[i]));
  return largest;
}
