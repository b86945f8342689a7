/*
 * Checks which calls the playing routines make, using a fake sound system that records each call's
 * kind, name and flags and answers with its Result field. A test creates the fake first, calls the
 * routines and then compares the recorded list, so nothing is heard. Setting Result to false
 * stands for a system that refuses to play, which the routines must pass on to their caller.
 */
#include "services/uSoundPlayback.h"

#include <gtest/gtest.h>

#include "support/FakeSoundSystem.h"

namespace {

using TCall = TFakeSoundSystem::TCall;
using TKind = TFakeSoundSystem::TKind;

TEST(SoundPlayback, ResourceSoundsPlayFromMemoryAndLoopOnlyWithoutWaiting) {
  const struct {
    bool Wait, Loop;
    uint32_t Flags;
  } cases[] = {
      {false, false, kSoundMemory | kSoundNoDefault | kSoundAsync},
      {false, true, kSoundMemory | kSoundNoDefault | kSoundAsync | kSoundLoop},
      {true, false, kSoundMemory | kSoundNoDefault},
      // A looping sound never blocks: with Wait it plays once and the call returns at its end.
      {true, true, kSoundMemory | kSoundNoDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wait " << c.Wait << " loop " << c.Loop);
    // A new fake for each case starts with an empty call list, so exactly one call is expected.
    TFakeSoundSystem sound;
    EXPECT_TRUE(PlayResourceSound("Alarm", "WAVE", c.Wait, c.Loop));
    // The request says "Alarm", while the recorded name is in capitals.
    EXPECT_EQ(sound.Calls, (std::vector<TCall>{{TKind::Memory, "WAVE/ALARM", c.Flags}}));
    EXPECT_EQ(ResourceSoundFlags(c.Wait, c.Loop), c.Flags);
  }
  EXPECT_EQ(kSoundAsync | kSoundNoDefault | kSoundMemory | kSoundLoop, 15u);  // the values the system takes
}

TEST(SoundPlayback, AResourceIsFoundRegardlessOfCaseAndAMissingOneIsFalseWithoutASound) {
  TFakeSoundSystem sound;
  EXPECT_TRUE(PlayResourceSound("alarm", "wave", false, true));
  EXPECT_EQ(sound.Calls.size(), 1u);
  // An unknown name and an unknown type both fail before the sound system is asked to play: the
  // count stays at 1.
  EXPECT_FALSE(PlayResourceSound("Siren", "WAVE", false, true));
  EXPECT_FALSE(PlayResourceSound("Alarm", "MIDI", false, true));
  EXPECT_EQ(sound.Calls.size(), 1u);
  sound.Result = false;  // a machine without a sound device
  EXPECT_FALSE(PlayResourceSound("Alarm", "WAVE", false, true));
}

TEST(SoundPlayback, FilesPlayWithoutTheDefaultSoundAndStopStopsWhateverPlays) {
  TFakeSoundSystem sound;
  EXPECT_TRUE(PlaySoundFile("C:\\Sounds\\ring.wav", true));
  EXPECT_TRUE(PlaySoundFile("C:\\Sounds\\ring.wav", false));
  // Stopping is a play call that names nothing. It has no asynchronous flag, and its result is
  // handed back like that of the others.
  EXPECT_TRUE(StopSound());
  EXPECT_EQ(sound.Calls, (std::vector<TCall>{
                             {TKind::File, "C:\\Sounds\\ring.wav", kSoundFileName | kSoundNoDefault},
                             {TKind::File, "C:\\Sounds\\ring.wav", kSoundFileName | kSoundNoDefault | kSoundAsync},
                             {TKind::Nothing, "", kSoundFileName | kSoundNoDefault},
                         }));
  sound.Result = false;
  EXPECT_FALSE(PlaySoundFile("C:\\Sounds\\missing.wav", false));
  EXPECT_FALSE(StopSound());
}

}  // namespace
