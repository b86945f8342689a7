// The real screen under Wine: its size, its pixels, and the pictures made of it.
#include <gtest/gtest.h>

#include <vector>

#include "lib/Files.h"
#include "lib/WinApi.win32.h"
#include "services/uScreenCapture.h"
#include "support/ImageChecks.h"
#include "support/TempFolder.h"

namespace {

// Asks Windows for the screen's size independently of the capture code, so the tests have
// something to compare its pictures with.
RECT ScreenClipBox() {
  HDC screen = GetDC(nullptr);
  RECT box{};
  GetClipBox(screen, &box);
  ReleaseDC(nullptr, screen);
  return box;
}

// A borderless window at a known place of the screen, for as long as it lives: one colour, or
// (with a colour of -1) a picture of noisy detail, which costs a JPEG more bytes the better its
// quality.
class TPictureWindow {
public:
  TPictureWindow(COLORREF colour, RECT place) : FColour(colour) {
    const int width = place.right - place.left, height = place.bottom - place.top;
    FInfo.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    uint32_t seed = 7;
    FPixels.resize(static_cast<size_t>(width) * height);
    for (uint32_t& pixel : FPixels) pixel = (seed = seed * 1103515245 + 12345) >> 8;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"ZentrioCaptureTest";
    RegisterClassW(&windowClass);
    FWindow = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"ZentrioCaptureTest", L"", WS_POPUP, place.left,
                              place.top, width, height, nullptr, nullptr, windowClass.hInstance, this);
    ShowWindow(FWindow, SW_SHOWNOACTIVATE);
    UpdateWindow(FWindow);
    // Until the screen shows the window's first pixel (the display server draws it later).
    const uint32_t first = FPixels[0];
    const COLORREF expected =
        colour != static_cast<COLORREF>(-1) ? colour : RGB(first >> 16 & 0xFF, first >> 8 & 0xFF, first & 0xFF);
    HDC screen = GetDC(nullptr);
    for (int i = 0; i < 200 && GetPixel(screen, place.left, place.top) != expected; ++i) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      Sleep(10);
    }
    ReleaseDC(nullptr, screen);
  }
  ~TPictureWindow() {
    DestroyWindow(FWindow);
    UnregisterClassW(L"ZentrioCaptureTest", GetModuleHandleW(nullptr));
  }

private:
  // Finds its object through the window's user data, which WM_NCCREATE fills. Messages that arrive
  // earlier find null there and get the default handling, as does WM_NCCREATE itself, whose
  // default answer lets the creation go on.
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<TPictureWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (msg != WM_PAINT || !self) return DefWindowProcW(window, msg, wParam, lParam);
    PAINTSTRUCT paint;
    // BeginPaint also marks the window as painted; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(window, &paint);
    const int width = self->FInfo.bmiHeader.biWidth, height = -self->FInfo.bmiHeader.biHeight;
    if (self->FColour != static_cast<COLORREF>(-1)) {
      HBRUSH brush = CreateSolidBrush(self->FColour);
      RECT all{0, 0, width, height};
      FillRect(dc, &all, brush);
      DeleteObject(brush);
    } else {
      SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, self->FPixels.data(), &self->FInfo, DIB_RGB_COLORS);
    }
    EndPaint(window, &paint);
    return 0;
  }

  // Set before the window is created, as are FInfo and FPixels, because UpdateWindow paints from
  // them while the constructor is still running.
  COLORREF FColour;
  BITMAPINFO FInfo{};
  std::vector<uint32_t> FPixels;
  HWND FWindow = nullptr;
};

TEST(ScreenCapture, PictureHasTheScreensSizeAndShowsWhatIsOnIt) {
  TPictureWindow window(RGB(200, 30, 60), {40, 50, 140, 130});
  TRgbImage screen;
  CaptureScreen(screen);
  RECT box = ScreenClipBox();
  ASSERT_EQ(screen.Width, box.right - box.left);
  ASSERT_EQ(screen.Height, box.bottom - box.top);
  ASSERT_EQ(screen.Pixels.size(), static_cast<size_t>(screen.Width) * screen.Height * 3);
  // The window covers x 40 to 139 and y 50 to 129, so (90, 90) lies in its middle. Rows follow
  // each other without padding, three bytes a pixel.
  const uint8_t* pixel = &screen.Pixels[(static_cast<size_t>(90) * screen.Width + 90) * 3];
  EXPECT_EQ(pixel[0], 200);  // red, green and blue in that order
  EXPECT_EQ(pixel[1], 30);
  EXPECT_EQ(pixel[2], 60);
}

TEST(ScreenCapture, PngAndJpegOfTheScreenDecodeWithItsSize) {
  // The noise makes sure that the two JPEG qualities compared below differ in size, which a plain
  // screen might not.
  TPictureWindow window(static_cast<COLORREF>(-1), {0, 0, 320, 240});
  RECT box = ScreenClipBox();
  std::string png = "before";
  SaveScreenshotToStreamPNG(png);
  // The picture must be appended: the six characters of "before" are skipped, and what follows has
  // to be a PNG from its first byte.
  TRgbImage read = ReadPNG(png.substr(6));
  EXPECT_EQ(read.Width, box.right - box.left);
  EXPECT_EQ(read.Height, box.bottom - box.top);

  std::string jpeg50, jpeg80;
  SaveScreenshotToStreamJPEG(jpeg50, 50);
  SaveScreenshotToStreamJPEG(jpeg80, 80);
  TRgbImage decoded = DecodeJPEG(jpeg50);
  EXPECT_EQ(decoded.Width, box.right - box.left);
  EXPECT_EQ(decoded.Height, box.bottom - box.top);
  EXPECT_LT(jpeg50.size(), jpeg80.size());
}

TEST(ScreenCapture, ScreenshotFileIsWrittenWholeOrNotAtAll) {
  TTempFolder folder;
  EXPECT_TRUE(TrySaveScreenshotToFileJPEG(folder / "shot.jpg", 80));
  EXPECT_EQ(DecodeJPEG(ReadFileToString(folder / "shot.jpg")).Width, ScreenClipBox().right - ScreenClipBox().left);
  // The failure comes back as false, not as an exception, and the missing folder is not created to
  // make room for the file.
  EXPECT_FALSE(TrySaveScreenshotToFileJPEG(folder / "missing\\shot.jpg", 80));
  EXPECT_FALSE(DirectoryExists(folder / "missing"));
  EXPECT_EQ(FindFileNames(folder.Path(), "*"), std::vector<std::string>{"shot.jpg"});
}

}  // namespace
