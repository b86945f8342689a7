/*
 * Checks the play-sound action from its settings string to the sound it asks for. Tests that run
 * the action declare a TFakeSoundSystem first; it is never handed to the action, yet it records
 * each request in Calls and answers with Result, so nothing is heard. Real files in a TTempFolder
 * decide whether the action gets as far as the sound system at all. The remaining tests only
 * compare settings, descriptions and variable expansion.
 */
#include "items/actions/uActionPlaySound.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "lib/Files.h"
#include "support/FakeSoundSystem.h"
#include "support/TempFolder.h"

namespace {

using TCall = TFakeSoundSystem::TCall;
using TKind = TFakeSoundSystem::TKind;

// The settings string replaces the whole configuration, so an empty string does not mean a default
// action: NewPlaySound("") has WAIT=False, while a newly created action has WAIT=True.
std::unique_ptr<TZeActionPlaySound> NewPlaySound(const std::string& settings) {
  auto action = TZeActionObject::Create<TZeActionPlaySound>();
  action->SetSettingsString(settings);
  return action;
}

void SetVariable(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  // The final 1 lets setenv overwrite an existing value. The expansion test sets the same variable
  // twice and needs the second value to win.
  setenv(name, value.c_str(), 1);
#endif
}

TEST(PlaySoundAction, NewActionWaitsForNoFile) {
  auto action = TZeActionObject::Create<TZeActionPlaySound>();
  EXPECT_EQ(action->ID(), "PlaySound");
  EXPECT_EQ(action->Name(), "Play Sound");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "FILE=;WAIT=True;");
  EXPECT_EQ(action->GetDescription(), "\"\" (wait)");
  // A key the string lacks reads as empty or false, not as the default.
  EXPECT_EQ(NewPlaySound("FILE=a.wav;")->GetSettingsString(), "FILE=a.wav;WAIT=False;");
}

// A backslash, a slash and a drive colon each end the folder part, so "D:bell.wav" gives
// "bell.wav". A path that ends in a delimiter leaves an empty name between the quotes.
TEST(PlaySoundAction, DescriptionNamesTheFileWithoutItsFolder) {
  const struct {
    const char *Settings, *Description;
  } cases[] = {
      {"FILE=C:\\Sounds\\ring.wav;WAIT=True;", "\"ring.wav\" (wait)"},
      {"FILE=C:\\Sounds\\ring.wav;WAIT=False;", "\"ring.wav\""},
      {"FILE=/home/me/bell.wav;", "\"bell.wav\""},
      {"FILE=D:bell.wav;", "\"bell.wav\""},
      {"FILE=%25SOUNDS%25\\bell.wav;", "\"bell.wav\""},
      {"FILE=C:\\Sounds\\;", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(NewPlaySound(c.Settings)->GetDescription(), c.Description) << c.Settings;
}

TEST(PlaySoundAction, PlaysAnExistingFileWaitingOrNotAndFinishes) {
  TTempFolder folder;
  WriteFileAtomically(folder / "ring.wav", "RIFF");
  for (bool wait : {true, false}) {
    SCOPED_TRACE(wait);
    // A new fake for each pass starts with no calls, so the comparison below also proves that
    // exactly one sound was requested.
    TFakeSoundSystem sound;
    auto action = NewPlaySound("");
    action->SetConfig({.File = folder / "ring.wav", .Wait = wait});
    EXPECT_TRUE(action->Run());
    EXPECT_EQ(action->GetStatusText(), "Finished");
    EXPECT_EQ(sound.Calls, (std::vector<TCall>{{TKind::File, folder / "ring.wav", FileSoundFlags(wait)}}));
  }
}

TEST(PlaySoundAction, MissingFileOrAFolderIsAnErrorWithoutAnySound) {
  TTempFolder folder;
  TFakeSoundSystem sound;
  for (const std::string& path : {folder / "missing.wav", folder.Path(), std::string()}) {
    SCOPED_TRACE(path);
    auto action = NewPlaySound("");
    action->SetConfig({.File = path, .Wait = true});
    EXPECT_FALSE(action->Run());
    EXPECT_EQ(action->GetStatusText(), "Error");
  }
  // The fake is shared by all three paths, so this one check after the loop covers the missing
  // file, the folder and the empty path.
  EXPECT_TRUE(sound.Calls.empty());
}

TEST(PlaySoundAction, SoundThatCannotBePlayedIsAnError) {
  TTempFolder folder;
  WriteFileAtomically(folder / "broken.wav", "not a wave");
  TFakeSoundSystem sound;
  // The file exists, so the action gets past its own check and the failure comes from the sound
  // system's answer. The single recorded call at the end tells this case apart from a missing
  // file.
  sound.Result = false;
  auto action = NewPlaySound("");
  action->SetConfig({.File = folder / "broken.wav", .Wait = false});
  EXPECT_FALSE(action->Run());
  EXPECT_EQ(action->GetStatusText(), "Error");
  EXPECT_EQ(sound.Calls.size(), 1u);
}

TEST(PlaySoundAction, FileIsExpandedWhenTheActionRuns) {
  TTempFolder folder;
  WriteFileAtomically(folder / "ring.wav", "RIFF");
  TFakeSoundSystem sound;
  // %25 is the stored form of a percent sign, so the action holds %ZENTRIO_TEST_SOUNDS%ring.wav.
  // No delimiter stands before the file name; the variable's value has to end with one, as
  // folder.Path() does.
  auto action = NewPlaySound("FILE=%25ZENTRIO_TEST_SOUNDS%25ring.wav;WAIT=False;");
  SetVariable("ZENTRIO_TEST_SOUNDS", folder.Path());
  EXPECT_TRUE(action->Run());
  // The same action now resolves to a folder that was never created. Had the first expansion been
  // kept, this run would still find ring.wav and succeed.
  SetVariable("ZENTRIO_TEST_SOUNDS", folder / "elsewhere/");
  EXPECT_FALSE(action->Run());
  EXPECT_EQ(sound.Calls, (std::vector<TCall>{{TKind::File, folder / "ring.wav", FileSoundFlags(false)}}));
  EXPECT_EQ(action->GetSettingsString(), "FILE=%25ZENTRIO_TEST_SOUNDS%25ring.wav;WAIT=False;");
}

}  // namespace
