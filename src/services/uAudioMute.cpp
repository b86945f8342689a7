/*
 * Picks the mute method from the major version and keeps the installed operation in one shared
 * seam; major 6 gives Core Audio, 5 the mixer.
 */
#include "services/uAudioMute.h"

#include "lib/Seam.h"

namespace {

TSeam<IMasterMute> masterMute("No audio operations are installed");

}  // namespace

TMuteMethod MasterMuteMethod(const TWindowsVersionNumbers& windows) {
  return windows.Major > 5 ? TMuteMethod::CoreAudio : TMuteMethod::Mixer;
}

IMasterMute& MasterMute() { return masterMute.Get(); }

IMasterMute* SetMasterMuteOperation(IMasterMute* mute) { return masterMute.Set(mute); }
