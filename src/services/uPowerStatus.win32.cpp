/*
 * Reads the mains state and battery percentage through GetSystemPowerStatus, copying both values
 * as Windows reports them. When that call fails, the caller's reading stays untouched.
 */
#include "services/uPowerStatus.h"

#include "lib/WinApi.win32.h"

namespace {

class TWin32PowerStatusSource : public IPowerStatusSource {
public:
  bool ReadPowerStatus(TSystemPowerReading& reading) override {
    SYSTEM_POWER_STATUS status{};
    if (!GetSystemPowerStatus(&status)) return false;
    reading.ACLineStatus = status.ACLineStatus;
    reading.BatteryLifePercent = status.BatteryLifePercent;
    return true;
  }
};

}  // namespace

IPowerStatusSource& PlatformPowerStatusSource() {
  static TWin32PowerStatusSource source;
  return source;
}
