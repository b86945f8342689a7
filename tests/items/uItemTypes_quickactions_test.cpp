#include "core/uQuickActionRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/uActionRegistry.h"
#include "items/uItemTypes.h"
#include "support/FakeAlarmDialog.h"
#include "support/FakeDeviceActions.h"
#include "support/FakeSystemPower.h"
#include "support/SimulatedLoop.h"

namespace {

// Every operation the quick actions can reach, answered by fakes; a run is told by what they
// recorded.
class QuickActionsTest : public testing::Test {
protected:
  QuickActionsTest() { RegisterQuickActions(); }
  ~QuickActionsTest() override { FreeQuickActionList(); }

  // What the fakes saw, as one short text per operation.
  std::vector<std::string> Journal() const {
    std::vector<std::string> journal;
    for (const auto& call : Power.Calls) {
      std::string force = (call.Options & soForce) || call.Force ? " forced" : "";
      switch (call.Operation) {
        case TFakeSystemPower::TOperation::Shutdown:
          journal.push_back("shutdown " + std::to_string(call.Kind) + force);
          break;
        case TFakeSystemPower::TOperation::Suspend:
          journal.push_back(call.Hibernate ? "hibernate" + force : "sleep" + force);
          break;
        case TFakeSystemPower::TOperation::Lock:
          journal.push_back("lock");
          break;
      }
    }
    for (const auto& call : Display.Calls) {
      switch (call.Operation) {
        case TFakeDisplayPower::TOperation::MonitorOff:
          journal.push_back("monitor off");
          break;
        case TFakeDisplayPower::TOperation::MonitorOn:
          journal.push_back("monitor on");
          break;
        case TFakeDisplayPower::TOperation::ScreenSaver:
          journal.push_back("screen saver");
          break;
        case TFakeDisplayPower::TOperation::RunFile:
          journal.push_back("screen saver " + call.FileName);
          break;
      }
    }
    for (bool mute : Mute.Calls) journal.push_back(mute ? "mute" : "unmute");
    for (size_t i = 0; i < DialUp.Pauses.size(); ++i) journal.push_back("hang up");
    for (int i = 0; i < Alarm.Shown; ++i) journal.push_back("alarm");
    return journal;
  }

  TSimulatedLoop Loop;  // the monitor and screen-saver actions wait on it
  TFakeSystemPower Power;
  TFakeDisplayPower Display;
  TFakeMasterMute Mute;
  TFakeDialUpConnections DialUp;
  TFakeAlarmDialog Alarm;
};

const struct {
  const char *ID, *Caption, *Runs;
} kQuickActions[] = {
    {"Shutdown", "Shutdown", "shutdown 0"},
    {"Reboot", "Reboot", "shutdown 1"},
    {"Logoff", "Logoff", "shutdown 2"},
    {"Lock", "Lock Workstation", "lock"},
    {"Sleep", "Sleep", "sleep"},
    {"Hibernate", "Hibernate", "hibernate"},
    {"MonitorOff", "Turn Off Monitor", "monitor off"},
    {"ScreenSaver", "Screen Saver", "screen saver"},
    {"VolumeMute", "Mute Volume", "mute"},
    {"VolumeUnmute", "Unmute Volume", "unmute"},
    {"HangUp", "Hang Up", "hang up"},
    {"Alarm", "Alarm", "alarm"},
};

TEST_F(QuickActionsTest, TheTwelveInTheirOrderEachRunningItsActionByPositionAndByID) {
  ASSERT_EQ(QuickActions.size(), std::size(kQuickActions));
  for (size_t i = 0; i < QuickActions.size(); ++i) {
    const auto& expected = kQuickActions[i];
    EXPECT_EQ(QuickActions[i]->GetID(), expected.ID);
    EXPECT_EQ(QuickActions[i]->GetCaption(), expected.Caption);
    EXPECT_EQ(GetQuickActionCaption(expected.ID), expected.Caption);

    EXPECT_TRUE(ExecuteQuickActionByIndex(static_cast<int>(i))) << expected.ID;
    EXPECT_TRUE(ExecuteQuickActionByID(expected.ID)) << expected.ID;
    EXPECT_EQ(Journal(), (std::vector<std::string>{expected.Runs, expected.Runs})) << expected.ID;
    Power.Calls.clear();
    Display.Calls.clear();
    Mute.Calls.clear();
    DialUp.Pauses.clear();
    Alarm.Shown = 0;
  }
}

TEST_F(QuickActionsTest, IDsAreFoundIgnoringCaseAndUnknownOnesOrPositionsRunNothing) {
  EXPECT_EQ(FindQuickAction("volumeunmute"), QuickActions[9].get());
  EXPECT_EQ(FindQuickAction("MONITOROFF"), QuickActions[6].get());
  for (const char* id : {"", "Monitor", "VolumeUnmute ", "Message"}) {
    EXPECT_EQ(FindQuickAction(id), nullptr) << id;
    EXPECT_EQ(GetQuickActionCaption(id), "") << id;
    EXPECT_FALSE(ExecuteQuickActionByID(id)) << id;
  }
  for (int index : {-1, 12, 1000}) EXPECT_FALSE(ExecuteQuickActionByIndex(index)) << index;
  EXPECT_TRUE(Journal().empty());
}

TEST_F(QuickActionsTest, TheyRunFreshActionsNeverTheRegisteredPrototypes) {
  // The items dialog may leave a prototype forced or switched on; the quick actions keep their own
  // settings.
  RegisterActionTypes();
  FindActionType("Shutdown")->SetSettingsString("FORCE=True;");
  FindActionType("Monitor")->SetSettingsString("ACTION=2;");
  FindActionType("ScreenSaver")->SetSettingsString("USECUSTOM=True;CUSTOMPATH=C:%5Cx.scr;");
  EXPECT_TRUE(ExecuteQuickActionByID("Shutdown"));
  EXPECT_TRUE(ExecuteQuickActionByID("MonitorOff"));
  EXPECT_TRUE(ExecuteQuickActionByID("MonitorOff"));
  EXPECT_TRUE(ExecuteQuickActionByID("ScreenSaver"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"shutdown 0", "monitor off", "monitor off", "screen saver"}));
  FreeActionList(ActionTypes);
}

TEST_F(QuickActionsTest, AFailureIsFalseAndLeavesNoTrace) {
  Power.Result = false;
  Display.WhileCalled = [] { throw Exception("display gone"); };
  EXPECT_FALSE(ExecuteQuickActionByID("Lock"));
  EXPECT_FALSE(ExecuteQuickActionByID("MonitorOff"));
  DialUp.EnumerateWorks = false;
  EXPECT_FALSE(ExecuteQuickActionByID("HangUp"));
  EXPECT_TRUE(ExecuteQuickActionByID("VolumeMute"));
}

}  // namespace
