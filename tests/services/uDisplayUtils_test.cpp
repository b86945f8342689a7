#include "services/uDisplayUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "services/uAudioMute.h"

namespace {

TEST(DisplayUtils, OnlySwitchingOnFromWindows8OnMovesTheMouseFirst) {
  const struct {
    TWindowsVersion Version;
    bool TurnOn;
    TMonitorPowerCall Call;
  } cases[] = {
      {wvWinXP, true, {false, -1}},   {wvWin7, true, {false, -1}}, {wvWin8, true, {true, -1}},
      {wvWin81, true, {true, -1}},    {wvWin10, true, {true, -1}}, {wvWinNewer, true, {true, -1}},
      {wvUnknown, true, {false, -1}}, {wvWin7, false, {false, 2}}, {wvWin10, false, {false, 2}},
  };
  for (const auto& c : cases) {
    TMonitorPowerCall call = MonitorPowerCall(c.Version, c.TurnOn);
    EXPECT_EQ(call.WakeMouseMove, c.Call.WakeMouseMove) << int(c.Version) << " " << c.TurnOn;
    EXPECT_EQ(call.PowerState, c.Call.PowerState) << int(c.Version) << " " << c.TurnOn;
  }
}

TEST(AudioMute, CoreAudioFromVistaOnAndTheMixerBefore) {
  const struct {
    TWindowsVersionNumbers Windows;
    TMuteMethod Method;
  } cases[] = {
      {{1, 4, 90}, TMuteMethod::Mixer},    {{2, 5, 1}, TMuteMethod::Mixer},     {{2, 5, 2}, TMuteMethod::Mixer},
      {{2, 6, 0}, TMuteMethod::CoreAudio}, {{2, 6, 1}, TMuteMethod::CoreAudio}, {{2, 10, 0}, TMuteMethod::CoreAudio},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MasterMuteMethod(c.Windows), c.Method) << c.Windows.Major << "." << c.Windows.Minor;
}

TEST(DisplayUtils, TheSeamsRaiseWhileNoneIsInstalled) {
  // The setters return what was installed, and it is put back below. The checks between are
  // EXPECT, not ASSERT, so a failure doesn't skip that.
  IDisplayPower* display = SetDisplayPower(nullptr);
  IMasterMute* mute = SetMasterMuteOperation(nullptr);
  EXPECT_THROW(DisplayPower(), std::logic_error);
  EXPECT_THROW(MasterMute(), std::logic_error);
  SetDisplayPower(display);
  SetMasterMuteOperation(mute);
}

}  // namespace
