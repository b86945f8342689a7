// Muting on Windows. The test prefix has no audio device: every path fails cleanly there.
#include <gtest/gtest.h>

#include <vector>

#include "lib/WinApi.win32.h"
#include "services/uAudioMixer.win32.h"
#include "services/uAudioMute.h"
// Core Audio after windows.h.
#include <endpointvolume.h>

namespace {

// An endpoint whose SetMute answers as told and records the state asked for; nothing else of it
// is used.
class TScriptedEndpoint : public IAudioEndpointVolume {
public:
  explicit TScriptedEndpoint(HRESULT answer) : FAnswer(answer) {}
  HRESULT STDMETHODCALLTYPE SetMute(WINBOOL mute, LPCGUID) override {
    Asked.push_back(mute != FALSE);
    return FAnswer;
  }
  std::vector<bool> Asked;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE RegisterControlChangeNotify(IAudioEndpointVolumeCallback*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnregisterControlChangeNotify(IAudioEndpointVolumeCallback*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetChannelCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetMasterVolumeLevel(FLOAT, LPCGUID) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetMasterVolumeLevelScalar(FLOAT, LPCGUID) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMasterVolumeLevel(FLOAT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMasterVolumeLevelScalar(FLOAT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetChannelVolumeLevel(UINT, FLOAT, LPCGUID) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetChannelVolumeLevelScalar(UINT, FLOAT, LPCGUID) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetChannelVolumeLevel(UINT, FLOAT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetChannelVolumeLevelScalar(UINT, FLOAT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMute(WINBOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetVolumeStepInfo(UINT*, UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE VolumeStepUp(LPCGUID) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE VolumeStepDown(LPCGUID) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryHardwareSupport(DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetVolumeRange(FLOAT*, FLOAT*, FLOAT*) override { return E_NOTIMPL; }

private:
  HRESULT FAnswer;
};

// S_FALSE is the endpoint's answer when the state was so already: muting a muted output is no
// failure.
TEST(AudioMute, EverySuccessOfTheEndpointIsSuccessAndEveryFailureFailure) {
  const struct {
    HRESULT Answer;
    bool Success;
  } cases[] = {{S_OK, true}, {S_FALSE, true}, {E_FAIL, false}, {E_ACCESSDENIED, false}};
  for (const auto& c : cases) {
    for (bool mute : {true, false}) {
      SCOPED_TRACE(testing::Message() << std::hex << c.Answer << " " << mute);
      TScriptedEndpoint endpoint(c.Answer);
      EXPECT_EQ(SetEndpointMute(endpoint, mute), c.Success);
      EXPECT_EQ(endpoint.Asked, std::vector<bool>{mute});
    }
  }
}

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
