// The desktop as Windows shows it, for the full-screen detector. The Windows tests derive from it
// to name a shell window of their own (Wine has none).
#pragma once
#include "lib/WinApi.win32.h"
#include "services/uFullScreenDetector.h"

class TWin32DesktopWindows : public IDesktopWindows {
public:
  TWindowHandle ForegroundWindow() override;
  TWindowHandle ShellWindow() override;
  bool HasChildOfClass(TWindowHandle window, const char* className) override;
  bool GetWindowRect(TWindowHandle window, TScreenRect& rect) override;
  std::vector<TScreenRect> MonitorBounds() override;
};
