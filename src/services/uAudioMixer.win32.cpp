#include "services/uAudioMixer.win32.h"

#include "lib/WinApi.win32.h"
// The mixer's types after windows.h.
#include <mmsystem.h>

namespace {

HMIXEROBJ MixerObject(uintptr_t mixer) { return reinterpret_cast<HMIXEROBJ>(mixer); }

}  // namespace

TAudioMixer::TAudioMixer() {
  auto open = FLibrary.Function<decltype(&mixerOpen)>("mixerOpen");
  HMIXER mixer = nullptr;
  if (open && open(&mixer, 0, 0, 0, MIXER_OBJECTF_MIXER) == MMSYSERR_NOERROR)
    FMixer = reinterpret_cast<uintptr_t>(mixer);
}

TAudioMixer::~TAudioMixer() {
  if (!FMixer) return;
  if (auto close = FLibrary.Function<decltype(&mixerClose)>("mixerClose")) close(reinterpret_cast<HMIXER>(FMixer));
}

bool TAudioMixer::SetMute(uint32_t destination, int32_t connection, bool mute) {
  auto getLineInfo = FLibrary.Function<decltype(&mixerGetLineInfoW)>("mixerGetLineInfoW");
  auto getLineControls = FLibrary.Function<decltype(&mixerGetLineControlsW)>("mixerGetLineControlsW");
  auto setControlDetails = FLibrary.Function<decltype(&mixerSetControlDetails)>("mixerSetControlDetails");
  // Everything is checked before the first mixer call, so a missing function or an unopened device
  // changes nothing.
  if (!FMixer || !getLineInfo || !getLineControls || !setControlDetails) return false;

  MIXERLINEW line{};
  line.cbStruct = sizeof line;
  line.dwDestination = destination;
  DWORD which = MIXER_GETLINEINFOF_DESTINATION;
  if (connection >= 0) {
    line.dwSource = static_cast<DWORD>(connection);
    which = MIXER_GETLINEINFOF_SOURCE;
  }
  if (getLineInfo(MixerObject(FMixer), &line, MIXER_OBJECTF_HMIXER | which) != MMSYSERR_NOERROR) return false;

  MIXERCONTROLW control{};
  control.cbStruct = sizeof control;
  MIXERLINECONTROLSW controls{};
  controls.cbStruct = sizeof controls;
  controls.dwLineID = line.dwLineID;
  controls.dwControlType = MIXERCONTROL_CONTROLTYPE_MUTE;
  // Room for one control, which the query by type fills in; a line without a mute control makes it
  // fail.
  controls.cControls = 1;
  controls.cbmxctrl = sizeof control;
  controls.pamxctrl = &control;
  if (getLineControls(MixerObject(FMixer), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE) !=
      MMSYSERR_NOERROR)
    return false;

  MIXERCONTROLDETAILS_BOOLEAN value{mute ? 1 : 0};
  MIXERCONTROLDETAILS details{};
  details.cbStruct = sizeof details;
  details.dwControlID = control.dwControlID;
  details.cChannels = 1;  // one value for every channel
  details.cbDetails = sizeof value;
  details.paDetails = &value;
  return setControlDetails(MixerObject(FMixer), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE) ==
         MMSYSERR_NOERROR;
}
