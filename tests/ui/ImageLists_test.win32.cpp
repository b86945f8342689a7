// The system image list shows every image as drawing its own icon would, each at its own index.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "services/uImageDecoding.h"
#include "ui/ImageLists.win32.h"

namespace {

constexpr int kSize = 16;

TRgbaImage SolidPicture(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
  TRgbaImage picture;
  picture.Width = picture.Height = kSize;
  for (int i = 0; i < kSize * kSize; ++i) picture.Pixels.insert(picture.Pixels.end(), {red, green, blue, alpha});
  return picture;
}

// The pixels of a white square after the draw has painted on it.
std::vector<uint32_t> OnWhite(const std::function<void(HDC)>& draw) {
  BITMAPINFO info{};
  // The negative height makes the rows run top-down, and at 32 bits a pixel they carry no padding,
  // so the bitmap's memory reads as kSize * kSize consecutive values.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSize, -kSize, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  auto* pixels = static_cast<uint32_t*>(bits);
  std::fill(pixels, pixels + kSize * kSize, 0xFFFFFFFFu);
  draw(dc);
  // GDI may batch drawing calls, so without the flush the copy below could miss part of what was
  // painted.
  GdiFlush();
  std::vector<uint32_t> result(pixels, pixels + kSize * kSize);
  // A bitmap cannot be deleted properly while it is selected into a device context, so the old one
  // goes back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return result;
}

// Channels may differ by one: the list keeps its own rounding of half-transparent pixels.
void ExpectSameColours(const std::vector<uint32_t>& actual, const std::vector<uint32_t>& expected, int index) {
  ASSERT_EQ(actual.size(), expected.size());
  // Only the three colour bytes are compared, since drawing may leave the top byte different. A
  // failed assertion leaves this helper alone, so each image reports at most its first differing
  // pixel.
  for (size_t i = 0; i < actual.size(); ++i)
    for (int shift : {0, 8, 16})
      ASSERT_LE(
          std::abs(static_cast<int>((actual[i] >> shift) & 0xFF) - static_cast<int>((expected[i] >> shift) & 0xFF)), 1)
          << "image " << index << ", pixel " << i;
}

TEST(TImageListTest, EachImageShowsAsItsIconAtItsIndexAlsoAfterOneThatFailedToLoad) {
  TImageList images(kSize);
  const std::vector<TRgbaImage> pictures{SolidPicture(255, 0, 0, 128), SolidPicture(0, 0, 255, 255),
                                         SolidPicture(0, 160, 0, 40)};
  images.AddPicture(pictures[0]);
  // The failed load must still take index 1: the count below is 4, and the blue picture is
  // expected at index 2, not 1.
  images.Add([](int) -> HICON { return nullptr; });
  images.AddPicture(pictures[1]);
  images.AddPicture(pictures[2]);
  HIMAGELIST list = images.Handle(96);
  ASSERT_EQ(ImageList_GetImageCount(list), 4);
  const std::vector<uint32_t> white(kSize * kSize, 0xFFFFFFFFu);
  for (int index = 0; index < 4; ++index) {
    std::vector<uint32_t> shown = OnWhite([&](HDC dc) { ImageList_Draw(list, index, dc, 0, 0, ILD_NORMAL); });
    // Where no icon comes back the expectation stays plain white, so the list must paint nothing
    // at that index.
    std::vector<uint32_t> expected = white;
    if (HICON icon = images.Icon(index, kSize)) {
      expected = OnWhite([&](HDC dc) { DrawIconEx(dc, 0, 0, icon, kSize, kSize, 0, nullptr, DI_NORMAL); });
      DestroyIcon(icon);
    }
    ExpectSameColours(shown, expected, index);
  }
}

}  // namespace
