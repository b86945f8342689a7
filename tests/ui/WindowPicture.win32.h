// Pictures of windows as they stand on the screen, for looking at a layout: with
// ZENTRIO_SCREENSHOTS set to a folder, the layout tests save their windows there as PNG files.
#pragma once
#include <cstdlib>
#include <string>

#include "lib/Files.h"
#include "lib/WinApi.win32.h"
#include "services/uImageEncoding.h"

// The window as the screen shows it now, painted or not.
inline TRgbImage ScreenPictureOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  SelectObject(memory, old);
  // Top-down rows of blue, green, red.
  BITMAPINFOHEADER info{sizeof info, width, -height, 1, 24, BI_RGB};
  int stride = (width * 3 + 3) & ~3;
  std::string pixels(static_cast<size_t>(stride) * height, '\0');
  GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  TRgbImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        image.Pixels[(static_cast<size_t>(y) * width + x) * 3 + c] =
            static_cast<uint8_t>(pixels[static_cast<size_t>(y) * stride + x * 3 + 2 - c]);
  return image;
}

// The window as the screen shows it, drawn afresh, as a PNG file.
inline void SaveWindowPicture(HWND window, const std::string& path) {
  UpdateWindow(window);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  TRgbImage image = ScreenPictureOf(window);
  std::string png;
  EncodePNG(image, png);
  WriteFileAtomically(path, png);
}

// Saves the window as "<ZENTRIO_SCREENSHOTS>\<name>.png" when that folder is set.
inline void SaveWindowPictureIfAsked(HWND window, const std::string& name) {
  if (const char* folder = std::getenv("ZENTRIO_SCREENSHOTS"))
    SaveWindowPicture(window, std::string(folder) + "\\" + name + ".png");
}
