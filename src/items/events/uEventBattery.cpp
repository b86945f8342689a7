#include "items/events/uEventBattery.h"

#include <vector>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"

namespace {

constexpr TResourceString name_event_battery{"uplannerevents.name_event_battery", "Battery"};
constexpr TResourceString seventlevelbelowvalue{"uplannerevents.seventlevelbelowvalue", "Level below %s"};
constexpr TResourceString seventlevelabovevalue{"uplannerevents.seventlevelabovevalue", "Level above %s"};
constexpr TResourceString seventpowersupplyonline{"uplannerevents.seventpowersupplyonline", "Power supply online"};
constexpr TResourceString seventpowersupplyoffline{"uplannerevents.seventpowersupplyoffline", "Power supply offline"};
constexpr TResourceString seventpowersupplyunknown{"uplannerevents.seventpowersupplyunknown",
                                                   "Power supply state is unknown"};
constexpr TResourceString seventbatterylevelunknown{"uplannerevents.seventbatterylevelunknown",
                                                    "Battery level is unknown"};
constexpr TResourceString seventbatterylevelvalue{"uplannerevents.seventbatterylevelvalue", "Battery level: %s"};

std::string Percent(int32_t value) { return std::to_string(value) + "%"; }

std::string JoinList(const std::vector<std::string>& parts) {
  std::string text;
  // The separator goes in only once the text holds something: "Level below 5%" and "Power supply
  // offline" become "Level below 5%, Power supply offline". No parts give the empty text.
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

std::string TZeEventBattery::GetStatusText() const {
  if (!FTimer.Enabled() || !FHaveReading) return "";
  std::vector<std::string> parts;
  if (FConfig.CheckBatteryLevel)
    parts.push_back(FLevel < 0 ? seventbatterylevelunknown.Str()
                               : Format(seventbatterylevelvalue.Str(), {Percent(FLevel)}));
  if (FConfig.CheckPowerSupplyState) {
    switch (FSupply) {
      case TPowerSupplyState::Offline:
        parts.push_back(seventpowersupplyoffline.Str());
        break;
      case TPowerSupplyState::Online:
        parts.push_back(seventpowersupplyonline.Str());
        break;
      case TPowerSupplyState::Unknown:
        parts.push_back(seventpowersupplyunknown.Str());
        break;
    }
  }
  return JoinList(parts);
}

std::string TZeEventBattery::GetDescription() const {
  std::vector<std::string> parts;
  if (FConfig.CheckBatteryLevel)
    parts.push_back(Format((FConfig.BatteryLevelBelow ? seventlevelbelowvalue : seventlevelabovevalue).Str(),
                           {Percent(FConfig.BatteryLevelPercentage)}));
  if (FConfig.CheckPowerSupplyState)
    parts.push_back((FConfig.PowerSupplyStateOnline ? seventpowersupplyonline : seventpowersupplyoffline).Str());
  return JoinList(parts);
}

const TSettingsKeys<TBatteryConfig>& TZeEventBattery::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add(
      [](const TConfig& config, TQueryStr& settings) {
        settings.SetBool("CheckBatteryLevel", config.CheckBatteryLevel);
        settings.SetBool("BatteryLevelBelow", config.BatteryLevelBelow);
        settings.SetInt("BatteryLevelPercentage", config.BatteryLevelPercentage);
        settings.SetBool("CheckPowerSupplyState", config.CheckPowerSupplyState);
        settings.SetBool("PowerSupplyStateOnline", config.PowerSupplyStateOnline);
      },
      [](TConfig& config, const TQueryStr& settings) {
        if (settings.HasKey("Percentage")) {
          config = {.CheckBatteryLevel = true,
                    .CheckPowerSupplyState = settings.GetBool("OfflineOnly"),
                    .BatteryLevelBelow = true,
                    .BatteryLevelPercentage = settings.GetInt("Percentage"),
                    .PowerSupplyStateOnline = false};
          return;
        }
        config.CheckBatteryLevel = settings.GetBool("CheckBatteryLevel");
        config.BatteryLevelBelow = settings.GetBool("BatteryLevelBelow");
        config.BatteryLevelPercentage = settings.GetInt("BatteryLevelPercentage");
        config.CheckPowerSupplyState = settings.GetBool("CheckPowerSupplyState");
        config.PowerSupplyStateOnline = settings.GetBool("PowerSupplyStateOnline");
      });
  return keys;
}

// The reading and FHaveReading must be set before Evaluate, which takes no parameters and works
// from these fields.
void TZeEventBattery::DoTimer() {
  FLevel = GetBatteryPercent();
  FSupply = GetPowerSupplyState();
  FHaveReading = true;
  SetTriggered(Evaluate());
}

bool TZeEventBattery::Evaluate() const {
  if (!FHaveReading) return false;
  if (!FConfig.CheckBatteryLevel && !FConfig.CheckPowerSupplyState) return false;
  if (FConfig.CheckBatteryLevel) {
    if (FLevel < 0) return false;
    bool levelMet =
        FConfig.BatteryLevelBelow ? FLevel < FConfig.BatteryLevelPercentage : FLevel > FConfig.BatteryLevelPercentage;
    if (!levelMet) return false;
  }
  if (FConfig.CheckPowerSupplyState) {
    TPowerSupplyState wanted = FConfig.PowerSupplyStateOnline ? TPowerSupplyState::Online : TPowerSupplyState::Offline;
    if (FSupply != wanted) return false;
  }
  return true;
}

void TZeEventBattery::InitNames() {
  FID = "Battery";
  FName = name_event_battery;
}

void TZeEventBattery::DoStart() {
  // An event that is started again must not show or judge the reading of its previous run.
  FHaveReading = false;
  FLevel = -1;
  FSupply = TPowerSupplyState::Unknown;
  FTimer.SetInterval(5000);
  FTimer.SetEnabled(true);
}
