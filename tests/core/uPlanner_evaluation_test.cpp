// The planner's evaluation of the logic and its running of the actions.
#include <gtest/gtest.h>

#include "PlannerFixture.h"
#include "core/uPlanner.h"

namespace {

// Runs one planner through a table of logics and schedules and compares the journal, in which
// a@2000 means that action a ran at tick 2000. Schedule times count from the start of the event
// they belong to. ALL needs the flags set together at an evaluation, while AND remembers an event
// that has fired: with 1000:1,1500:0 and 2000:1, ALL does not finish but AND does at 2000.
TEST_F(PlannerTest, EachLogicFiresAtTheMomentItsEventsAllow) {
  struct Case {
    TZeLogic logic;
    std::vector<std::string> events;
    const char* journal;  // after the start, for ten seconds
  };
  // Rows that are not meant to fire must use this variable and not repeat its text, because the
  // IsActive check below compares the pointers, not the characters.
  const char* never = "before@0 started@0";
  // Under 1BY1 an event starts when the one before it has fired, so three schedules of 1000:1 add
  // up to 3000. A failing first event therefore gives error@0 with no "started", while a failing
  // second one gives an error and a stop at 1000. With no events the condition holds at once and
  // the actions run at 0.
  const Case cases[] = {
      {zelALL, {"SCHEDULE=1000:1;", "SCHEDULE=2000:1;"}, "before@0 started@0 a@2000 b@2000 finished@2000"},
      {zelALL, {"SCHEDULE=1000:1,1500:0;", "SCHEDULE=2000:1;"}, never},
      {zelALL,
       {"SCHEDULE=1000:1,1500:0,3000:1;", "SCHEDULE=2000:1;"},
       "before@0 started@0 a@3000 b@3000 finished@3000"},
      // Both changes fall between two evaluations and leave no trace.
      {zelALL, {"SCHEDULE=1000:1,1000:0;", "SCHEDULE=500:1;"}, never},
      {zelAND, {"SCHEDULE=1000:1,1500:0;", "SCHEDULE=2000:1;"}, "before@0 started@0 a@2000 b@2000 finished@2000"},
      {zelAND, {"SCHEDULE=1000:1;STOPSELF=1;", "SCHEDULE=3000:1;"}, "before@0 started@0 a@3000 b@3000 finished@3000"},
      {zelAND, {"SCHEDULE=1000:1;", ""}, never},
      {zelOR,
       {"SCHEDULE=5000:1;", "SCHEDULE=2000:1;", "SCHEDULE=9000:1;"},
       "before@0 started@0 a@2000 b@2000 finished@2000"},
      {zel1BY1,
       {"SCHEDULE=1000:1;", "SCHEDULE=1000:1;", "SCHEDULE=1000:1;"},
       "before@0 started@0 a@3000 b@3000 finished@3000"},
      {zel1BY1, {"SCHEDULE=1000:1,1500:0;", "SCHEDULE=1000:1;"}, "before@0 started@0 a@2000 b@2000 finished@2000"},
      {zel1BY1, {"SCHEDULE=1000:1;", "FAILSTART=Port is busy;"}, "before@0 started@0 error@1000 stopped@1000"},
      {zel1BY1, {"FAILSTART=Not started;", "SCHEDULE=1000:1;"}, "before@0 error@0"},
      {zelALL, {}, "before@0 started@0 a@0 b@0 finished@0"},
      {zel1BY1, {}, "before@0 started@0 a@0 b@0 finished@0"},
  };
  Actions = {Action("NAME=a;"), Action("NAME=b;")};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "logic " << int(c.logic) << ", events " << c.events.size() << ", "
                                      << (c.events.empty() ? "" : c.events[0]));
    // A row that does not fire leaves the planner monitoring, and Start raises on a running
    // planner, so the next row depends on this call. The journals also count on the clock
    // beginning at 0 again.
    Rewind();
    Logic = c.logic;
    Events = c.events;
    planner.Start(0);
    Loop.RunFor(10000);
    EXPECT_EQ(Journal.Text(), c.journal);
    EXPECT_EQ(planner.IsActive(), c.journal == never);
    EXPECT_TRUE(Loop.EscapedExceptions.empty());
  }
}

TEST_F(PlannerTest, TheFailedStartOfTheNextEventReportsTheProblem) {
  Logic = zel1BY1;
  Events = {"SCHEDULE=1000:1;", "FAILSTART=Port is busy;"};
  planner.Start(0);
  // Start itself succeeds here. The problem appears at 1000, when the first event has fired and
  // the second is started, yet the message is the one used for a failure inside Start.
  Loop.RunFor(2000);
  EXPECT_EQ(Messages,
            std::vector<std::string>{"Planner has failed to start due a critical problem:\r\n\r\nPort is busy"});
  EXPECT_EQ(planner.State(), psIdle);
  EXPECT_FALSE(planner.Events()[0]->Active());
  EXPECT_EQ(planner.GetEventStatus(0), "");
  EXPECT_EQ(Loop.TimerCount(), 0u);
}

TEST_F(PlannerTest, EveryEventIsStoppedBeforeTheActionsRun) {
  Logic = zelOR;
  Events = {"SCHEDULE=5000:1;", "SCHEDULE=2000:1;", "SCHEDULE=9000:1;"};
  Actions = {Action("NAME=a;")};
  // The checks sit inside the running action because after the run they would also pass if the
  // events had been stopped too late. Event 1 is the one that fired, and even its status text is
  // already empty.
  Journal.WhileRunning["a"] = [this] {
    for (const auto& event : planner.Events()) EXPECT_FALSE(event->Active());
    EXPECT_EQ(planner.GetEventStatus(1), "");
    EXPECT_EQ(planner.State(), psExecuting);
  };
  planner.Start(0);
  Loop.RunFor(3000);
  EXPECT_EQ(Journal.Text(), "before@0 started@0 a@2000 finished@2000");
  EXPECT_EQ(Loop.TimerCount(), 0u);
}

