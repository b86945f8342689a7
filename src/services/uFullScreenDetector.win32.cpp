#include "services/uFullScreenDetector.win32.h"

#include "lib/Utf8.h"

namespace {

BOOL CALLBACK AddMonitorBounds(HMONITOR, HDC, LPRECT bounds, LPARAM data) {
  reinterpret_cast<std::vector<TScreenRect>*>(data)->push_back(
      {bounds->left, bounds->top, bounds->right, bounds->bottom});
  return TRUE;
}

}  // namespace

TWindowHandle TWin32DesktopWindows::ForegroundWindow() {
  return reinterpret_cast<TWindowHandle>(GetForegroundWindow());
}

TWindowHandle TWin32DesktopWindows::ShellWindow() { return reinterpret_cast<TWindowHandle>(GetShellWindow()); }

bool TWin32DesktopWindows::HasChildOfClass(TWindowHandle window, const char* className) {
  // Searches direct children only, not deeper descendants.
  return FindWindowExW(reinterpret_cast<HWND>(window), nullptr, Widen(className).c_str(), nullptr) != nullptr;
}

bool TWin32DesktopWindows::GetWindowRect(TWindowHandle window, TScreenRect& rect) {
  RECT bounds;
  // The leading :: is needed because this method hides the Windows function of the same name.
  if (!::GetWindowRect(reinterpret_cast<HWND>(window), &bounds)) return false;
  rect = {bounds.left, bounds.top, bounds.right, bounds.bottom};
  return true;
}

std::vector<TScreenRect> TWin32DesktopWindows::MonitorBounds() {
  std::vector<TScreenRect> monitors;
  // The callback runs before this call returns, so passing the address of a local vector is sound.
  EnumDisplayMonitors(nullptr, nullptr, AddMonitorBounds, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

IDesktopWindows& PlatformDesktopWindows() {
  static TWin32DesktopWindows desktop;
  return desktop;
}
