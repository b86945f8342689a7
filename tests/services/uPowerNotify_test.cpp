#include "services/uPowerNotify.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/FakeMachine.h"
#include "support/SimulatedLoop.h"

namespace {

// The fixture owns both fakes, so each monitor, a local of a test body, is destroyed while they
// still exist.
class PowerNotifyTest : public testing::Test {
protected:
  // The handler keeps a reference to the vector, not a copy, so the vector must stay alive for as
  // long as broadcasts are pumped.
  void Watch(TPowerEventMonitor& monitor, std::vector<TPowerEvent>& into) {
    monitor.OnPowerEvent = [&into](TPowerEvent event) { into.push_back(event); };
  }
  // The broadcast reaches the monitor's window as Windows delivers it to each top-level window.
  void Broadcast(TPowerEventMonitor& monitor, uintptr_t code, intptr_t lParam = 0) {
    // Posting fails once the window is gone, so a broadcast to a stopped monitor fails the test.
    // The lParam may be the address of a caller's local; running the loop before returning ensures
    // it is read while that local exists.
    EXPECT_TRUE(Loop.PostMessage(monitor.WindowHandle(), kWmPowerBroadcast, code, lParam));
    Loop.RunUntilIdle();
  }

  TSimulatedLoop Loop;
  TFakePowerSettings Settings;
};

TEST_F(PowerNotifyTest, BroadcastCodesMapToTheirEvents) {
  // Only the lid values 0 and 1 give events. The last two broadcasts also carry 0, as the closed
  // one does, yet must be ignored: one for its second argument of 0, the other for its different
  // GUID.
  TLidBroadcast closed(0), opened(1), other(2), empty(0, 0);
  TLidBroadcast foreign(0, 1, TGuid{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}});
  const struct {
    uintptr_t Code;
    intptr_t LParam;
    std::vector<TPowerEvent> Reported;
  } cases[] = {
      {kPbtApmSuspend, 0, {TPowerEvent::peSuspend}},
      {kPbtApmStandby, 0, {TPowerEvent::peSuspend}},
      {kPbtApmResumeStandby, 0, {TPowerEvent::peResume}},
      {kPbtApmResumeAutomatic, 0, {TPowerEvent::peResume}},
      {6, 0, {}},
      {7, 0, {}},  // the resume that also delivers 18 is reported once
      {10, 0, {}},
      {kPbtPowerSettingChange, closed.LParam(), {TPowerEvent::peLidClosed}},
      {kPbtPowerSettingChange, opened.LParam(), {TPowerEvent::peLidOpened}},
      {kPbtPowerSettingChange, other.LParam(), {}},
      {kPbtPowerSettingChange, empty.LParam(), {}},
      {kPbtPowerSettingChange, foreign.LParam(), {}},
      {kPbtPowerSettingChange, 0, {}},
  };
  TPowerEventMonitor monitor;
  std::vector<TPowerEvent> events;
  Watch(monitor, events);
  // Only the lid switch is asked for, yet the suspend and resume rows below still expect their
  // events: those codes need no flag.
  monitor.Start(pnLidSwitch);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code);
    // One monitor serves all rows, so the events of the previous row must go first.
    events.clear();
    Broadcast(monitor, c.Code, c.LParam);
    // Comparing whole vectors also catches a surplus event, which matters for the rows that expect
    // none.
    EXPECT_EQ(events, c.Reported);
  }
  // Ignored input, such as a setting change with lParam 0, must not end in an exception that
  // leaves the handler.
  EXPECT_TRUE(Loop.EscapedExceptions.empty());
}

TEST_F(PowerNotifyTest, SuspendAndResumeNeedNoRegistrationNorVista) {
  TPowerEventMonitor monitor;
  std::vector<TPowerEvent> events;
  Watch(monitor, events);
  // Version 5 lies below the 6 that lid notifications need, so this start succeeds only because
  // the lid is not asked for.
  Settings.Major = 5;
  monitor.Start(pnSuspendResume);
  EXPECT_TRUE(monitor.Active());
  EXPECT_TRUE(Settings.Registered.empty());
  // Without the registration Windows sends no lid broadcast to this window.
  Broadcast(monitor, kPbtApmSuspend);
  Broadcast(monitor, kPbtApmResumeAutomatic);
  EXPECT_EQ(events, (std::vector<TPowerEvent>{TPowerEvent::peSuspend, TPowerEvent::peResume}));
}

