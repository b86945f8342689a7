// The log-off action: asks Windows to end the user's session.
#pragma once
#include <string>

#include "core/uItemConfig.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_logoff{"uplanneractions.name_action_logoff", "Logoff"};

struct TLogoffConfig {
  bool Force = false;  // close programs without asking them
};

class TZeActionLogoff : public TZeConfigAction<TLogoffConfig> {
public:
  // "Force" or "Not forced".
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
