// The power status and the full-screen detector on the real system. Wine reports the power state
// the prefix reports, and has no shell window: the test names one of its own.
#include <gtest/gtest.h>

#include "lib/WinApi.win32.h"
#include "services/uFullScreenDetector.win32.h"
#include "services/uPowerStatus.h"
#include "support/Win32TestLoop.win32.h"

namespace {

TEST(Win32PowerStatus, TheSystemGivesASaneAnswer) {
  TSystemPowerReading reading;
  ASSERT_TRUE(PlatformPowerStatusSource().ReadPowerStatus(reading));
  EXPECT_TRUE(reading.ACLineStatus == 0 || reading.ACLineStatus == 1 || reading.ACLineStatus == 255)
      << int(reading.ACLineStatus);
  EXPECT_TRUE(reading.BatteryLifePercent <= 100 || reading.BatteryLifePercent == 255)
      << int(reading.BatteryLifePercent);
  int32_t percent = GetBatteryPercent();
  EXPECT_GE(percent, -1);
  EXPECT_LE(percent, 100);
  EXPECT_EQ(IsOnBatteryPower(), reading.ACLineStatus == 0);
}

// The real desktop with the shell window the test chooses.
class TTestDesktop : public TWin32DesktopWindows {
public:
  // Installs itself and keeps the object it replaces, which the destructor puts back, so nested
  // instances must end in reverse order. Shell is declared before FPrevious and is therefore
  // already null when this object becomes reachable.
  TTestDesktop() : FPrevious(SetDesktopWindows(this)) {}
  ~TTestDesktop() override { SetDesktopWindows(FPrevious); }
  // Reads Shell at each call, so a test can change or clear it while the object is installed.
  TWindowHandle ShellWindow() override { return reinterpret_cast<TWindowHandle>(Shell); }
  HWND Shell = nullptr;

private:
  IDesktopWindows* FPrevious;
};

// Without a parent the window is a borderless popup, so its rectangle equals the bounds exactly; a
// caption or frame style could change that. With a parent it is a child, and the bounds are
// relative to the parent.
HWND MakeWindow(const wchar_t* className, HWND parent, const RECT& bounds) {
  WNDCLASSEXW wc = {sizeof wc};
  // The class is registered only when this module does not know it yet, because registering the
  // same name twice fails.
  if (!GetClassInfoExW(GetModuleHandleW(nullptr), className, &wc)) {
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
  }
  return CreateWindowExW(0, className, L"", parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE, bounds.left,
                         bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

bool InForeground(HWND window) {
  SetForegroundWindow(window);
  // The change of foreground window may need messages to be handled first, so the loop is pumped
  // until Windows reports it.
  return PumpUntil([&] { return GetForegroundWindow() == window; });
}

TEST(Win32FullScreen, AWindowCoveringTheMonitorIsFullScreenAndTheDesktopIsNot) {
  MONITORINFO monitor{sizeof monitor};
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
  // The whole monitor, including any taskbar, unlike the work area in rcWork.
  const RECT screen = monitor.rcMonitor;
  TTestDesktop desktop;
  HWND video = MakeWindow(L"ZentrioTestVideo", nullptr, screen);
  desktop.Shell = MakeWindow(L"ZentrioTestShell", nullptr, screen);
  ASSERT_TRUE(video && desktop.Shell);

  ASSERT_TRUE(InForeground(video));
  EXPECT_TRUE(TFullScreenDetector::IsForegroundFullScreen());
  // One pixel wider than the monitor: covering it is not enough, the bounds must be equal.
  const RECT larger{screen.left, screen.top, screen.right + 1, screen.bottom};
  SetWindowPos(video, nullptr, larger.left, larger.top, larger.right - larger.left, larger.bottom - larger.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(TFullScreenDetector::IsForegroundFullScreen());
  // Forty pixels short at the bottom, as a window that leaves room for a taskbar would be.
  const RECT smaller{screen.left, screen.top, screen.right, screen.bottom - 40};
  SetWindowPos(video, nullptr, smaller.left, smaller.top, smaller.right - smaller.left, smaller.bottom - smaller.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(TFullScreenDetector::IsForegroundFullScreen());

  // The shell window, and a window that holds the desktop's view, cover the monitor too.
  ASSERT_TRUE(InForeground(desktop.Shell));
  // The shell window has exactly the monitor's bounds, so only its identity can make this false.
  EXPECT_FALSE(TFullScreenDetector::IsForegroundFullScreen());
  HWND desktopView = MakeWindow(L"ZentrioTestDesktopView", nullptr, screen);
  // The class name of this child is what marks its parent as the desktop; its own size of 10 by 10
  // plays no part.
  HWND view = MakeWindow(L"SHELLDLL_DefView", desktopView, {0, 0, 10, 10});
  ASSERT_TRUE(view);
  ASSERT_TRUE(InForeground(desktopView));
  EXPECT_FALSE(TFullScreenDetector::IsForegroundFullScreen());
  // Without a shell window nothing is full screen.
  ASSERT_TRUE(InForeground(video));
  // Back to the exact bounds, so that the check below is true and the missing shell window alone
  // explains the false after it.
  SetWindowPos(video, nullptr, screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(TFullScreenDetector::IsForegroundFullScreen());
  // Kept because the field is cleared next and the window must still be destroyed at the end.
  HWND shell = desktop.Shell;
  desktop.Shell = nullptr;
  EXPECT_FALSE(TFullScreenDetector::IsForegroundFullScreen());

  // Destroying the desktop view's parent also destroys its child, so the child is not listed.
  for (HWND window : {desktopView, shell, video}) DestroyWindow(window);
}

}  // namespace
