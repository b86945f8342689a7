// Powering off, rebooting, logging off, suspending and locking the computer.
//
// Which Windows call an operation makes is decided by the pure functions below, by the Windows
// version and the options; the Windows side carries the call out. The power actions reach it
// through ISystemPower, so that their tests never shut anything down.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "services/uWinVersion.h"

enum TShutdownKind : uint8_t { skPowerOff, skReboot, skLogoff };

// A set of these bits.
using TShutdownOptions = uint8_t;
constexpr TShutdownOptions soForce = 1 << 0, soRestartApps = 1 << 1;

// The Windows function a power operation ends in; pfNone fails without asking Windows.
enum TPowerFunction : uint8_t {
  pfNone,
  pfInitiateShutdown,
  pfInitiateSystemShutdownEx,
  pfExitWindowsEx,
  pfSetSuspendState,
  pfLockWorkStation,
};

// One call, with the arguments that Windows gets. The grace period and time-out are always 0.
struct TPowerCall {
  TPowerFunction Function = pfNone;
  bool EnableShutdownPrivilege = false;  // first, whatever its result (the NT family)
  bool QuitShellWindows = false;         // before ExitWindowsEx (a forced log-off on the 9x family)
  uint32_t Flags = 0;                    // InitiateShutdown: SHUTDOWN_*; ExitWindowsEx: EWX_*
  uint32_t Reason = 0;                   // SHTDN_REASON_*
  std::string Message;                   // the Initiate functions; empty: none
  bool ForceAppsClosed = false;          // InitiateSystemShutdownEx
  bool RebootAfterShutdown = false;      // InitiateSystemShutdownEx
  bool Hibernate = false;                // SetSuspendState
  bool ForceCritical = false;            // SetSuspendState
  bool DisableWakeEvent = false;         // SetSuspendState
  bool operator==(const TPowerCall&) const = default;
};

// Power off or reboot from Windows Vista on: InitiateShutdown (RestartApps counts); from Windows
// XP on: InitiateSystemShutdownEx (RestartApps does not). Log-off, and everything on older or
// unknown versions: ExitWindowsEx, with the planned reason from Windows XP on. There is no
// fallback from one function to another.
TPowerCall ShutdownSystemCall(const TWindowsVersionNumbers& windows, TShutdownKind kind, TShutdownOptions options,
                              std::string_view message);
TPowerCall SuspendSystemCall(const TWindowsVersionNumbers& windows, bool hibernate, bool force, bool disableWakeEvent);

// The power operations of the running Windows. Each returns whether Windows accepted the request
// and never raises.
class ISystemPower {
public:
  virtual ~ISystemPower() = default;
  virtual bool ShutdownSystem(TShutdownKind kind, TShutdownOptions options, const std::string& message) = 0;
  virtual bool SuspendSystem(bool hibernate, bool force, bool disableWakeEvent) = 0;
  virtual bool LockComputer() = 0;
};

// Raises std::logic_error when none is installed: the program installs Win32SystemPower at
// start-up, tests a fake.
ISystemPower& SystemPower();
// Installs the operations (not owned) and returns the ones they replace; nullptr uninstalls.
ISystemPower* SetSystemPower(ISystemPower* power);

#ifdef _WIN32
// The real operations: they shut the computer down.
ISystemPower& Win32SystemPower();
// Makes the call; every library is loaded by name for it and freed again. False when the library
// or the function is missing or Windows refuses.
bool ExecutePowerCall(const TPowerCall& call);
// Enables or disables a privilege of the program's own token; false also when the token does
// not hold it.
bool EnablePrivilege(const std::string& name, bool enable);
bool EnableShutdownPrivilege();
#endif
