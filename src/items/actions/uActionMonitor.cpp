#include "items/actions/uActionMonitor.h"

#include "lib/ResourceStrings.h"
#include "services/uDisplayUtils.h"
#include "services/uMiscUtils.h"

namespace {

constexpr TResourceString name_action_monitor{"uplanneractions.name_action_monitor", "Monitor"};
constexpr TResourceString sactionturnoff{"uplanneractions.sactionturnoff", "Turn off"};
constexpr TResourceString sactionturnon{"uplanneractions.sactionturnon", "Turn on"};

constexpr uint32_t kSettleMilliseconds = 500;

}  // namespace

std::string TZeActionMonitor::GetDescription() const {
  switch (FConfig.Action) {
    case TMonitorAction::maTurnOff:
      return sactionturnoff;
    case TMonitorAction::maTurnOn:
      return sactionturnon;
    default:
      return "";
  }
}

const TSettingsKeys<TMonitorConfig>& TZeActionMonitor::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("Action", &TConfig::Action, TAbsentKey::KeepsValue);
  return keys;
}

bool TZeActionMonitor::Execute(TActionRequest&) {
  switch (FConfig.Action) {
    case TMonitorAction::maTurnOff:
      WaitWithMessages(kSettleMilliseconds);
      return DisplayPower().SetMonitorPower(false);
    case TMonitorAction::maTurnOn:
      return DisplayPower().SetMonitorPower(true);
    default:
      return false;
  }
}

void TZeActionMonitor::InitNames() {
  FID = "Monitor";
  FName = name_action_monitor;
}
