// The planner's state, its start and its stop.
#include "core/uPlanner.h"

#include <gtest/gtest.h>

#include "PlannerFixture.h"

namespace {

TEST_F(PlannerTest, StartIsRefusedForAnEmptyListOrATerminalActionBeforeTheLast) {
  struct Case {
    const char* name;
    std::vector<TActionRecipe> actions;
    uint8_t flags;
    TPlannerState state;
    const char* journal;
    const char* message;
  };
  // The before-start callback is journaled in every case, ahead of the checks. sfQuiet silences
  // the warning about an empty configuration but not the one about a misplaced terminal action,
  // and a refused start leaves the planner idle.
  const Case cases[] = {
      {"empty",
       {},
       0,
       psIdle,
       "before@0 warning@0",
       "Planner cannot be started!\r\n\r\nThere must be at least one event or action."},
      {"empty, quiet", {}, sfQuiet, psIdle, "before@0", nullptr},
      {"terminal first",
       {Action("NAME=t;TERMINAL=1;"), Action("NAME=m;"), Action("NAME=u;TERMINAL=1;")},
       sfQuiet,
       psIdle,
       "before@0 warning@0",
       "Planner cannot start!\r\n\r\nTerminal action \"Fake Action\" must be last on the list."},
      {"terminal last",
       {Action("NAME=m;"), Action("NAME=t;TERMINAL=1;")},
       0,
       psMonitoring,
       "before@0 started@0",
       nullptr},
  };
  // All cases share one planner, so the journal and messages are cleared first and Stop returns it
  // to idle; a Start on a running planner would raise.
  for (const Case& c : cases) {
    Journal.Lines.clear();
    Messages.clear();
    Actions = c.actions;
    planner.Start(c.flags);
    EXPECT_EQ(Journal.Text(), c.journal) << c.name;
    EXPECT_EQ(Messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(planner.State(), c.state) << c.name;
    planner.Stop();
  }
}

TEST_F(PlannerTest, StartResetsTheActionStatusesAndStartsTheEvents) {
  Events = {"SCHEDULE=5000:1;", "SCHEDULE=5000:1;"};
  Actions = {Action("NAME=a;")};
  // Moving the clock off 0 first proves that the start tick and the journal times come from the
  // loop.
  Loop.Advance(1234);
  planner.Start(0);
  EXPECT_EQ(planner.State(), psMonitoring);
  EXPECT_EQ(planner.StartTick(), Loop.TickCount64());
  EXPECT_TRUE(planner.Events()[0]->Active());
  EXPECT_TRUE(planner.Events()[1]->Active());
  Loop.RunFor(300);
  EXPECT_EQ(planner.GetElapsedTime(), 300u);
  EXPECT_EQ(Journal.Text(), "before@1234 started@1234");
}

TEST_F(PlannerTest, OperationsThatNeedAnIdlePlannerRaiseAndChangeNothing) {
  Events = {"SCHEDULE=5000:1;"};
  planner.Start(0);
  // The address serves as identity: finding it unchanged later means the running list was not
  // replaced.
  const TZeEventObject* event = planner.Events()[0].get();
  EXPECT_THROW(planner.Start(0), EZePlanner);
  EXPECT_THROW(planner.SetLogic(zelOR), EZePlanner);
  EXPECT_THROW(planner.SetEvents({}), EZePlanner);
  EXPECT_THROW(planner.SetActions({}), EZePlanner);
  EXPECT_EQ(planner.Logic(), zelAND);
  EXPECT_EQ(planner.Events()[0].get(), event);
  // EXPECT_THROW above checks just the type, so the text gets its own check here.
  try {
    planner.SetLogic(zelOR);
  } catch (const EZePlanner& e) { EXPECT_STREQ(e.what(), "Cannot perform operation. Planner is running."); }
  // With sfLeaveActive a running planner keeps its items and raises nothing.
  planner.Start(sfLeaveActive | sfQuiet);
  EXPECT_EQ(planner.Events()[0].get(), event);
  EXPECT_EQ(planner.State(), psMonitoring);
}

TEST_F(PlannerTest, SuspendAndTheWakeUpStart) {
  Events = {"SCHEDULE=5000:1;"};
  EXPECT_FALSE(planner.Suspend());
  planner.Start(0);
  // The planner is running, so this start does nothing, and the journal keeps a single before
  // entry.
  planner.Start(sfQuiet | sfLeaveActive | sfOnlyIfWasRunning);
  EXPECT_EQ(Journal.Text(), "before@0 started@0");
  EXPECT_TRUE(planner.Suspend());
  EXPECT_EQ(planner.State(), psIdle);
  EXPECT_TRUE(planner.Suspend());  // idle: only tells what it remembers
  // Suspend remembered the run, so this start goes ahead and then clears the memory. The last
  // start below finds none and stays idle.
  planner.Start(sfQuiet | sfLeaveActive | sfOnlyIfWasRunning);
  EXPECT_EQ(planner.State(), psMonitoring);
  EXPECT_FALSE(planner.WasRunning());
  planner.Stop();
  planner.Start(sfOnlyIfWasRunning);  // stopped by the user, not by Suspend
  EXPECT_EQ(planner.State(), psIdle);
}

TEST_F(PlannerTest, StopCallsOnStoppedOnlyWhenItStopsSomething) {
  Events = {"SCHEDULE=5000:1;"};
  planner.Stop();
  EXPECT_EQ(Journal.Text(), "");
  planner.Start(0);
  Loop.RunFor(10);
  planner.Stop();
  EXPECT_FALSE(planner.Events()[0]->Active());
  EXPECT_EQ(Loop.TimerCount(), 0u);
  // StopAndExit on a stopped planner adds exit without a second stopped entry.
  planner.StopAndExit();
  EXPECT_EQ(Journal.Text(), "before@0 started@0 stopped@10 exit@10");
}

TEST_F(PlannerTest, RestartBuildsFreshItems) {
  Events = {"SCHEDULE=5000:1;"};
  planner.Start(0);
  Loop.RunFor(100);
  // A restart counts as a stop followed by a full start, with the before-start callback run again.
  planner.Restart();
  EXPECT_EQ(Journal.Text(), "before@0 started@0 stopped@100 before@100 started@100");
  EXPECT_EQ(planner.StartTick(), Loop.TickCount64());
}

TEST_F(PlannerTest, AnEventThatFailsToStartAbortsTheStart) {
  // The healthy event must end inactive when the other one fails. The loop then runs past its
  // trigger at 100 to show that nothing more happens.
  Events = {"SCHEDULE=100:1;", "FAILSTART=Device is gone;"};
  Actions = {Action("NAME=a;")};
  planner.Start(0);
  EXPECT_EQ(planner.State(), psIdle);
  EXPECT_FALSE(planner.Events()[0]->Active());
  Loop.RunFor(1000);
  EXPECT_EQ(Journal.Text(), "before@0 error@0");
  EXPECT_EQ(Messages,
            std::vector<std::string>{"Planner has failed to start due a critical problem:\r\n\r\nDevice is gone"});
  EXPECT_EQ(Statuses(), "");
}

TEST_F(PlannerTest, AnExceptionOfTheClientPassesOutOfStart) {
  // Unlike an event's start failure, which is reported as a message, this exception reaches the
  // caller, and the planner stays idle.
  planner.OnBeforeStart = [] { throw Exception("No configuration"); };
  EXPECT_THROW(planner.Start(0), Exception);
  EXPECT_EQ(planner.State(), psIdle);
}

TEST_F(PlannerTest, ClearFreesTheItemsWithoutACallback) {
  Events = {"SCHEDULE=5000:1;"};
  Actions = {Action("NAME=a;")};
  planner.Start(0);
  // Clearing a running planner removes its timers too; the loop runs past the trigger at 5000 to
  // prove it. No stopped entry is journaled.
  planner.Clear();
  EXPECT_EQ(planner.State(), psIdle);
  EXPECT_TRUE(planner.Events().empty());
  EXPECT_TRUE(planner.Actions().empty());
  EXPECT_EQ(Loop.TimerCount(), 0u);
  Loop.RunFor(6000);
  EXPECT_EQ(Journal.Text(), "before@0 started@0");
}

TEST_F(PlannerTest, TheGettersShowTheItemsAndNothingOutsideTheLists) {
  Events = {"SCHEDULE=1000:1;", "SCHEDULE=5000:1;"};
  Actions = {Action("NAME=a;")};
  planner.Start(0);
  Loop.RunFor(1000);
  EXPECT_EQ(planner.GetEventName(0), "Fake Event");
  EXPECT_EQ(planner.GetEventDescription(1), "Schedule 5000:1");
  EXPECT_EQ(planner.GetEventStatus(0), "Triggered");
  EXPECT_EQ(planner.GetEventStatus(1), "Waiting");
  EXPECT_EQ(planner.GetActionStatus(0), "");
  // Both values lie just outside the two events, whose valid indexes are 0 and 1.
  for (int index : {-1, 2}) {
    EXPECT_EQ(planner.GetEventName(index), "");
    EXPECT_EQ(planner.GetEventDescription(index), "");
    EXPECT_EQ(planner.GetEventStatus(index), "");
  }
  EXPECT_EQ(planner.GetActionStatus(-1), "");
  EXPECT_EQ(planner.GetActionStatus(1), "");
}

TEST_F(PlannerTest, UnderAllAnEventThatUntriggersShowsItsOwnStatusAgain) {
  Logic = zelALL;
  // Event 0 triggers at 1000 and untriggers at 2000. Event 1 waits until 9000, so ALL is not met
  // at either check.
  Events = {"SCHEDULE=1000:1,2000:0;", "SCHEDULE=9000:1;"};
  planner.Start(0);
  Loop.RunFor(1000);
  EXPECT_EQ(planner.GetEventStatus(0), "Triggered");
  Loop.RunFor(1000);
  EXPECT_EQ(planner.GetEventStatus(0), "Waiting");
}

TEST(Logic, NamesAndTheProgramsPlanner) {
  EXPECT_EQ(GetLogicName(zelALL), "ALL");
  EXPECT_EQ(GetLogicName(zel1BY1), "1BY1");
  // 4 is outside the range of the logic values, and such a value gets an empty name.
  EXPECT_EQ(GetLogicName(static_cast<TZeLogic>(4)), "");
  TSimulatedLoop loop;
  CreatePlanner();
  ASSERT_NE(Planner, nullptr);
  EXPECT_EQ(Planner->State(), psIdle);
  EXPECT_EQ(Planner->Logic(), zelAND);
  EXPECT_EQ(Planner->StartTick(), 0u);
  FreePlanner();
  EXPECT_EQ(Planner, nullptr);
}

}  // namespace
