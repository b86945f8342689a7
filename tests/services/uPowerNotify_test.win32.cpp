// The power monitor on the real message loop. Wine's RegisterPowerSettingNotification is a stub,
// so the lid broadcasts are sent to the monitor's window as Windows would send them.
#include <gtest/gtest.h>

#include <vector>

#include "lib/WinApi.win32.h"
#include "services/uPowerNotify.h"
#include "support/Win32TestLoop.win32.h"

namespace {

TEST(Win32PowerNotify, TheMonitorsWindowIsAHiddenTopLevelWindowThatTakesTheBroadcasts) {
  // Windows passes a pointer to its own structure and the monitor reads it through this one, so
  // size and data offset must agree, or the lid value would be read from the wrong place.
  static_assert(sizeof(TGuid) == sizeof(GUID) && sizeof(TPowerBroadcastSetting) == sizeof(POWERBROADCAST_SETTING));
  static_assert(offsetof(TPowerBroadcastSetting, Data) == offsetof(POWERBROADCAST_SETTING, Data));
  // Compared byte by byte because the two GUID types are distinct and only their layout is the
  // same.
  EXPECT_EQ(memcmp(&kGuidLidSwitchStateChange, &GUID_LIDSWITCH_STATE_CHANGE, sizeof(GUID)), 0);
  ASSERT_TRUE(LoadPowerSettingFunctions());
  EXPECT_TRUE(PowerSettingLibraryLoaded());
  EXPECT_EQ(GetPowerEventCapabilities(), pnSuspendResume | pnLidSwitch);

  TPowerEventMonitor monitor;
  std::vector<TPowerEvent> events;
  monitor.OnPowerEvent = [&](TPowerEvent event) { events.push_back(event); };
  monitor.Start(pnSuspendResume | pnLidSwitch);
  ASSERT_TRUE(monitor.Active());
  HWND window = reinterpret_cast<HWND>(monitor.WindowHandle());
  // Message-only windows (their parent is HWND_MESSAGE) get no broadcasts.
  EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
  EXPECT_FALSE(IsWindowVisible(window));

  // One byte of data with value 0 reports the lid as closed.
  POWERBROADCAST_SETTING lid{GUID_LIDSWITCH_STATE_CHANGE, 1, {0}};
  EXPECT_EQ(SendMessageW(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(&lid)), TRUE);
  // SendMessageW returns only after the window has handled the message, so the same structure can
  // be changed and sent again.
  lid.Data[0] = 1;
  EXPECT_EQ(SendMessageW(window, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, reinterpret_cast<LPARAM>(&lid)), TRUE);
  EXPECT_EQ(SendMessageW(window, WM_POWERBROADCAST, PBT_APMSUSPEND, 0), TRUE);
  // This code is answered with TRUE like the others but gives no event: five messages lead to four
  // events, and the resume is reported once, by the automatic code that follows.
  EXPECT_EQ(SendMessageW(window, WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, 0), TRUE);
  EXPECT_EQ(SendMessageW(window, WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0), TRUE);
  EXPECT_EQ(events, (std::vector<TPowerEvent>{TPowerEvent::peLidClosed, TPowerEvent::peLidOpened,
                                              TPowerEvent::peSuspend, TPowerEvent::peResume}));
  monitor.Stop();
  // The handle was taken before Stop, so this asks Windows itself whether the window was
  // destroyed.
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
