// The battery event: met while the battery charge is below or above a percentage, while the
// machine runs on mains or on battery, or while both hold; checked every five seconds.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"
#include "services/uPowerStatus.h"

struct TBatteryConfig {
  bool CheckBatteryLevel = true;
  bool CheckPowerSupplyState = true;
  bool BatteryLevelBelow = true;  // false: above
  int32_t BatteryLevelPercentage = 5;
  bool PowerSupplyStateOnline = false;  // true: met on mains; false: met on battery
};

class TZeEventBattery : public TZeConfigEvent<TBatteryConfig> {
public:
  // After the first check while running: "Battery level: N%" or "Battery level is unknown", and
  // "Power supply online", "Power supply offline" or "Power supply state is unknown", joined
  // with ", " for the conditions that take part.
  std::string GetStatusText() const override;
  // "Level below N%" / "Level above N%" and "Power supply online" / "Power supply offline".
  std::string GetDescription() const override;

protected:
  // Presets of the older "BatteryLow" type hold "Percentage" and "OfflineOnly" instead: a
  // battery below the percentage, with the mains check as "OfflineOnly" says.
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void DoTimer() override;
  void InitNames() override;
  // Clears the reading; the first check comes five seconds after the start.
  void DoStart() override;

private:
  // The conditions that take part hold for the last reading; an unknown level or mains state
  // meets no condition.
  bool Evaluate() const;

  int32_t FLevel = -1;
  TPowerSupplyState FSupply = TPowerSupplyState::Unknown;
  bool FHaveReading = false;
};
