// Switching the display off and on, starting the screen saver or a screen-saver program, and
// listing the installed screen savers. The monitor and screen-saver actions reach the display
// through IDisplayPower, so that their tests never switch it.
#pragma once
#include <cstdint>
#include <string>

#include "services/uWinVersion.h"

// How the display is switched: the SC_MONITORPOWER parameter, and whether the mouse is first
// moved by zero, which wakes the display from Windows 8 on.
struct TMonitorPowerCall {
  bool WakeMouseMove = false;
  int32_t PowerState = 0;  // -1 on, 2 off
  bool operator==(const TMonitorPowerCall&) const = default;
};
TMonitorPowerCall MonitorPowerCall(TWindowsVersion version, bool turnOn);

// The display operations of the running Windows.
class IDisplayPower {
public:
  virtual ~IDisplayPower() = default;
  // True when the display's system command was handled; never raises.
  virtual bool SetMonitorPower(bool turnOn) = 0;
  // True when the screen-saver system command was handled; never raises.
  virtual bool StartScreenSaver() = 0;
  // Starts the screen-saver program with "/S" without waiting: true once it started. Raises
  // EProcess when it cannot be started.
  virtual bool RunScreenSaverFile(const std::string& fileName) = 0;
};

// Raises std::logic_error when none is installed: the program installs the Windows operations at
// start-up, tests a fake.
IDisplayPower& DisplayPower();
// Installs the operations (not owned) and returns the ones they replace; nullptr uninstalls.
IDisplayPower* SetDisplayPower(IDisplayPower* power);
