// The shutdown action: asks Windows to power the computer off. The reboot action shares its
// settings and descriptions.
#pragma once
#include <string>

#include "core/uItemConfig.h"
#include "items/actions/uSystemPower.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_shutdown{"uplanneractions.name_action_shutdown", "Shutdown"};

// The descriptions of the shutdown, reboot and log-off actions.
constexpr TResourceString sactionforce{"uplanneractions.sactionforce", "Force"};
constexpr TResourceString sactionnotforced{"uplanneractions.sactionnotforced", "Not forced"};

struct TShutdownConfig {
  bool Force = false;        // close programs without asking them
  bool RestartApps = false;  // restart the registered programs after the next start (Vista on)
};

class TZeActionShutdown : public TZeConfigAction<TShutdownConfig> {
public:
  // "Force" or "Not forced", then ", Restart apps" when set.
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;

  TShutdownOptions Options() const;
};
