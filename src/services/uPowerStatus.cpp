/*
 * Turns the system's raw power reading into a supply state, a battery test and a percentage. Each
 * query takes a new reading from the installed source or else the platform's.
 */
#include "services/uPowerStatus.h"

namespace {

IPowerStatusSource* InstalledSource = nullptr;

}  // namespace

IPowerStatusSource& PowerStatusSource() { return InstalledSource ? *InstalledSource : PlatformPowerStatusSource(); }

IPowerStatusSource* SetPowerStatusSource(IPowerStatusSource* source) {
  IPowerStatusSource* previous = InstalledSource;
  InstalledSource = source;
  return previous;
}

TPowerSupplyState GetPowerSupplyState() {
  TSystemPowerReading reading;
  if (!PowerStatusSource().ReadPowerStatus(reading)) return TPowerSupplyState::Unknown;
  switch (reading.ACLineStatus) {
    case 0:
      return TPowerSupplyState::Offline;
    case 1:
      return TPowerSupplyState::Online;
    default:
      return TPowerSupplyState::Unknown;
  }
}

// An unknown state gives false as well, so false does not prove that the mains are connected.
bool IsOnBatteryPower() { return GetPowerSupplyState() == TPowerSupplyState::Offline; }

int32_t GetBatteryPercent() {
  TSystemPowerReading reading;
  if (!PowerStatusSource().ReadPowerStatus(reading)) return -1;
  // 255 is the system's "unknown"; nothing else above 100 is a percentage either.
  return reading.BatteryLifePercent <= 100 ? reading.BatteryLifePercent : -1;
}
