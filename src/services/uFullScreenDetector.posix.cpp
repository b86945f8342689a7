/*
 * Stands in for a desktop without windows: the zero foreground handle alone makes
 * TFullScreenDetector answer false before it asks for anything else.
 */
#include "services/uFullScreenDetector.h"

namespace {

class TNoDesktopWindows : public IDesktopWindows {
public:
  TWindowHandle ForegroundWindow() override { return 0; }
  TWindowHandle ShellWindow() override { return 0; }
  bool HasChildOfClass(TWindowHandle, const char*) override { return false; }
  bool GetWindowRect(TWindowHandle, TScreenRect&) override { return false; }
  std::vector<TScreenRect> MonitorBounds() override { return {}; }
};

}  // namespace

IDesktopWindows& PlatformDesktopWindows() {
  static TNoDesktopWindows desktop;
  return desktop;
}
