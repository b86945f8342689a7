/*
 * Copies the screen into an RGB image by way of GDI: the screen is blitted into a 32-bit picture
 * in memory, whose pixels are then repacked to three bytes each. TScreenObjects collects the
 * handles as they are made, so a raise at any step gives back those made so far. The caller's
 * bitmap changes only after the copy has succeeded.
 */
#include "lib/WinApi.win32.h"
#include "services/uScreenCapture.h"
#include "services/uWinVersion.h"

namespace {

// The capture's Windows objects, given back on every path.
struct TScreenObjects {
  HDC Screen = nullptr;
  HDC Memory = nullptr;
  HBITMAP Picture = nullptr;
  HGDIOBJ Previous = nullptr;
  // The order matters: a bitmap cannot be deleted while it is selected into a context, so the
  // previous object goes back in first.
  ~TScreenObjects() {
    if (Previous) SelectObject(Memory, Previous);
    if (Picture) DeleteObject(Picture);
    if (Memory) DeleteDC(Memory);
    if (Screen) ReleaseDC(nullptr, Screen);
  }
};

// Must directly follow the failed call, because another API call may overwrite the last error.
[[noreturn]] void Fail(const char* what) {
  throw EScreenCapture(Format("%s: %s", {what, SysErrorMessage(GetLastError())}));
}

}  // namespace

void CaptureScreen(TRgbImage& bitmap) {
  TScreenObjects objects;
  objects.Screen = GetDC(nullptr);
  if (!objects.Screen) Fail("Unable to reach the screen");
  // Layered (semi-transparent) windows are copied only when asked for, which Windows 2000 allows.
  const DWORD operation = GetWindowsVersionNumbers().Major >= 5 ? SRCCOPY | CAPTUREBLT : SRCCOPY;
  RECT box{};
  if (GetClipBox(objects.Screen, &box) == ERROR) Fail("Unable to read the screen's size");
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (width <= 0 || height <= 0) throw EScreenCapture("The screen has no area to capture");

  objects.Memory = CreateCompatibleDC(objects.Screen);
  if (!objects.Memory) Fail("Unable to create a device context");
  // A top-down 32-bit picture whose pixels the program reads directly.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // The negative height is what makes row 0 the top one.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  objects.Picture = CreateDIBSection(objects.Screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!objects.Picture || !bits) Fail("Unable to create the picture");
  objects.Previous = SelectObject(objects.Memory, objects.Picture);
  // The clip box need not start at 0, 0, so its corner is the source position.
  if (!BitBlt(objects.Memory, 0, 0, width, height, objects.Screen, box.left, box.top, operation))
    Fail("Unable to copy the screen");
  GdiFlush();  // the copy is complete before its pixels are read

  bitmap.Width = width;
  bitmap.Height = height;
  // Rows of 32-bit pixels carry no padding, so the whole picture can be walked as one run.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  bitmap.Pixels.resize(count * 3);
  const auto* source = static_cast<const uint8_t*>(bits);  // blue, green, red, unused
  uint8_t* target = bitmap.Pixels.data();
  for (size_t i = 0; i < count; ++i, source += 4, target += 3) {
    target[0] = source[2];
    target[1] = source[1];
    target[2] = source[0];
  }
}
