/*
 * Checks how raw power readings become a mains state and a percentage, and when the foreground
 * window counts as full screen. Fakes stand in for the system in both parts: a test sets their
 * fields, then calls the free or static functions, which take no source as an argument. The fakes
 * must therefore exist for as long as those functions are called.
 */
#include "services/uPowerStatus.h"

#include <gtest/gtest.h>

#include "services/uFullScreenDetector.h"
#include "support/FakeMachine.h"

namespace {

TEST(PowerStatus, TheSystemsValuesGiveTheMainsStateAndThePercentage) {
  // Mains state and percentage are judged apart: 255 with 0 gives an unknown supply but a
  // percentage of 0. Percentages above 100 become -1, as 101 and 255 show, and an unknown supply
  // does not count as running on battery.
  const struct {
    std::optional<TSystemPowerReading> Reading;
    TPowerSupplyState Supply;
    bool OnBattery;
    int32_t Percent;
  } cases[] = {
      {TSystemPowerReading{0, 42}, TPowerSupplyState::Offline, true, 42},
      {TSystemPowerReading{1, 100}, TPowerSupplyState::Online, false, 100},
      {TSystemPowerReading{1, 255}, TPowerSupplyState::Online, false, -1},  // a desktop machine
      {TSystemPowerReading{255, 0}, TPowerSupplyState::Unknown, false, 0},
      {TSystemPowerReading{7, 101}, TPowerSupplyState::Unknown, false, -1},
      {std::nullopt, TPowerSupplyState::Unknown, false, -1},  // the call fails
  };
  TFakePowerStatus status;
  for (const auto& c : cases) {
    status.Reading = c.Reading;
    EXPECT_EQ(GetPowerSupplyState(), c.Supply);
    EXPECT_EQ(IsOnBatteryPower(), c.OnBattery);
    EXPECT_EQ(GetBatteryPercent(), c.Percent);
  }
}

TEST(FullScreenDetector, OnlyAWindowOfExactlyAMonitorsBoundsThatIsNotTheDesktop) {
  // The second monitor spans 1920 to 3200 across and 0 to 1024 down. Each edge must match: a
  // window that is one pixel larger on one side, or that covers both monitors, equals the bounds
  // of neither.
  const struct {
    const char* Name;
    TWindowHandle Foreground;
    TScreenRect Video;
    bool Full;
  } cases[] = {
      {"video on the first monitor", TFakeDesktop::kVideo, {0, 0, 1920, 1080}, true},
      {"video on the second monitor", TFakeDesktop::kVideo, {1920, 0, 3200, 1024}, true},
      {"maximised editor", TFakeDesktop::kEditor, {}, false},
      {"shell window", TFakeDesktop::kShell, {}, false},
      {"desktop view", TFakeDesktop::kDesktopView, {}, false},
      {"no foreground window", 0, {}, false},
      {"one pixel left", TFakeDesktop::kVideo, {-1, 0, 1920, 1080}, false},
      {"one pixel up", TFakeDesktop::kVideo, {0, -1, 1920, 1080}, false},
      {"one pixel right", TFakeDesktop::kVideo, {0, 0, 1921, 1080}, false},
      {"one pixel down", TFakeDesktop::kVideo, {0, 0, 1920, 1081}, false},
      {"across both monitors", TFakeDesktop::kVideo, {0, 0, 3200, 1080}, false},
  };
  TFakeDesktop desktop;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    desktop.Foreground = c.Foreground;
    desktop.VideoRect = c.Video;
    EXPECT_EQ(TFullScreenDetector::IsForegroundFullScreen(), c.Full);
  }
}

TEST(FullScreenDetector, NoShellWindowOrAnUnreadableRectangleIsNotFullScreen) {
  TFakeDesktop desktop;
  desktop.Foreground = TFakeDesktop::kVideo;
  // Proves that the starting state is full screen, so each later false comes from the one thing
  // changed.
  ASSERT_TRUE(TFullScreenDetector::IsForegroundFullScreen());
  desktop.Shell = 0;
  EXPECT_FALSE(TFullScreenDetector::IsForegroundFullScreen());
  // The shell window is put back so that only the unreadable rectangle can cause the next false.
  desktop.Shell = TFakeDesktop::kShell;
  desktop.RectFails = true;
  EXPECT_FALSE(TFullScreenDetector::IsForegroundFullScreen());
}

}  // namespace
