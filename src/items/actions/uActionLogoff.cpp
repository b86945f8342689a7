#include "items/actions/uActionLogoff.h"

#include "items/actions/uActionShutdown.h"
#include "items/actions/uSystemPower.h"

namespace {

constexpr TResourceString name_action_logoff{"uplanneractions.name_action_logoff", "Logoff"};

}  // namespace

std::string TZeActionLogoff::GetDescription() const { return FConfig.Force ? sactionforce : sactionnotforced; }

void TZeActionLogoff::SaveSettings(TQueryStr& settings) const { settings.SetBool("Force", FConfig.Force); }

void TZeActionLogoff::LoadSettings(const TQueryStr& settings) { FConfig.Force = settings.GetBool("Force"); }

bool TZeActionLogoff::Execute(TActionRequest&) {
  return SystemPower().ShutdownSystem(skLogoff, FConfig.Force ? soForce : 0, "");
}

void TZeActionLogoff::InitNames() {
  FID = "Logoff";
  FName = name_action_logoff;
  FTerminal = true;
}

void TZeActionLogoff::SetDefaults() { FConfig = {.Force = false}; }
