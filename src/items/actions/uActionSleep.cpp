#include "items/actions/uActionSleep.h"

#include "items/actions/uSystemPower.h"
#include "lib/ResourceStrings.h"
#include "services/uMiscUtils.h"

namespace {

constexpr TResourceString sactionforcecritical{"uplanneractions.sactionforcecritical", "Force critical"};
constexpr TResourceString sactiondisablewakeevent{"uplanneractions.sactiondisablewakeevent", "Disable wake event"};

}  // namespace

std::string TZeActionSleep::GetDescription() const {
  std::string text = FConfig.Force ? sactionforcecritical.Str() : "";
  // Either part may be missing, so the separator belongs only between two texts; with neither
  // option set the description is empty.
  return FConfig.DisableWakeEvent ? JoinNonEmpty(text, ", ", sactiondisablewakeevent.Str()) : text;
}

const TSettingsKeys<TSleepConfig>& TZeActionSleep::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>().Add("Force", &TConfig::Force).Add("DisableWakeEvent", &TConfig::DisableWakeEvent);
  return keys;
}

bool TZeActionSleep::Execute(TActionRequest&) { return Suspend(false); }

void TZeActionSleep::InitNames() {
  FID = "Sleep";
  FName = name_action_sleep;
}

bool TZeActionSleep::Suspend(bool hibernate) const {
  // SystemPower throws when no operations are installed, so they have to be set before the first
  // run.
  return SystemPower().SuspendSystem(hibernate, FConfig.Force, FConfig.DisableWakeEvent);
}
