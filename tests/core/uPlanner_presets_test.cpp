// The planner's load-preset request and preset starts from the nested loop of a running action.
#include <gtest/gtest.h>

#include "PlannerFixture.h"
#include "PresetFixture.h"
#include "core/uPlanner.h"

namespace {

class PlannerPresetTest : public PresetPlannerTest {
protected:
  // Runs a configuration whose last action asks to load the preset.
  void RunPresetRequest(const std::string& preset) {
    Holder.ActionRows = {{"FakeAction", "NAME=first;"},
                         {"FakeRunPreset", "NAME=chain;REQUEST=4;TERMINAL=1;PRESET=" + preset + ";"}};
    planner.Start(0);
    // The window of 100 ms also covers the run of a loaded preset whose event is due at 50.
    Loop.RunFor(100);
  }

  std::string Statuses() const { return ActionStatuses(planner); }
};

TEST_F(PlannerPresetTest, ALoadedPresetStartsInPlaceOfTheRun) {
  WritePresetText("Next",
                  "[General]\r\nLogic=2\r\n[Action1]\r\nID=FakeAction\r\nConfig=NAME=next;\r\n"
                  "[Event1]\r\nID=FakeEvent\r\nConfig=SCHEDULE=50:1;\r\n");
  RunPresetRequest("Next");
  // The old run is reported as stopped before the new one starts. The new event begins at 0 and
  // fires at 50, and the Logic=2 of the file shows up as zelOR.
  EXPECT_EQ(Journal.Text(), "started@0 first@0 chain@0 stopped@0 started@0 next@50 finished@50");
  EXPECT_EQ(CurrentPresetName, "Next");
  EXPECT_EQ(planner.Logic(), zelOR);
}

TEST_F(PlannerPresetTest, AMissingPresetGivesTheRequestingActionAnError) {
  RunPresetRequest("Nowhere");
  // The stop is reported before the load is tried. As nothing was loaded, the old run then closes
  // with "finished", and the error goes to the requesting action alone.
  EXPECT_EQ(Journal.Text(), "started@0 first@0 chain@0 stopped@0 finished@0");
  EXPECT_EQ(Statuses(), "Finished|Error: Failed to load preset");
  EXPECT_EQ(planner.State(), psIdle);
}

TEST_F(PlannerPresetTest, AMalformedPresetGivesTheActionItsTextAndReachesTheLoop) {
  // Unlike a missing file, a bad escape raises. The action gets the text as its error and the
  // exception travels on into the loop, so no "finished" follows.
  WritePresetText("Broken", "[Event1]\r\nID=FakeEvent\r\nConfig=SCHEDULE=%4\r\n");
  RunPresetRequest("Broken");
  EXPECT_EQ(Journal.Text(), "started@0 first@0 chain@0 stopped@0");
  EXPECT_EQ(Statuses(), "Finished|Error: Incorrectly escaped string: %4");
  EXPECT_EQ(Loop.EscapedExceptions, std::vector<std::string>{"Incorrectly escaped string: %4"});
  EXPECT_EQ(planner.State(), psIdle);
  EXPECT_FALSE(planner.ActionsRunning());
  // The planner takes commands again.
  Holder.ActionRows = {{"FakeAction", "NAME=again;"}};
  // This would be refused as already executing if the exception had left the planner marked as
  // running.
  planner.ExecuteNow();
  EXPECT_EQ(Statuses(), "Finished");
}

TEST_F(PlannerPresetTest, APresetStartFromADialogRunsOnceTheActionsUnwind) {
  WritePresetText("Web", "[Action1]\r\nID=FakeAction\r\nConfig=NAME=web;\r\n");
  Holder.ActionRows = {{"FakeAction", "NAME=modal;"}, {"FakeAction", "NAME=shutdown;TERMINAL=1;"}};
  Journal.WhileRunning["modal"] = [this] {
    Loop.RunFor(200);
    // What the main window does with a preset start that the web interface posted.
    const std::string name = "Web";
    ASSERT_TRUE(IsListedPresetName(name));
    // While actions run, a Start with no Stop before it would not be carried out. After the Stop
    // it is put off: the command comes at 200, but modal keeps its loop going until 400, and there
    // the stop and the new start appear. The old shutdown action is not reached.
    planner.Stop();
    if (LoadPreset(name)) planner.Start(sfQuiet);
    Loop.RunFor(200);
  };
  planner.Start(0);
  Loop.RunFor(1000);
  EXPECT_EQ(Journal.Text(), "started@0 modal@0 stopped@400 started@400 web@400 finished@400");
  EXPECT_TRUE(Loop.EscapedExceptions.empty());
}

}  // namespace
