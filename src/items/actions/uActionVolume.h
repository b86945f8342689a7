// The volume action: mutes or unmutes the master audio output.
#pragma once
#include <string>

#include "core/uItemConfig.h"

struct TVolumeConfig {
  bool Mute = true;  // a settings string without "Mute" unmutes
};

class TZeActionVolume : public TZeConfigAction<TVolumeConfig> {
public:
  // "Mute master volume" or "Unmute master volume".
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
