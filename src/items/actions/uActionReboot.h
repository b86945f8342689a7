// The reboot action: asks Windows to restart the computer, with the settings of the shutdown.
#pragma once
#include "items/actions/uActionShutdown.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_reboot{"uplanneractions.name_action_reboot", "Reboot"};

class TZeActionReboot : public TZeActionShutdown {
protected:
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
