#include "items/actions/uActionReboot.h"

bool TZeActionReboot::Execute(TActionRequest&) {
  return SystemPower().ShutdownSystem(skReboot, Options(), "Planned reboot by Zentrio");
}

void TZeActionReboot::InitNames() {
  FID = "Reboot";
  FName = name_action_reboot;
  FTerminal = true;
}
