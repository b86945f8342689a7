#include "items/actions/uActionShutdown.h"

namespace {

constexpr TResourceString name_action_shutdown{"uplanneractions.name_action_shutdown", "Shutdown"};
constexpr TResourceString sactionrestartapps{"uplanneractions.sactionrestartapps", "Restart apps"};

}  // namespace

std::string TZeActionShutdown::GetDescription() const {
  std::string text = FConfig.Force ? sactionforce : sactionnotforced;
  if (FConfig.RestartApps) text += ", " + sactionrestartapps.Str();
  return text;
}

void TZeActionShutdown::SaveSettings(TQueryStr& settings) const {
  settings.SetBool("Force", FConfig.Force);
  settings.SetBool("RestartApps", FConfig.RestartApps);
}

void TZeActionShutdown::LoadSettings(const TQueryStr& settings) {
  FConfig.Force = settings.GetBool("Force");
  FConfig.RestartApps = settings.GetBool("RestartApps");
}

bool TZeActionShutdown::Execute(TActionRequest&) {
  return SystemPower().ShutdownSystem(skPowerOff, Options(), "Planned shutdown by Zentrio");
}

void TZeActionShutdown::InitNames() {
  FID = "Shutdown";
  FName = name_action_shutdown;
  FTerminal = true;
}

void TZeActionShutdown::SetDefaults() { FConfig = {.Force = false, .RestartApps = false}; }

TShutdownOptions TZeActionShutdown::Options() const {
  return (FConfig.Force ? soForce : 0) | (FConfig.RestartApps ? soRestartApps : 0);
}
