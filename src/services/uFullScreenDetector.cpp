/*
 * Decides from window handles and rectangles whether a program fills a monitor, asking whichever
 * desktop is installed, else the platform's. The cheap handle checks come first.
 */
#include "services/uFullScreenDetector.h"

#include <algorithm>

namespace {

IDesktopWindows* InstalledDesktop = nullptr;

}  // namespace

IDesktopWindows& DesktopWindows() { return InstalledDesktop ? *InstalledDesktop : PlatformDesktopWindows(); }

IDesktopWindows* SetDesktopWindows(IDesktopWindows* desktop) {
  IDesktopWindows* previous = InstalledDesktop;
  InstalledDesktop = desktop;
  return previous;
}

bool TFullScreenDetector::IsForegroundFullScreen() {
  IDesktopWindows& desktop = DesktopWindows();
  TWindowHandle foreground = desktop.ForegroundWindow();
  if (!foreground) return false;
  TWindowHandle shell = desktop.ShellWindow();
  if (!shell) return false;
  if (foreground == shell || desktop.HasChildOfClass(foreground, "SHELLDLL_DefView")) return false;
  TScreenRect rect;
  if (!desktop.GetWindowRect(foreground, rect)) return false;
  std::vector<TScreenRect> monitors = desktop.MonitorBounds();
  // All four sides must match: on a monitor of 0,0,1920,1080 a window of 0,0,1920,1040 does not
  // count.
  return std::find(monitors.begin(), monitors.end(), rect) != monitors.end();
}
