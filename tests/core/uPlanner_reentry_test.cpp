// Commands that reach the planner from the nested message loop of a running action (a dialog).
#include <gtest/gtest.h>

#include "PlannerFixture.h"
#include "core/uPlanner.h"

namespace {

// Lets a test give a command while the planner is inside the Run of one of its own actions. The
// action list is in use at that moment, so the commands can only be put off, refused or ignored,
// and the journal shows which.
class ReentryTest : public PlannerTest {
protected:
  // Action "modal" runs the loop for a second, with the command in its middle; a shutdown-like
  // terminal action follows it.
  void RunWithCommand(std::function<void()> command) {
    Actions = {Action("NAME=modal;"), Action("NAME=shutdown;TERMINAL=1;")};
    Journal.WhileRunning["modal"] = [this, command] {
      Loop.RunFor(500);
      command();
      Loop.RunFor(500);
      // A restarted run meets "modal" again. Without the hook it returns at once, as in modal@1000
      // shutdown@1000; with it the command would be given anew in each run.
      Journal.WhileRunning.erase("modal");
    };
    planner.Start(0);
    Loop.RunFor(3000);
    EXPECT_TRUE(Loop.EscapedExceptions.empty());
  }
};

TEST_F(ReentryTest, StopCancelsTheRestAndReportsOnceTheActionReturns) {
  RunWithCommand([this] {
    // At 500 the stop is only noted, so the state stays psExecuting. "stopped" follows at 1000,
    // when modal returns, and shutdown is left without a status.
    planner.Stop();
    EXPECT_EQ(planner.State(), psExecuting);
    EXPECT_TRUE(planner.StopPending());
  });
  EXPECT_EQ(Journal.Text(), "before@0 started@0 modal@0 stopped@1000");
  EXPECT_EQ(Statuses(), "Finished|");
  EXPECT_EQ(planner.State(), psIdle);
  EXPECT_FALSE(planner.StopPending());
}

TEST_F(ReentryTest, AStartAfterTheStopWaitsForTheLoopToUnwind) {
  // As a preset start from the web interface does it.
  RunWithCommand([this] {
    planner.Stop();
    planner.Start(sfQuiet);
    EXPECT_TRUE(planner.StartPending());
    // Both actions are still in place: OnBeforeStart has not been called yet, so the list is not
    // replaced under the running action.
    EXPECT_EQ(planner.Actions().size(), 2u);
  });
  EXPECT_EQ(Journal.Text(),
            "before@0 started@0 modal@0 stopped@1000 before@1000 started@1000 modal@1000 shutdown@1000 finished@1000");
  EXPECT_FALSE(planner.StartPending());
}

TEST_F(ReentryTest, RestartIsCarriedOutAfterTheLoopUnwinds) {
  // One call gives the same journal as a Stop followed by a Start, with the restart put off until
  // 1000.
  RunWithCommand([this] { planner.Restart(); });
  EXPECT_EQ(Journal.Text(),
            "before@0 started@0 modal@0 stopped@1000 before@1000 started@1000 modal@1000 shutdown@1000 finished@1000");
}

TEST_F(ReentryTest, AStopAfterTheDeferredStartCancelsIt) {
  RunWithCommand([this] {
    planner.Stop();
    planner.Start(0);
    // The second Stop withdraws the waiting start. It adds no second "stopped", as there is just
    // one run to end.
    planner.Stop();
  });
  EXPECT_EQ(Journal.Text(), "before@0 started@0 modal@0 stopped@1000");
  EXPECT_EQ(planner.State(), psIdle);
}

TEST_F(ReentryTest, CommandsThatWouldReplaceTheRunningListAreRefused) {
  RunWithCommand([this] {
    // No Stop came before this one, so the start is refused and not put off.
    EXPECT_THROW(planner.Start(0), EZePlanner);
    EXPECT_THROW(planner.Clear(), EZePlanner);
    EXPECT_THROW(planner.SetActions({}), EZePlanner);
    // With sfLeaveActive a start during a run is ignored without an exception or a message. The
    // one warning at 500 comes from ExecuteNow, and the run goes on to shutdown at 1000 as if
    // nothing had been asked.
    planner.Start(sfQuiet | sfLeaveActive);
    planner.ExecuteNow();
    EXPECT_FALSE(planner.Suspend());
  });
  EXPECT_EQ(Journal.Text(), "before@0 started@0 modal@0 warning@500 shutdown@1000 finished@1000");
  EXPECT_EQ(Messages, std::vector<std::string>{"Actions are already executing."});
  EXPECT_EQ(Statuses(), "Finished|Finished");
}

TEST_F(ReentryTest, AStoppedActionsRequestIsNotCarriedOut) {
  // Request 3 would add an "exit" line after modal returns. The Stop at 500 takes precedence over
  // it.
  Actions = {Action("NAME=modal;REQUEST=3;")};
  Journal.WhileRunning["modal"] = [this] {
    Loop.RunFor(500);
    planner.Stop();
  };
  planner.Start(0);
  Loop.RunFor(1000);
  EXPECT_EQ(Journal.Text(), "before@0 started@0 modal@0 stopped@500");
}

TEST_F(ReentryTest, StopAndExitAsksToCloseAtOnceAndStopsWhenTheActionReturns) {
  // The exit is asked for at 500, inside the nested loop, while the stop has to wait for modal to
  // return at 1000.
  RunWithCommand([this] { planner.StopAndExit(); });
  EXPECT_EQ(Journal.Text(), "before@0 started@0 modal@0 exit@500 stopped@1000");
}

TEST_F(ReentryTest, ExecuteNowRunsItsActionsWithTheSameRules) {
  Actions = {Action("NAME=modal;"), Action("NAME=shutdown;TERMINAL=1;")};
  Journal.WhileRunning["modal"] = [this] {
    // Removed before the wait, so the second run passes modal without delay and its lines fall at
    // 500 like the stop.
    Journal.WhileRunning.erase("modal");
    Loop.RunFor(500);
    planner.Stop();
    planner.Start(0);
  };
  planner.ExecuteNow();
  Loop.RunFor(1000);
  EXPECT_EQ(Journal.Text(), "before@0 modal@0 stopped@500 before@500 started@500 modal@500 shutdown@500 finished@500");
}

}  // namespace
