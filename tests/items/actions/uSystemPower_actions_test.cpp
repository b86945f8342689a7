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
#include "support/FakeSystemPower.h"

static void PrintTo(const TFakeSystemPower::TCall& c, std::ostream* out) {
  *out << "{operation " << int(c.Operation) << ", kind " << int(c.Kind) << ", options " << int(c.Options)
       << ", message \"" << c.Message << "\", hibernate " << c.Hibernate << ", force " << c.Force << ", no wake "
       << c.DisableWakeEvent << "}";
}

namespace {

using TOperation = TFakeSystemPower::TOperation;
using TFactory = std::function<std::unique_ptr<TZeActionObject>()>;

template <typename T>
TFactory Make() {
  return [] { return TZeActionObject::Create<T>(); };
}

std::unique_ptr<TZeActionObject> Load(const TFactory& make, const char* settings) {
  std::unique_ptr<TZeActionObject> action = make();
  action->SetSettingsString(settings);
  return action;
}

TEST(PowerActions, NamesTerminalFlagsAndDefaults) {
  const struct {
    TFactory New;
    const char *ID, *Name;
    bool Terminal;
    const char *Settings, *Description;
  } cases[] = {
      {Make<TZeActionShutdown>(), "Shutdown", "Shutdown", true, "FORCE=False;RESTARTAPPS=False;", "Not forced"},
      {Make<TZeActionReboot>(), "Reboot", "Reboot", true, "FORCE=False;RESTARTAPPS=False;", "Not forced"},
      {Make<TZeActionLogoff>(), "Logoff", "Logoff", true, "FORCE=False;", "Not forced"},
      {Make<TZeActionLock>(), "Lock", "Lock Workstation", false, "", ""},
      {Make<TZeActionSleep>(), "Sleep", "Sleep", false, "FORCE=False;DISABLEWAKEEVENT=False;", ""},
      {Make<TZeActionHibernate>(), "Hibernate", "Hibernate", false, "FORCE=False;DISABLEWAKEEVENT=False;", ""},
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

TEST(PowerActions, DescriptionsNameTheOptionsSet) {
  const struct {
    TFactory New;
    const char *Settings, *Description;
  } cases[] = {
      {Make<TZeActionShutdown>(), "FORCE=True;", "Force"},
      {Make<TZeActionShutdown>(), "FORCE=True;RESTARTAPPS=True;", "Force, Restart apps"},
      {Make<TZeActionReboot>(), "RESTARTAPPS=True;", "Not forced, Restart apps"},
      {Make<TZeActionLogoff>(), "FORCE=True;RESTARTAPPS=True;", "Force"},
      {Make<TZeActionSleep>(), "FORCE=True;DISABLEWAKEEVENT=True;", "Force critical, Disable wake event"},
      {Make<TZeActionSleep>(), "DISABLEWAKEEVENT=True;", "Disable wake event"},
      {Make<TZeActionHibernate>(), "FORCE=True;", "Force critical"},
  };
  for (const auto& c : cases) EXPECT_EQ(Load(c.New, c.Settings)->GetDescription(), c.Description) << c.Settings;
}

TEST(PowerActions, EachAsksForItsOperationWithItsSettings) {
  const struct {
    TFactory New;
    const char* Settings;
    TFakeSystemPower::TCall Expected;
  } cases[] = {
      // A preset entry without keys: an unforced shutdown that restarts no programs.
      {Make<TZeActionShutdown>(), "", {TOperation::Shutdown, skPowerOff, 0, "Planned shutdown by Zentrio"}},
      {Make<TZeActionShutdown>(), "FORCE=True;RESTARTAPPS=True;",
       {TOperation::Shutdown, skPowerOff, soForce | soRestartApps, "Planned shutdown by Zentrio"}},
      {Make<TZeActionReboot>(), "RESTARTAPPS=True;",
       {TOperation::Shutdown, skReboot, soRestartApps, "Planned reboot by Zentrio"}},
      {Make<TZeActionLogoff>(), "FORCE=True;RESTARTAPPS=True;", {TOperation::Shutdown, skLogoff, soForce, ""}},
      {Make<TZeActionLogoff>(), "", {TOperation::Shutdown, skLogoff, 0, ""}},
      {Make<TZeActionLock>(), "FORCE=True;", {TOperation::Lock}},
      {Make<TZeActionSleep>(), "FORCE=True;", {.Operation = TOperation::Suspend, .Force = true}},
      {Make<TZeActionHibernate>(), "DISABLEWAKEEVENT=True;",
       {.Operation = TOperation::Suspend, .Hibernate = true, .DisableWakeEvent = true}},
  };
  for (bool accepted : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.Settings << (accepted ? " accepted" : " refused"));
      TFakeSystemPower power;
      power.Result = accepted;
      std::unique_ptr<TZeActionObject> action = Load(c.New, c.Settings);
      TActionRequest request = arNone;
      EXPECT_EQ(action->Run(request), accepted);
      EXPECT_EQ(request, arNone);
      EXPECT_EQ(action->GetStatusText(), accepted ? "Finished" : "Error");
      EXPECT_EQ(power.Calls, std::vector<TFakeSystemPower::TCall>{c.Expected});
    }
  }
}

}  // namespace
