// Muting on Windows. The test prefix has no audio device: every path fails cleanly there.
#include <gtest/gtest.h>

#include "services/uAudioMixer.win32.h"
#include "services/uAudioMute.h"

namespace {

TEST(AudioMute, WithoutAnAudioDeviceEveryPathFailsWithFalse) {
  for (bool mute : {true, false}) {
    EXPECT_FALSE(CoreAudioSetMute(mute)) << mute;
    EXPECT_FALSE(MixerSetMute(mute)) << mute;
    EXPECT_FALSE(SetMasterMute(mute)) << mute;
    EXPECT_FALSE(Win32MasterMute().SetMasterMute(mute)) << mute;
  }
}

TEST(AudioMute, AMixerThatDidNotOpenRefusesEveryLine) {
  TAudioMixer mixer;
  if (mixer.Opened()) GTEST_SKIP() << "this prefix has a mixer device";
  EXPECT_FALSE(mixer.SetMute(0, -1, true));
  EXPECT_FALSE(mixer.SetMute(0, 0, false));
}

}  // namespace