TEST_F(PlannerTest, EventsWithoutActionsFinishAtOnce) {
  Events = {"SCHEDULE=1000:1;"};
  planner.Start(0);
  Loop.RunFor(2000);
  EXPECT_EQ(Journal.Text(), "before@0 started@0 finished@1000");
  EXPECT_EQ(planner.State(), psIdle);
}

TEST_F(PlannerTest, AFailingActionNeverStopsTheSequence) {
  Actions = {Action("NAME=a;FAIL=1;"), Action("NAME=b;RAISE=Access denied;"), Action("NAME=c;")};
  planner.Start(0);
  Loop.RunUntilIdle();
  // Neither a false result nor an exception ends the sequence, and the run still closes with
  // "finished" and not with "error" or "stopped".
  EXPECT_EQ(Journal.Text(), "before@0 started@0 a@0 b@0 c@0 finished@0");
  EXPECT_EQ(Statuses(), "Error|Error: Access denied|Finished");
}

TEST_F(PlannerTest, TheRequestOfAnActionEndsTheRun) {
  struct Case {
    const char* request;
    const char* journal;
    const char* statuses;
    TPlannerState state;
  };
  // Requests 1, 2 and 3 end the run after b, so c is not run. Request 2 then starts again with
  // fresh items, hence the empty statuses; its event is due at 10000, beyond the 6000 run here, so
  // the planner is still monitoring. Request 4 fails on b, after which c runs as usual. The number
  // 9 matches no request and has no effect.
  const Case cases[] = {
      {"1", "before@0 started@0 a@5000 b@5000 stopped@5000", "Finished|Finished|", psIdle},
      {"2", "before@0 started@0 a@5000 b@5000 stopped@5000 before@5000 started@5000", "||", psMonitoring},
      {"3", "before@0 started@0 a@5000 b@5000 stopped@5000 exit@5000", "Finished|Finished|", psIdle},
      // Not an action that names a preset.
      {"4", "before@0 started@0 a@5000 b@5000 stopped@5000 c@5000 finished@5000",
       "Finished|Error: Failed to load preset|Finished", psIdle},
      {"9", "before@0 started@0 a@5000 b@5000 c@5000 finished@5000", "Finished|Finished|Finished", psIdle},
  };
  Events = {"SCHEDULE=5000:1;"};
  for (const Case& c : cases) {
    Rewind();
    Actions = {Action("NAME=a;"), Action(std::string("NAME=b;REQUEST=") + c.request + ";"), Action("NAME=c;")};
    planner.Start(0);
    Loop.RunFor(6000);
    EXPECT_EQ(Journal.Text(), c.journal) << c.request;
    EXPECT_EQ(Statuses(), c.statuses) << c.request;
    EXPECT_EQ(planner.State(), c.state) << c.request;
  }
}

TEST_F(PlannerTest, ExecuteNowRunsTheActionsAfterTheChecksOfStart) {
  Actions = {Action("NAME=a;"), Action("NAME=b;TERMINAL=1;")};
  planner.ExecuteNow();
  // There is no "started" line: ExecuteNow calls OnBeforeStart and checks the list, but goes to
  // the actions without a monitoring phase.
  EXPECT_EQ(Journal.Text(), "before@0 a@0 b@0 finished@0");
  EXPECT_TRUE(Loop.EscapedExceptions.empty());

  Journal.Lines.clear();
  // With the terminal action first, the list is refused before anything runs. Two empty statuses
  // leave just the separator.
  Actions = {Action("NAME=b;TERMINAL=1;"), Action("NAME=a;")};
  planner.ExecuteNow();
  EXPECT_EQ(Journal.Text(), "before@0 warning@0");
  EXPECT_EQ(Statuses(), "|");

  Journal.Lines.clear();
  Actions = {};
  planner.ExecuteNow();
  EXPECT_EQ(Journal.Text(), "before@0 warning@0");
}

TEST_F(PlannerTest, ExecuteNowWhileMonitoringStopsTheEventsWithoutOnStopped) {
  Events = {"SCHEDULE=5000:1;"};
  Actions = {Action("NAME=a;")};
  planner.Start(0);
  Loop.RunFor(100);
  planner.ExecuteNow();
  EXPECT_FALSE(planner.Events()[0]->Active());
  // The event was due at 5000. Running on to 6100 shows that it does not start the actions a
  // second time.
  Loop.RunFor(6000);
  EXPECT_EQ(Journal.Text(), "before@0 started@0 a@100 finished@100");
}

TEST_F(PlannerTest, ExecuteNowResetsTheStatusesOfAnEarlierRun) {
  Actions = {Action("NAME=a;"), Action("NAME=b;FAIL=1;")};
  planner.ExecuteNow();
  ASSERT_EQ(Statuses(), "Finished|Error");
  // A client that keeps the items of the last run.
  planner.OnBeforeStart = nullptr;
  // Looked at while a runs: after the run b has its "Error" again, so a missing reset would go
  // unnoticed.
  Journal.WhileRunning["a"] = [this] { EXPECT_EQ(planner.GetActionStatus(1), ""); };
  planner.ExecuteNow();
  EXPECT_EQ(Statuses(), "Finished|Error");
}

}  // namespace
