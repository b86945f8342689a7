#include "items/actions/uActionRunPreset.h"

#include <gtest/gtest.h>

#include "core/PlannerFixture.h"
#include "core/PresetFixture.h"

namespace {

std::unique_ptr<TZeActionRunPreset> NewRunPreset(const std::string& settings) {
  auto action = TZeActionObject::Create<TZeActionRunPreset>();
  action->SetSettingsString(settings);
  return action;
}

TEST(RunPresetAction, NewActionLoadsHereAndIsTerminal) {
  auto action = TZeActionObject::Create<TZeActionRunPreset>();
  EXPECT_EQ(action->ID(), "RunPreset");
  EXPECT_EQ(action->Name(), "Run Preset");
  EXPECT_TRUE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "PRESETNAME=;RUNINNEWINSTANCE=False;WAITFORNEWINSTANCETOEXIT=False;");
  EXPECT_EQ(action->GetDescription(), "Run preset \"\"");
}

// Waiting matters only together with a new instance: WAITFORNEWINSTANCETOEXIT=True alone leaves
// both the flag and the text as they are for a load in place. The name "%s 100%" must come out
// unchanged, which it would not if the description used it as a format string.
TEST(RunPresetAction, TheFormDecidesTerminalAndDescription) {
  const struct {
    const char* Settings;
    bool Terminal;
    const char* Description;
  } cases[] = {
      {"PRESETNAME=Night;", true, "Run preset \"Night\""},
      {"PRESETNAME=Night;WAITFORNEWINSTANCETOEXIT=True;", true, "Run preset \"Night\""},
      {"PRESETNAME=Night;RUNINNEWINSTANCE=True;", false, "Run preset \"Night\" (new instance)"},
      {"PRESETNAME=Night;RUNINNEWINSTANCE=True;WAITFORNEWINSTANCETOEXIT=True;", false,
       "Run preset \"Night\" (new instance and wait)"},
      {"PRESETNAME=%25s 100%25;", true, "Run preset \"%s 100%\""},
      {"", true, "Run preset \"\""},
  };
  for (const auto& c : cases) {
    auto action = NewRunPreset(c.Settings);
    EXPECT_EQ(action->Terminal(), c.Terminal) << c.Settings;
    EXPECT_EQ(action->GetDescription(), c.Description) << c.Settings;
    // The terminal flag is derived from the settings, so a clone has to carry the matching flag as
    // well as the same settings string.
    auto copy = action->Clone(true);
    EXPECT_EQ(copy->Terminal(), c.Terminal) << c.Settings;
    EXPECT_EQ(copy->GetSettingsString(), action->GetSettingsString()) << c.Settings;
  }
}

TEST(RunPresetAction, SetConfigFollowsTheFormWithTheTerminalFlag) {
  auto action = NewRunPreset("PRESETNAME=C:\\Presets\\My night.ini;RUNINNEWINSTANCE=True;");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->RequestedPresetName(), "C:\\Presets\\My night.ini");
  // The flag must be worked out again on every SetConfig, in both directions: this call turns it
  // from false to true, the next one back to false.
  action->SetConfig({.PresetName = "Day"});
  EXPECT_TRUE(action->Terminal());
  EXPECT_EQ(action->RequestedPresetName(), "Day");
  action->SetConfig({.PresetName = "Day", .RunInNewInstance = true, .WaitForNewInstanceToExit = true});
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "PRESETNAME=Day;RUNINNEWINSTANCE=True;WAITFORNEWINSTANCETOEXIT=True;");
}

// The real action on the real planner.
class RunPresetHereTest : public PresetPlannerTest {
protected:
  // Rows name their action by ID, so the real action has to be among the registered types before a
  // row with "RunPreset" can become an action.
  RunPresetHereTest() { AddActionType(ActionTypes, TZeActionObject::Create<TZeActionRunPreset>()); }
};

TEST_F(RunPresetHereTest, TheRunEndsAndTheNamedPresetStarts) {
  WritePresetText("Next run",
                  "[Action1]\r\nID=FakeAction\r\nConfig=NAME=next;\r\n"
                  "[Event1]\r\nID=FakeEvent\r\nConfig=SCHEDULE=50:1;\r\n");
  Holder.ActionRows = {{"FakeAction", "NAME=first;"}, {"RunPreset", "PRESETNAME=Next run;"}};
  planner.Start(0);
  Loop.RunFor(100);
  // The chain's own run stops at the action; the loaded preset then runs its own actions.
  EXPECT_EQ(Journal.Text(), "started@0 first@0 stopped@0 started@0 next@50 finished@50");
  EXPECT_EQ(CurrentPresetName, "Next run");
  ASSERT_EQ(Holder.ActionRows.size(), 1u);
  EXPECT_EQ(Holder.ActionRows[0].ID, "FakeAction");
}

// No preset called Nowhere is written, so the load fails after the first action has already run.
// That action keeps its Finished status, the failure is shown on the second, and no second
// "started" follows in the journal.
TEST_F(RunPresetHereTest, AMissingPresetLeavesTheActionInErrorAndMonitoringOff) {
  Holder.ActionRows = {{"FakeAction", "NAME=first;"}, {"RunPreset", "PRESETNAME=Nowhere;"}};
  planner.Start(0);
  Loop.RunFor(100);
  EXPECT_EQ(Journal.Text(), "started@0 first@0 stopped@0 finished@0");
  EXPECT_EQ(ActionStatuses(planner), "Finished|Error: Failed to load preset");
  EXPECT_EQ(planner.State(), psIdle);
}

}  // namespace
