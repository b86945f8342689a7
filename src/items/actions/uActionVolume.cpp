/*
 * Passes the Mute setting to the master mute service and returns its answer as the action's
 * success. The setting names the wanted state and is no toggle, so running the action twice asks
 * for the same state twice.
 */
#include "items/actions/uActionVolume.h"

#include "lib/ResourceStrings.h"
#include "services/uAudioMute.h"

namespace {

constexpr TResourceString name_action_volume{"uplanneractions.name_action_volume", "Volume"};
constexpr TResourceString sactionmutemastervolume{"uplanneractions.sactionmutemastervolume", "Mute master volume"};
constexpr TResourceString sactionunmutemastervolume{"uplanneractions.sactionunmutemastervolume",
                                                    "Unmute master volume"};

}  // namespace

std::string TZeActionVolume::GetDescription() const {
  // The chosen constant turns into a std::string only on return.
  return FConfig.Mute ? sactionmutemastervolume : sactionunmutemastervolume;
}

const TSettingsKeys<TVolumeConfig>& TZeActionVolume::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("Mute", &TConfig::Mute);
  return keys;
}

bool TZeActionVolume::Execute(TActionRequest&) { return MasterMute().SetMasterMute(FConfig.Mute); }

void TZeActionVolume::InitNames() {
  FID = "Volume";
  FName = name_action_volume;
}
