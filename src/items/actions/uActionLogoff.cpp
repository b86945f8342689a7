#include "items/actions/uActionLogoff.h"

#include "items/actions/uActionShutdown.h"
#include "items/actions/uSystemPower.h"

std::string TZeActionLogoff::GetDescription() const { return FConfig.Force ? sactionforce : sactionnotforced; }

const TSettingsKeys<TLogoffConfig>& TZeActionLogoff::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("Force", &TConfig::Force);
  return keys;
}

bool TZeActionLogoff::Execute(TActionRequest&) {
  // Without Force the flags are 0, so running programs are asked before they close.
  return SystemPower().ShutdownSystem(skLogoff, FConfig.Force ? soForce : 0, "");
}

void TZeActionLogoff::InitNames() {
  FID = "Logoff";
  FName = name_action_logoff;
  FTerminal = true;
}
