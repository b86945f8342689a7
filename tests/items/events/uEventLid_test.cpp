#include "items/events/uEventLid.h"

#include <gtest/gtest.h>

#include "items/events/uEventFullScreen.h"
#include "support/FakeMachine.h"
#include "support/SimulatedLoop.h"

namespace {

class LidTest : public testing::Test {
protected:
  // The lid event's window is the one hidden window of the loop that a test makes.
  void Broadcast(uintptr_t code, intptr_t lParam = 0) {
    for (TWindowHandle window = 0x1000; window < 0x1100; ++window)
      Loop.PostMessage(window, kWmPowerBroadcast, code, lParam);
    Loop.RunUntilIdle();
  }

  TSimulatedLoop Loop;
  TFakePowerSettings Settings;
};

TEST_F(LidTest, LidNotificationsSetTheStateAsTheSettingSays) {
  TLidBroadcast closed(0), opened(1);
  // Met has one digit per broadcast: with CLOSES=False, opened, closed, closed, opened gives 1001.
  // A repeated broadcast leaves the state as it is, hence 0011 for two openings and two closings.
  const struct {
    const char* Settings;
    std::vector<const TLidBroadcast*> Script;
    std::string Met;
  } cases[] = {
      {"CLOSES=True;", {&closed, &opened, &closed}, "101"},
      {"CLOSES=False;", {&opened, &closed, &closed, &opened}, "1001"},
      {"", {&opened}, "1"},  // a missing key reads as false: the opening
      {"CLOSES=True;", {&opened, &opened, &closed, &closed}, "0011"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    auto event = TZeEventObject::Create<TZeEventLid>();
    event->SetSettingsString(c.Settings);
    event->Start();
    // The event lives on broadcasts alone, so no timer may run for it.
    EXPECT_FALSE(event->Timer().Enabled());
    std::string met;
    for (const TLidBroadcast* broadcast : c.Script) {
      Broadcast(kPbtPowerSettingChange, broadcast->LParam());
      met += event->Triggered() ? "1" : "0";
      // Suspend and resume change nothing.
      Broadcast(kPbtApmSuspend);
      Broadcast(kPbtApmResumeAutomatic);
      EXPECT_EQ(met.back(), event->Triggered() ? '1' : '0');
    }
    EXPECT_EQ(met, c.Met);
    event->Stop();
    // Stop leaves the flag as it was, so the value read here must still hold after one more
    // broadcast.
    bool kept = event->Triggered();
    Broadcast(kPbtPowerSettingChange, (kept ? opened : closed).LParam());
    EXPECT_EQ(event->Triggered(), kept);  // no window while stopped
  }
}

TEST_F(LidTest, StatusAndDescription) {
  auto event = TZeEventObject::Create<TZeEventLid>();
  EXPECT_EQ(event->ID(), "Lid");
  EXPECT_EQ(event->Name(), "Lid");
  EXPECT_EQ(event->GetSettingsString(), "CLOSES=True;");
  EXPECT_EQ(event->GetDescription(), "Closes");
  event->SetSettingsString("CLOSES=False;");
  EXPECT_EQ(event->GetDescription(), "Opens");
  EXPECT_EQ(event->GetStatusText(), "");
  event->Start();
  EXPECT_EQ(event->GetStatusText(), "Waiting");
  ASSERT_EQ(Settings.Registered.size(), 1u);
  event->Stop();
  EXPECT_EQ(event->GetStatusText(), "");
  EXPECT_EQ(Settings.Unregistered.size(), 1u);
}

TEST_F(LidTest, AStartWithoutLidNotificationsFailsAndShowsNotWorking) {
  const std::pair<uint32_t, const char*> cases[] = {
      {5, "Power setting notifications are not available on this platform"},
      {10, "RegisterPowerSettingNotification function failed with error code: 1168."},
  };
  for (const auto& [major, message] : cases) {
    Settings.Major = major;
    Settings.RefuseWith = 1168;
    auto event = TZeEventObject::Create<TZeEventLid>();
    try {
      event->Start();
      ADD_FAILURE() << "no error";
    } catch (const EPowerEventMonitorError& e) { EXPECT_EQ(e.Message(), message); }
    EXPECT_TRUE(event->Active());
    EXPECT_EQ(event->GetStatusText(), "Not working");
    event->Stop();
    EXPECT_EQ(event->GetStatusText(), "");
  }
}

class FullScreenTest : public testing::Test {
protected:
  TSimulatedLoop Loop;
  TFakeDesktop Desktop;
};

TEST_F(FullScreenTest, TheForegroundWindowAtEachCheckGivesTheState) {
  const struct {
    const char* Settings;
    std::vector<TWindowHandle> Foreground;  // one per second
    std::string Met;
  } cases[] = {
      {"DETECTED=True;",
       {TFakeDesktop::kEditor, TFakeDesktop::kVideo, TFakeDesktop::kVideo, TFakeDesktop::kEditor},
       "0110"},
      {"DETECTED=False;", {TFakeDesktop::kEditor, TFakeDesktop::kVideo, TFakeDesktop::kEditor}, "101"},
      {"DETECTED=True;", {TFakeDesktop::kShell, TFakeDesktop::kDesktopView, 0}, "000"},
      {"DETECTED=False;", {TFakeDesktop::kDesktopView, TFakeDesktop::kShell}, "11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    auto event = TZeEventObject::Create<TZeEventFullScreen>();
    event->SetSettingsString(c.Settings);
    event->Start();
    EXPECT_EQ(event->GetStatusText(), "Waiting");
    std::string met;
    for (TWindowHandle window : c.Foreground) {
      Desktop.Foreground = window;
      Loop.RunFor(1'000);
      met += event->Triggered() ? "1" : "0";
    }
    EXPECT_EQ(met, c.Met);
    event->Stop();
    EXPECT_EQ(event->GetStatusText(), "");
  }
}

TEST_F(FullScreenTest, DefaultsAndDescriptions) {
  auto event = TZeEventObject::Create<TZeEventFullScreen>();
  EXPECT_EQ(event->ID(), "FullScreen");
  EXPECT_EQ(event->Name(), "Full Screen");
  EXPECT_EQ(event->GetSettingsString(), "DETECTED=True;");
  EXPECT_EQ(event->GetDescription(), "Detected");
  // A missing key reads as false, unlike the True a new event starts with.
  event->SetSettingsString("");
  EXPECT_EQ(event->GetDescription(), "Not detected");
}

}  // namespace
