#include "services/uDisplayUtils.h"

#include <stdexcept>

namespace {

constexpr int32_t kMonitorOn = -1, kMonitorOff = 2;

IDisplayPower* installedDisplayPower = nullptr;

}  // namespace

TMonitorPowerCall MonitorPowerCall(TWindowsVersion version, bool turnOn) {
  return {.WakeMouseMove = turnOn && version >= wvWin8, .PowerState = turnOn ? kMonitorOn : kMonitorOff};
}

IDisplayPower& DisplayPower() {
  if (!installedDisplayPower) throw std::logic_error("No display operations are installed");
  return *installedDisplayPower;
}

IDisplayPower* SetDisplayPower(IDisplayPower* power) {
  IDisplayPower* previous = installedDisplayPower;
  installedDisplayPower = power;
  return previous;
}