TEST_F(PowerNotifyTest, LidRegistrationFailuresRaiseAndLeaveTheMonitorInactive) {
  const struct {
    uint32_t Major;
    bool Library, Register;
    uint32_t Refuse;
    const char* Message;
  } cases[] = {
      {5, true, true, 0, "Power setting notifications are not available on this platform"},
      {6, false, true, 0, "Power setting notifications are not available on this platform"},
      {6, true, false, 0, "RegisterPowerSettingNotification function not found."},
      {10, true, true, 5, "RegisterPowerSettingNotification function failed with error code: 5."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    TFakePowerSettings settings;
    settings.Major = c.Major;
    settings.LibraryPresent = c.Library;
    settings.RegisterPresent = c.Register;
    settings.RefuseWith = c.Refuse;
    TPowerEventMonitor monitor;
    try {
      monitor.Start(pnSuspendResume | pnLidSwitch);
      ADD_FAILURE() << "no error";
    } catch (const EPowerEventMonitorError& e) { EXPECT_EQ(e.Message(), c.Message); }
    EXPECT_FALSE(monitor.Active());
    // The window made before the failure stays until the next Stop.
    EXPECT_NE(monitor.WindowHandle(), 0u);
    monitor.Stop();
    EXPECT_EQ(monitor.WindowHandle(), 0u);
    EXPECT_TRUE(settings.Unregistered.empty());
  }
  EXPECT_EQ(Loop.TimerCount(), 0u);
}

TEST_F(PowerNotifyTest, CapabilitiesFollowTheWindowsVersion) {
  const std::pair<uint32_t, TPowerNotifications> cases[] = {{4, pnSuspendResume},
                                                            {5, pnSuspendResume},
                                                            {6, pnSuspendResume | pnLidSwitch},
                                                            {10, pnSuspendResume | pnLidSwitch}};
  for (const auto& [major, capabilities] : cases) {
    Settings.Major = major;
    EXPECT_EQ(GetPowerEventCapabilities(), capabilities) << major;
    EXPECT_EQ(LoadPowerSettingFunctions(), major >= 6) << major;
  }
}

TEST_F(PowerNotifyTest, StopUnregistersOnceAndIsHarmlessTwiceOrBeforeAnyStart) {
  TPowerEventMonitor monitor;
  monitor.Stop();
  monitor.Start(pnLidSwitch);
  ASSERT_EQ(Settings.Registered, std::vector<TWindowHandle>{monitor.WindowHandle()});
  TWindowHandle first = monitor.WindowHandle();
  monitor.Start(pnLidSwitch);  // replaces the window and the registration
  EXPECT_NE(monitor.WindowHandle(), first);
  // The fake's first registration got 0x101 and the second 0x102. The restart gives back the
  // first, and the final Stop the second.
  EXPECT_EQ(Settings.Unregistered, std::vector<uintptr_t>{0x101});
  // The replaced window is gone, so a late broadcast to it is refused instead of reaching the
  // monitor.
  EXPECT_FALSE(Loop.PostMessage(first, kWmPowerBroadcast, kPbtApmSuspend, 0));
  monitor.Stop();
  // The second Stop must not give 0x102 back again, which the list below would show as a third
  // entry.
  monitor.Stop();
  EXPECT_EQ(Settings.Unregistered, (std::vector<uintptr_t>{0x101, 0x102}));
  EXPECT_FALSE(monitor.Active());
}

TEST_F(PowerNotifyTest, TwoMonitorsEachReceiveEveryBroadcast) {
  TPowerEventMonitor main, lid;
  std::vector<TPowerEvent> mainEvents, lidEvents;
  Watch(main, mainEvents);
  Watch(lid, lidEvents);
  main.Start(pnSuspendResume);
  lid.Start(pnLidSwitch);
  TLidBroadcast closed(0);
  // Both monitors get both broadcasts and report both, although each asked for one kind only: the
  // flags decide what is registered, not which events are passed on.
  for (TPowerEventMonitor* monitor : {&main, &lid}) {
    Broadcast(*monitor, kPbtApmSuspend);
    Broadcast(*monitor, kPbtPowerSettingChange, closed.LParam());
  }
  const std::vector<TPowerEvent> both{TPowerEvent::peSuspend, TPowerEvent::peLidClosed};
  EXPECT_EQ(mainEvents, both);
  EXPECT_EQ(lidEvents, both);
}

TEST_F(PowerNotifyTest, TheHandlerMayStopItsOwnMonitor) {
  TPowerEventMonitor monitor;
  int events = 0;
  monitor.OnPowerEvent = [&](TPowerEvent) {
    ++events;
    // This destroys the window while its own message is still being handled, so the monitor may
    // not rely on the window once the handler returns.
    monitor.Stop();
  };
  monitor.Start(pnLidSwitch);
  // Kept because Stop sets the monitor's handle to 0, and the old value is needed to show that the
  // window is gone.
  TWindowHandle window = monitor.WindowHandle();
  Broadcast(monitor, kPbtApmSuspend);
  EXPECT_EQ(events, 1);
  EXPECT_FALSE(monitor.Active());
  EXPECT_EQ(monitor.WindowHandle(), 0u);
  EXPECT_FALSE(Loop.PostMessage(window, kWmPowerBroadcast, kPbtApmSuspend, 0));
  monitor.Start(pnLidSwitch);  // and start it again later
  EXPECT_TRUE(monitor.Active());
}

}  // namespace
