#include "items/actions/uSystemPower.h"

#include <stdexcept>

namespace {

constexpr int32_t PlatformWin9x = 1, PlatformNT = 2;

constexpr uint32_t SHUTDOWN_FORCE_OTHERS = 0x1, SHUTDOWN_FORCE_SELF = 0x2, SHUTDOWN_RESTART = 0x4,
                   SHUTDOWN_POWEROFF = 0x8, SHUTDOWN_RESTARTAPPS = 0x80;
constexpr uint32_t EWX_LOGOFF = 0x0, EWX_SHUTDOWN = 0x1, EWX_REBOOT = 0x2, EWX_FORCE = 0x4, EWX_POWEROFF = 0x8;
constexpr uint32_t SHTDN_REASON_FLAG_PLANNED = 0x80000000;

// The object is only pointed to, so it must stay alive until it is replaced or uninstalled.
ISystemPower* installedPower = nullptr;

// False for a kind that is none of the three.
bool ExitWindowsFlags(TShutdownKind kind, bool force, uint32_t& flags) {
  switch (kind) {
    case skPowerOff:
      flags = EWX_SHUTDOWN | EWX_POWEROFF;
      break;
    case skReboot:
      flags = EWX_REBOOT;
      break;
    case skLogoff:
      flags = EWX_LOGOFF;
      break;
    default:
      return false;
  }
  if (force) flags |= EWX_FORCE;
  return true;
}

}  // namespace

TPowerCall ShutdownSystemCall(const TWindowsVersionNumbers& windows, TShutdownKind kind, TShutdownOptions options,
                              std::string_view message) {
  TWindowsVersion version = ClassifyWindowsVersion(windows);
  bool force = options & soForce;
  bool reboot = kind == skReboot;
  TPowerCall call;
  call.EnableShutdownPrivilege = windows.PlatformId == PlatformNT;
  // Log-off skips this block, because neither Initiate function can log a user off.
  if (kind == skPowerOff || kind == skReboot) {
    // The newest version is tested first, since Vista also passes the Windows XP test below.
    if (version >= wvWinVista) {
      call.Function = pfInitiateShutdown;
      // A forced reboot that restarts programs gives 0x4 | 0x80 | 0x3 = 0x87.
      call.Flags = (reboot ? SHUTDOWN_RESTART : SHUTDOWN_POWEROFF) |
                   (options & soRestartApps ? SHUTDOWN_RESTARTAPPS : 0) |
                   (force ? SHUTDOWN_FORCE_OTHERS | SHUTDOWN_FORCE_SELF : 0);
      call.Reason = SHTDN_REASON_FLAG_PLANNED;
      call.Message = message;
      return call;
    }
    if (version >= wvWinXP) {
      call.Function = pfInitiateSystemShutdownEx;
      call.ForceAppsClosed = force;
      call.RebootAfterShutdown = reboot;
      call.Reason = SHTDN_REASON_FLAG_PLANNED;
      call.Message = message;
      return call;
    }
  }
  // For an unknown kind Function is still pfNone, so the returned call fails without reaching
  // Windows.
  if (!ExitWindowsFlags(kind, force, call.Flags)) return call;
  call.Function = pfExitWindowsEx;
  call.Reason = version >= wvWinXP ? SHTDN_REASON_FLAG_PLANNED : 0;
  // EWX_LOGOFF is 0, so the flags equal EWX_FORCE only for a forced log-off; a forced reboot has
  // 0x2 | 0x4 = 0x6.
  call.QuitShellWindows = windows.PlatformId == PlatformWin9x && call.Flags == EWX_FORCE;
  return call;
}

TPowerCall SuspendSystemCall(const TWindowsVersionNumbers& windows, bool hibernate, bool force, bool disableWakeEvent) {
  TPowerCall call;
  call.Function = pfSetSuspendState;
  call.EnableShutdownPrivilege = windows.PlatformId == PlatformNT;
  call.Hibernate = hibernate;
  call.ForceCritical = force;
  call.DisableWakeEvent = disableWakeEvent;
  return call;
}

ISystemPower& SystemPower() {
  if (!installedPower) throw std::logic_error("No power operations are installed");
  return *installedPower;
}

ISystemPower* SetSystemPower(ISystemPower* power) {
  // Returning the previous pointer lets a caller put it back afterwards.
  ISystemPower* previous = installedPower;
  installedPower = power;
  return previous;
}
