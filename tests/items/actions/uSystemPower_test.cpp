#include "items/actions/uSystemPower.h"

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const TPowerCall& c, std::ostream* out) {
  *out << "{function " << int(c.Function) << ", privilege " << c.EnableShutdownPrivilege << ", quit shell "
       << c.QuitShellWindows << ", flags 0x" << std::hex << c.Flags << ", reason 0x" << c.Reason << std::dec
       << ", message \"" << c.Message << "\", force apps " << c.ForceAppsClosed << ", reboot " << c.RebootAfterShutdown
       << ", hibernate " << c.Hibernate << ", force critical " << c.ForceCritical << ", no wake " << c.DisableWakeEvent
       << "}";
}

namespace {

constexpr TWindowsVersionNumbers Win95{1, 4, 0}, Win98{1, 4, 10}, Win2000{2, 5, 0}, WinXP{2, 5, 1}, Server2003{2, 5, 2},
    Vista{2, 6, 0}, Win7{2, 6, 1}, Win64{2, 6, 4}, Win10{2, 10, 0}, Win11Later{2, 11, 0};
// The top bit alone, so a row with this value also asserts that no further reason bits are set.
constexpr uint32_t Planned = 0x80000000;
const char* const Reason = "Planned shutdown by Zentrio";

TEST(SystemPower, ShutdownCallByWindowsVersionAndOptions) {
  struct {
    TWindowsVersionNumbers Windows;
    TShutdownKind Kind;
    TShutdownOptions Options;
    const char* Message;
    TPowerCall Expected;
  } cases[] = {
      // From Vista on, power-off and reboot go through InitiateShutdown with its own flags.
      {Vista,
       skPowerOff,
       0,
       Reason,
       {.Function = pfInitiateShutdown,
        .EnableShutdownPrivilege = true,
        .Flags = 0x8,
        .Reason = Planned,
        .Message = Reason}},
      {Win10,
       skReboot,
       soForce | soRestartApps,
       "Planned reboot by Zentrio",
       {.Function = pfInitiateShutdown,
        .EnableShutdownPrivilege = true,
        .Flags = 0x87,
        .Reason = Planned,
        .Message = "Planned reboot by Zentrio"}},
      {Win7,
       skPowerOff,
       soForce,
       Reason,
       {.Function = pfInitiateShutdown,
        .EnableShutdownPrivilege = true,
        .Flags = 0xB,
        .Reason = Planned,
        .Message = Reason}},
      {Win11Later,
       skReboot,
       soRestartApps,
       "",
       {.Function = pfInitiateShutdown, .EnableShutdownPrivilege = true, .Flags = 0x84, .Reason = Planned}},
      // On XP and Server 2003 InitiateSystemShutdownEx, which knows no restart of applications.
      {WinXP,
       skPowerOff,
       soRestartApps,
       Reason,
       {.Function = pfInitiateSystemShutdownEx, .EnableShutdownPrivilege = true, .Reason = Planned, .Message = Reason}},
      {Server2003,
       skReboot,
       soForce | soRestartApps,
       "Planned reboot by Zentrio",
       {.Function = pfInitiateSystemShutdownEx,
        .EnableShutdownPrivilege = true,
        .Reason = Planned,
        .Message = "Planned reboot by Zentrio",
        .ForceAppsClosed = true,
        .RebootAfterShutdown = true}},
      // Log-off never uses the Initiate functions; the planned reason from XP on.
      {Win10,
       skLogoff,
       0,
       "",
       {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x0, .Reason = Planned}},
      {Win10,
       skLogoff,
       soForce | soRestartApps,
       "",
       {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x4, .Reason = Planned}},
      {WinXP,
       skLogoff,
       soForce,
       "",
       {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x4, .Reason = Planned}},
      // Windows 2000 and versions classified unknown: ExitWindowsEx without a reason.
      {Win2000, skLogoff, 0, "", {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x0}},
      {Win2000,
       skReboot,
       soForce,
       Reason,
       {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x6}},
      {Win64,
       skPowerOff,
       soRestartApps,
       Reason,
       {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x9}},
      {Win64, skReboot, 0, Reason, {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x2}},
      {Win64, skLogoff, 0, "", {.Function = pfExitWindowsEx, .EnableShutdownPrivilege = true, .Flags = 0x0}},
      // The 9x family has no privileges; its forced log-off first quits the shell's windows.
      {Win98, skLogoff, soForce, "", {.Function = pfExitWindowsEx, .QuitShellWindows = true, .Flags = 0x4}},
      {Win98, skLogoff, 0, "", {.Function = pfExitWindowsEx, .Flags = 0x0}},
      {Win95, skPowerOff, soForce, Reason, {.Function = pfExitWindowsEx, .Flags = 0xD}},
      // A kind from nowhere asks Windows nothing.
      {Win10, static_cast<TShutdownKind>(3), soForce, Reason, {.EnableShutdownPrivilege = true}},
      {Win2000, static_cast<TShutdownKind>(200), 0, "", {.EnableShutdownPrivilege = true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShutdownSystemCall(c.Windows, c.Kind, c.Options, c.Message), c.Expected)
        << c.Windows.PlatformId << ":" << c.Windows.Major << "." << c.Windows.Minor << " kind " << int(c.Kind)
        << " options " << int(c.Options);
  }
}

TEST(SystemPower, SuspendCallPassesTheFlagsAndEnablesThePrivilegeOnNT) {
  struct {
    TWindowsVersionNumbers Windows;
    bool Hibernate, Force, DisableWakeEvent;
    TPowerCall Expected;
  } cases[] = {
      {Win10, false, false, false, {.Function = pfSetSuspendState, .EnableShutdownPrivilege = true}},
      {Win10,
       true,
       false,
       true,
       {.Function = pfSetSuspendState, .EnableShutdownPrivilege = true, .Hibernate = true, .DisableWakeEvent = true}},
      {Win2000,
       false,
       true,
       false,
       {.Function = pfSetSuspendState, .EnableShutdownPrivilege = true, .ForceCritical = true}},
      {Win98,
       true,
       true,
       true,
       {.Function = pfSetSuspendState, .Hibernate = true, .ForceCritical = true, .DisableWakeEvent = true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SuspendSystemCall(c.Windows, c.Hibernate, c.Force, c.DisableWakeEvent), c.Expected)
        << c.Windows.PlatformId << ":" << c.Windows.Major << "." << c.Windows.Minor;
  }
}

}  // namespace
