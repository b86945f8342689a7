#include "items/actions/uActionShutdown.h"

namespace {

constexpr TResourceString sactionrestartapps{"uplanneractions.sactionrestartapps", "Restart apps"};

}  // namespace

std::string TZeActionShutdown::GetDescription() const {
  std::string text = FConfig.Force ? sactionforce : sactionnotforced;
  if (FConfig.RestartApps) text += ", " + sactionrestartapps.Str();
  return text;
}

const TSettingsKeys<TShutdownConfig>& TZeActionShutdown::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>().Add("Force", &TConfig::Force).Add("RestartApps", &TConfig::RestartApps);
  return keys;
}

bool TZeActionShutdown::Execute(TActionRequest&) {
  return SystemPower().ShutdownSystem(skPowerOff, Options(), "Planned shutdown by Zentrio");
}

void TZeActionShutdown::InitNames() {
  FID = "Shutdown";
  FName = name_action_shutdown;
  FTerminal = true;
}

TShutdownOptions TZeActionShutdown::Options() const {
  // Force alone gives 1, RestartApps alone 2 and both together 3.
  return (FConfig.Force ? soForce : 0) | (FConfig.RestartApps ? soRestartApps : 0);
}
