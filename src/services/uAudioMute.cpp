#include "services/uAudioMute.h"

#include <stdexcept>

namespace {

IMasterMute* installedMasterMute = nullptr;

}  // namespace

TMuteMethod MasterMuteMethod(const TWindowsVersionNumbers& windows) {
  return windows.Major > 5 ? TMuteMethod::CoreAudio : TMuteMethod::Mixer;
}

IMasterMute& MasterMute() {
  if (!installedMasterMute) throw std::logic_error("No audio operations are installed");
  return *installedMasterMute;
}

IMasterMute* SetMasterMuteOperation(IMasterMute* mute) {
  IMasterMute* previous = installedMasterMute;
  installedMasterMute = mute;
  return previous;
}
