// The real sound service. Under Wine there is no audio device, so playing fails there: these tests
// check that the program's own resource is found, that each routine comes back without harm, and
// that what cannot be played is false.
#include "services/uSoundPlayback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/TempFolder.h"
#include "lib/Files.h"

namespace {

class TRealSoundTest : public testing::Test {
protected:
  void SetUp() override { FPrevious = SetSoundSystem(&Win32SoundSystem()); }
  void TearDown() override {
    StopSound();
    SetSoundSystem(FPrevious);
  }

private:
  ISoundSystem* FPrevious = nullptr;
};

TEST_F(TRealSoundTest, AlarmSoundIsAWaveResourceOfTheProgramFoundRegardlessOfCase) {
  for (const char* name : {"Alarm", "ALARM", "alarm"}) {
    const auto* wave = static_cast<const char*>(Win32SoundSystem().FindSoundResource(name, "wave"));
    ASSERT_NE(wave, nullptr) << name;
    EXPECT_EQ(std::memcmp(wave, "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wave + 8, "WAVEfmt ", 8), 0);
    // PCM, mono, 22050 samples per second, 16 bits.
    uint16_t format, channels, bits;
    uint32_t rate;
    std::memcpy(&format, wave + 20, 2);
    std::memcpy(&channels, wave + 22, 2);
    std::memcpy(&rate, wave + 24, 4);
    std::memcpy(&bits, wave + 34, 2);
    EXPECT_EQ(format, 1);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(bits, 16);
  }
  EXPECT_EQ(Win32SoundSystem().FindSoundResource("Siren", "WAVE"), nullptr);
  EXPECT_EQ(Win32SoundSystem().FindSoundResource("Alarm", "MIDI"), nullptr);
}

// The alarm dialog loops the sound: the resource holds one period, one second that begins on a
// beep and ends in silence, so that the loop has no seam.
TEST_F(TRealSoundTest, AlarmSoundIsOneSecondThatStartsOnABeepAndEndsInSilence) {
  const auto* wave = static_cast<const char*>(Win32SoundSystem().FindSoundResource("Alarm", "WAVE"));
  ASSERT_NE(wave, nullptr);
  ASSERT_EQ(std::memcmp(wave + 36, "data", 4), 0);
  uint32_t bytes;
  std::memcpy(&bytes, wave + 40, 4);
  ASSERT_EQ(bytes, 22050u * 2);
  std::vector<int16_t> samples(bytes / 2);
  std::memcpy(samples.data(), wave + 44, bytes);
  auto loudest = [&](size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
  };
  // The first beep sounds within its first 0.12 s; the last 0.6 s are silent.
  EXPECT_GT(loudest(0, 2646), 10000);
  EXPECT_LE(loudest(samples.size() - 13230, samples.size()), 2);
}

TEST_F(TRealSoundTest, EachRoutineComesBackAndWhatCannotBePlayedIsFalse) {
  TTempFolder folder;
  WriteFileAtomically(folder / "broken.wav", "not a wave at all");
  // Whether these play depends on the machine's sound device; they return, and stopping works
  // with or without a sound playing.
  PlayResourceSound("Alarm", "WAVE", false, true);
  StopSound();
  PlayResourceSound("Alarm", "WAVE", false, false);
  StopSound();
  EXPECT_FALSE(PlayResourceSound("Siren", "WAVE", false, true));
  // Waiting, the call learns that the file cannot be played; without waiting it may hand the
  // file to the sound service, which then stays silent.
  EXPECT_FALSE(PlaySoundFile(folder / "missing.wav", true));
  EXPECT_FALSE(PlaySoundFile(folder / "broken.wav", true));
  PlaySoundFile(folder / "missing.wav", false);
  StopSound();
  for (bool wait : {true, false}) EXPECT_FALSE(PlaySoundFile("", wait)) << wait;
}

}  // namespace
