/*
 * Works out how the display is switched, apart from doing it, and holds the installed display
 * operations; switching off never asks for the mouse move.
 */
#include "services/uDisplayUtils.h"

#include "lib/Seam.h"

namespace {

constexpr int32_t kMonitorOn = -1, kMonitorOff = 2;

TSeam<IDisplayPower> displayPower("No display operations are installed");

}  // namespace

TMonitorPowerCall MonitorPowerCall(TWindowsVersion version, bool turnOn) {
  return {.WakeMouseMove = turnOn && version >= wvWin8, .PowerState = turnOn ? kMonitorOn : kMonitorOff};
}

IDisplayPower& DisplayPower() { return displayPower.Get(); }

IDisplayPower* SetDisplayPower(IDisplayPower* power) { return displayPower.Set(power); }
