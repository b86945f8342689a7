// The shutdown, reboot, log-off, lock, sleep and hibernate actions, on the fake power operations.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "items/actions/uActionHibernate.h"
#include "items/actions/uActionLock.h"
#include "items/actions/uActionLogoff.h"
#include "items/actions/uActionReboot.h"
#include "items/actions/uActionShutdown.h"
#include "items/actions/uActionSleep.h"
#include "support/ActionFactory.h"
#include "support/FakeSystemPower.h"

// GoogleTest finds this function by the type of its argument, so it has to stand in the namespace
// of TFakeSystemPower and not in the unnamed one below. It makes a failed comparison of calls
// readable field by field.
static void PrintTo(const TFakeSystemPower::TCall& c, std::ostream* out) {
  *out << "{operation " << int(c.Operation) << ", kind " << int(c.Kind) << ", options " << int(c.Options)
       << ", message \"" << c.Message << "\", hibernate " << c.Hibernate << ", force " << c.Force << ", no wake "
       << c.DisableWakeEvent << "}";
}

namespace {

using TOperation = TFakeSystemPower::TOperation;

// The actions that end the session, shutdown, reboot and log-off, are terminal. Lock, sleep and
// hibernate are not, so a chain can go on after them.
TEST(PowerActions, NamesTerminalFlagsAndDefaults) {
  const struct {
    TActionFactory New;
    const char *ID, *Name;
    bool Terminal;
    const char *Settings, *Description;
  } cases[] = {
      {MakeAction<TZeActionShutdown>(), "Shutdown", "Shutdown", true, "FORCE=False;RESTARTAPPS=False;", "Not forced"},
      {MakeAction<TZeActionReboot>(), "Reboot", "Reboot", true, "FORCE=False;RESTARTAPPS=False;", "Not forced"},
      {MakeAction<TZeActionLogoff>(), "Logoff", "Logoff", true, "FORCE=False;", "Not forced"},
      {MakeAction<TZeActionLock>(), "Lock", "Lock Workstation", false, "", ""},
      {MakeAction<TZeActionSleep>(), "Sleep", "Sleep", false, "FORCE=False;DISABLEWAKEEVENT=False;", ""},
      {MakeAction<TZeActionHibernate>(), "Hibernate", "Hibernate", false, "FORCE=False;DISABLEWAKEEVENT=False;", ""},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TZeActionObject> action = c.New();
    EXPECT_EQ(action->ID(), c.ID);
    EXPECT_EQ(action->Name(), c.Name) << c.ID;
    EXPECT_EQ(action->Terminal(), c.Terminal) << c.ID;
    EXPECT_EQ(action->GetSettingsString(), c.Settings) << c.ID;
    EXPECT_EQ(action->GetDescription(), c.Description) << c.ID;
  }
}

// Shutdown, reboot and log-off state the force setting either way, as "Force" or "Not forced".
// Sleep and hibernate mention only what is switched on, so neither option set means an empty text.
// Log-off has no RESTARTAPPS setting and ignores the key.
TEST(PowerActions, DescriptionsNameTheOptionsSet) {
  const struct {
    TActionFactory New;
    const char *Settings, *Description;
  } cases[] = {
      {MakeAction<TZeActionShutdown>(), "FORCE=True;", "Force"},
      {MakeAction<TZeActionShutdown>(), "FORCE=True;RESTARTAPPS=True;", "Force, Restart apps"},
      {MakeAction<TZeActionReboot>(), "RESTARTAPPS=True;", "Not forced, Restart apps"},
      {MakeAction<TZeActionLogoff>(), "FORCE=True;RESTARTAPPS=True;", "Force"},
      {MakeAction<TZeActionSleep>(), "FORCE=True;DISABLEWAKEEVENT=True;", "Force critical, Disable wake event"},
      {MakeAction<TZeActionSleep>(), "DISABLEWAKEEVENT=True;", "Disable wake event"},
      {MakeAction<TZeActionHibernate>(), "FORCE=True;", "Force critical"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadAction(c.New, c.Settings)->GetDescription(), c.Description) << c.Settings;
}

TEST(PowerActions, EachAsksForItsOperationWithItsSettings) {
  const struct {
    TActionFactory New;
    const char* Settings;
    TFakeSystemPower::TCall Expected;
  } cases[] = {
      // A preset entry without keys: an unforced shutdown that restarts no programs.
      {MakeAction<TZeActionShutdown>(), "", {TOperation::Shutdown, skPowerOff, 0, "Planned shutdown by Zentrio"}},
      {MakeAction<TZeActionShutdown>(),
       "FORCE=True;RESTARTAPPS=True;",
       {TOperation::Shutdown, skPowerOff, soForce | soRestartApps, "Planned shutdown by Zentrio"}},
      {MakeAction<TZeActionReboot>(),
       "RESTARTAPPS=True;",
       {TOperation::Shutdown, skReboot, soRestartApps, "Planned reboot by Zentrio"}},
      {MakeAction<TZeActionLogoff>(), "FORCE=True;RESTARTAPPS=True;", {TOperation::Shutdown, skLogoff, soForce, ""}},
      {MakeAction<TZeActionLogoff>(), "", {TOperation::Shutdown, skLogoff, 0, ""}},
      {MakeAction<TZeActionLock>(), "FORCE=True;", {TOperation::Lock}},
      {MakeAction<TZeActionSleep>(), "FORCE=True;", {.Operation = TOperation::Suspend, .Force = true}},
      {MakeAction<TZeActionHibernate>(),
       "DISABLEWAKEEVENT=True;",
       {.Operation = TOperation::Suspend, .Hibernate = true, .DisableWakeEvent = true}},
  };
  for (bool accepted : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.Settings << (accepted ? " accepted" : " refused"));
      TFakeSystemPower power;
      power.Result = accepted;
      std::unique_ptr<TZeActionObject> action = LoadAction(c.New, c.Settings);
      TActionRequest request = arNone;
      EXPECT_EQ(action->Run(request), accepted);
      EXPECT_EQ(request, arNone);
      EXPECT_EQ(action->GetStatusText(), accepted ? "Finished" : "Error");
      EXPECT_EQ(power.Calls, std::vector<TFakeSystemPower::TCall>{c.Expected});
    }
  }
}

}  // namespace
