#include "services/uAudioMute.h"

#include "lib/ComObjects.win32.h"
#include "services/uAudioMixer.win32.h"
// Core Audio after windows.h.
#include <endpointvolume.h>
#include <mmdeviceapi.h>

namespace {

// The documented identifiers, here so that no GUID library is needed.
constexpr GUID kMMDeviceEnumerator = {0xBCDE0395, 0xE52F, 0x467C, {0x8E, 0x3D, 0xC4, 0x57, 0x92, 0x91, 0x69, 0x2E}};
constexpr GUID kIMMDeviceEnumerator = {0xA95664D2, 0x9614, 0x4F35, {0xA7, 0x46, 0xDE, 0x8D, 0xB6, 0x36, 0x17, 0xE6}};
constexpr GUID kIAudioEndpointVolume = {0x5CDF2C82, 0x841E, 0x4546, {0x97, 0x22, 0x0C, 0xF7, 0x40, 0x78, 0x22, 0x9A}};

class TWin32MasterMute : public IMasterMute {
public:
  // The leading :: is needed: without it the name would find this method, which would call itself
  // without end.
  bool SetMasterMute(bool mute) override { return ::SetMasterMute(mute); }
};

}  // namespace

bool SetMasterMute(bool mute) {
  return MasterMuteMethod(GetWindowsVersionNumbers()) == TMuteMethod::CoreAudio ? CoreAudioSetMute(mute)
                                                                                : MixerSetMute(mute);
}

bool CoreAudioSetMute(bool mute) {
  TComInitialization com;
  // Declared after the initialisation: released before it is undone.
  TComPtr<IMMDeviceEnumerator> enumerator;
  if (FAILED(CreateComObject(kMMDeviceEnumerator, CLSCTX_INPROC_SERVER, kIMMDeviceEnumerator, enumerator)))
    return false;
  IMMDevice* device = nullptr;
  if (FAILED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, &device)) || !device) return false;
  TComPtr<IMMDevice> endpoint(device);
  void* activated = nullptr;
  if (FAILED(endpoint->Activate(kIAudioEndpointVolume, CLSCTX_INPROC_SERVER, nullptr, &activated)) || !activated)
    return false;
  TComPtr<IAudioEndpointVolume> volume(static_cast<IAudioEndpointVolume*>(activated));
  return SetEndpointMute(*volume, mute);
}

bool SetEndpointMute(IAudioEndpointVolume& volume, bool mute) {
  return SUCCEEDED(volume.SetMute(mute ? TRUE : FALSE, nullptr));
}

bool MixerSetMute(bool mute) {
  TAudioMixer mixer;
  // No check of Opened is needed, since SetMute returns false on a mixer that did not open.
  return mixer.SetMute(0, -1, mute);
}

IMasterMute& Win32MasterMute() {
  // Lives until the program ends, so it can be installed as an operation that nobody owns.
  static TWin32MasterMute mute;
  return mute;
}
