#include "services/uImageEncoding.h"

#include <algorithm>
#include <cstring>
#include <exception>

#define ZLIB_CONST
#include <zlib.h>

// The JPEG encoder is compiled here, once for the program; it writes through our callback only.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace {

// Both formats allow sides up to 65535 pixels (JPEG stores them in 16 bits); no screen is larger,
// and within that bound no row or size computation below can overflow.
constexpr int32_t kLargestSide = 65535;
// Compressed picture data is written in chunks of this size.
constexpr size_t kDataChunkSize = 256 * 1024;

void CheckImage(const TRgbImage& image) {
  if (image.Width <= 0 || image.Height <= 0 || image.Width > kLargestSide || image.Height > kLargestSide)
    throw EImageEncoding(Format("Invalid picture size %dx%d", {image.Width, image.Height}));
  uint64_t expected = static_cast<uint64_t>(image.Width) * static_cast<uint64_t>(image.Height) * 3;
  if (image.Pixels.size() != expected)
    throw EImageEncoding(
        Format("A picture of %dx%d pixels needs %s bytes, not %s",
               {image.Width, image.Height, std::to_string(expected), std::to_string(image.Pixels.size())}));
}

void PutBigEndian32(std::string& stream, uint32_t value) {
  const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                         static_cast<char>(value)};
  stream.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::string& stream, const char* type, const uint8_t* data, size_t size) {
  PutBigEndian32(stream, static_cast<uint32_t>(size));
  size_t start = stream.size();
  stream.append(type, 4);
  stream.append(reinterpret_cast<const char*>(data), size);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(stream.data() + start), static_cast<uInt>(size + 4));
  PutBigEndian32(stream, static_cast<uint32_t>(crc));
}

// Deflates the rows into data chunks as the output fills.
class TDataChunkWriter {
public:
  explicit TDataChunkWriter(std::string& stream) : FStream(stream), FOut(kDataChunkSize) {
    if (deflateInit(&FZip, Z_DEFAULT_COMPRESSION) != Z_OK) throw EImageEncoding("Unable to start the compressor");
    ResetOutput();
  }
  ~TDataChunkWriter() { deflateEnd(&FZip); }
  TDataChunkWriter(const TDataChunkWriter&) = delete;
  TDataChunkWriter& operator=(const TDataChunkWriter&) = delete;

  void Write(const uint8_t* data, size_t size) {
    FZip.next_in = data;
    FZip.avail_in = static_cast<uInt>(size);
    while (FZip.avail_in > 0) Deflate(Z_NO_FLUSH);
  }
  void Finish() {
    FZip.next_in = nullptr;
    FZip.avail_in = 0;
    while (Deflate(Z_FINISH) != Z_STREAM_END) {}
    Flush();
  }

private:
  int Deflate(int flush) {
    if (FZip.avail_out == 0) Flush();
    int result = deflate(&FZip, flush);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
      throw EImageEncoding(Format("Compression failed (%d)", {result}));
    return result;
  }
  void Flush() {
    size_t used = FOut.size() - FZip.avail_out;
    if (used > 0) PutChunk(FStream, "IDAT", FOut.data(), used);
    ResetOutput();
  }
  void ResetOutput() {
    FZip.next_out = FOut.data();
    FZip.avail_out = static_cast<uInt>(FOut.size());
  }

  std::string& FStream;
  std::vector<uint8_t> FOut;
  z_stream FZip{};
};

// Collects the encoder's output. An exception must not cross the encoder, so the first one is
// kept and raised again once the encoder has returned.
struct TJpegSink {
  std::string& Stream;
  std::exception_ptr Failure;

  static void Write(void* context, void* data, int size) {
    auto* sink = static_cast<TJpegSink*>(context);
    if (sink->Failure) return;
    try {
      sink->Stream.append(static_cast<const char*>(data), static_cast<size_t>(size));
    } catch (...) { sink->Failure = std::current_exception(); }
  }
};

}  // namespace

void EncodePNG(const TRgbImage& image, std::string& stream) {
  CheckImage(image);
  static const char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
  size_t start = stream.size();
  try {
    stream.append(kSignature, sizeof(kSignature));
    uint8_t header[13];
    const uint32_t sides[2] = {static_cast<uint32_t>(image.Width), static_cast<uint32_t>(image.Height)};
    for (int i = 0; i < 2; ++i)
      for (int b = 0; b < 4; ++b) header[i * 4 + b] = static_cast<uint8_t>(sides[i] >> (24 - 8 * b));
    header[8] = 8;   // bits per sample
    header[9] = 2;   // colour type: RGB
    header[10] = 0;  // deflate
    header[11] = 0;  // the adaptive filter method
    header[12] = 0;  // not interlaced
    PutChunk(stream, "IHDR", header, sizeof(header));
    {
      // Every row is stored unfiltered (filter type 0): deflate alone does well on screen contents,
      // and it keeps the encoder's own cost small beside the compressor's.
      TDataChunkWriter data(stream);
      const uint8_t kFilterNone = 0;
      const size_t rowSize = static_cast<size_t>(image.Width) * 3;
      for (int32_t y = 0; y < image.Height; ++y) {
        data.Write(&kFilterNone, 1);
        data.Write(image.Pixels.data() + rowSize * y, rowSize);
      }
      data.Finish();
    }
    PutChunk(stream, "IEND", nullptr, 0);
  } catch (...) {
    stream.resize(start);  // no half image in the stream
    throw;
  }
}

void EncodeJPEG(const TRgbImage& image, uint8_t quality, std::string& stream) {
  CheckImage(image);
  size_t start = stream.size();
  TJpegSink sink{stream, nullptr};
  int written = stbi_write_jpg_to_func(&TJpegSink::Write, &sink, image.Width, image.Height, 3, image.Pixels.data(),
                                       std::clamp<int>(quality, 1, 100));
  if (sink.Failure || !written) {
    stream.resize(start);
    if (sink.Failure) std::rethrow_exception(sink.Failure);
    throw EImageEncoding("JPEG encoding failed");
  }
}
