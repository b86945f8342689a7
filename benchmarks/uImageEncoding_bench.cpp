// The program's PNG and JPEG encoding of a 1280x800 screen beside the same encoders called
// directly on the same pixels (zlib's compress of the raw rows, stb's JPEG writer), so that the
// cost of the program's own part (rows, chunks, CRCs, the output stream) shows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <stb_image_write.h>
#include <zlib.h>

#include "services/uImageEncoding.h"

namespace {

// Something like a desktop: flat window areas, a gradient, and rows of text-like detail.
TRgbImage ScreenLikePicture() {
  constexpr int kWidth = 1280, kHeight = 800;
  TRgbImage image{kWidth, kHeight, {}};
  image.Pixels.reserve(static_cast<size_t>(kWidth) * kHeight * 3);
  uint32_t seed = 2024;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      seed = seed * 1103515245 + 12345;
      uint8_t r, g, b;
      if (y < 40) {  // a task bar gradient
        r = static_cast<uint8_t>(20 + y);
        g = static_cast<uint8_t>(40 + y);
        b = static_cast<uint8_t>(90 + x / 10);
      } else if (x > 200 && x < 1000 && y > 100 && y < 700) {  // a window with lines of "text"
        bool ink = (y / 14) % 2 == 0 && (seed >> 28) < 5;
        r = g = b = ink ? 30 : 250;
      } else {  // the wallpaper
        r = static_cast<uint8_t>(x * 255 / kWidth);
        g = static_cast<uint8_t>(y * 255 / kHeight);
        b = 160;
      }
      image.Pixels.insert(image.Pixels.end(), {r, g, b});
    }
  }
  return image;
}

const TRgbImage& Picture() {
  static const TRgbImage picture = ScreenLikePicture();
  return picture;
}

void BM_EncodePNG(benchmark::State& state) {
  for (auto _ : state) {
    std::string stream;
    EncodePNG(Picture(), stream);
    benchmark::DoNotOptimize(stream.data());
    state.counters["bytes"] = static_cast<double>(stream.size());
  }
}
BENCHMARK(BM_EncodePNG)->Unit(benchmark::kMillisecond);

void BM_ZlibCompressDirect(benchmark::State& state) {
  const std::vector<uint8_t>& pixels = Picture().Pixels;
  std::vector<uint8_t> out(compressBound(static_cast<uLong>(pixels.size())));
  for (auto _ : state) {
    uLongf size = static_cast<uLongf>(out.size());
    compress2(out.data(), &size, pixels.data(), static_cast<uLong>(pixels.size()), Z_DEFAULT_COMPRESSION);
    benchmark::DoNotOptimize(out.data());
    state.counters["bytes"] = static_cast<double>(size);
  }
}
BENCHMARK(BM_ZlibCompressDirect)->Unit(benchmark::kMillisecond);

void BM_EncodeJPEG50(benchmark::State& state) {
  for (auto _ : state) {
    std::string stream;
    EncodeJPEG(Picture(), 50, stream);
    benchmark::DoNotOptimize(stream.data());
    state.counters["bytes"] = static_cast<double>(stream.size());
  }
}
BENCHMARK(BM_EncodeJPEG50)->Unit(benchmark::kMillisecond);

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

void BM_StbJpeg50Direct(benchmark::State& state) {
  const TRgbImage& picture = Picture();
  for (auto _ : state) {
    std::string stream;
    stbi_write_jpg_to_func(AppendBytes, &stream, picture.Width, picture.Height, 3, picture.Pixels.data(), 50);
    benchmark::DoNotOptimize(stream.data());
    state.counters["bytes"] = static_cast<double>(stream.size());
  }
}
BENCHMARK(BM_StbJpeg50Direct)->Unit(benchmark::kMillisecond);

}  // namespace
