/*
 * Restarts the computer through the installed power operations, using the option bits of the
 * inherited shutdown settings, and is terminal.
 */
#include "items/actions/uActionReboot.h"

namespace {

constexpr TResourceString name_action_reboot{"uplanneractions.name_action_reboot", "Reboot"};

}  // namespace

bool TZeActionReboot::Execute(TActionRequest&) {
  return SystemPower().ShutdownSystem(skReboot, Options(), "Planned reboot by Zentrio");
}

void TZeActionReboot::InitNames() {
  FID = "Reboot";
  FName = name_action_reboot;
  FTerminal = true;
}
