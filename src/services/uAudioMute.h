// Muting and unmuting the master audio output: through Core Audio from Windows Vista on, through
// the waveform mixer before. The volume action reaches it through IMasterMute, so that its tests
// never touch the sound.
#pragma once
#include <cstdint>

#include "services/uWinVersion.h"

enum class TMuteMethod : uint8_t { CoreAudio, Mixer };
// Core Audio on Windows Vista and later (major version above 5), else the mixer.
TMuteMethod MasterMuteMethod(const TWindowsVersionNumbers& windows);

class IMasterMute {
public:
  virtual ~IMasterMute() = default;
  // True when the mute state was set; false on every failure (no device, no library), never raises.
  virtual bool SetMasterMute(bool mute) = 0;
};

// Raises std::logic_error when none is installed: the program installs the Windows operation at
// start-up, tests a fake.
IMasterMute& MasterMute();
// Installs the operation (not owned) and returns the one it replaces; nullptr uninstalls.
IMasterMute* SetMasterMuteOperation(IMasterMute* mute);

#ifdef _WIN32
struct IAudioEndpointVolume;

bool SetMasterMute(bool mute);
// The default render endpoint of the console role; COM is initialised for the call.
bool CoreAudioSetMute(bool mute);
// The endpoint's mute state set; true for every success, also S_FALSE (it was so already).
bool SetEndpointMute(IAudioEndpointVolume& volume, bool mute);
// The master output line of the first mixer device.
bool MixerSetMute(bool mute);
// The real operation: it mutes the computer.
IMasterMute& Win32MasterMute();
#endif
