// Whether the foreground window covers a whole monitor (a full-screen program), asked afresh at
// every call.
#pragma once
#include <cstdint>
#include <vector>

#include "services/uMessageLoop.h"

struct TScreenRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TScreenRect&) const = default;
};

// What the detector asks of the desktop.
class IDesktopWindows {
public:
  virtual ~IDesktopWindows() = default;
  virtual TWindowHandle ForegroundWindow() = 0;
  // The shell's desktop window (GetShellWindow); 0 when there is none.
  virtual TWindowHandle ShellWindow() = 0;
  virtual bool HasChildOfClass(TWindowHandle window, const char* className) = 0;
  // The window's rectangle in screen coordinates; false when it cannot be read.
  virtual bool GetWindowRect(TWindowHandle window, TScreenRect& rect) = 0;
  // The bounds of every monitor, in the platform's screen order.
  virtual std::vector<TScreenRect> MonitorBounds() = 0;
};

// The installed desktop, else the platform's own (on Linux: no windows at all).
IDesktopWindows& DesktopWindows();
// Installs a desktop for tests (not owned) and returns the one it replaces; nullptr uninstalls.
IDesktopWindows* SetDesktopWindows(IDesktopWindows* desktop);
IDesktopWindows& PlatformDesktopWindows();

class TFullScreenDetector {
public:
  TFullScreenDetector() = delete;
  // A foreground window that is not the desktop (neither the shell window nor a window holding
  // "SHELLDLL_DefView") and whose rectangle is exactly one monitor's bounds. False when there is
  // no shell window or any step fails.
  static bool IsForegroundFullScreen();
};
