// The commands of the user, the tray and the timers, arriving in every state of the planner,
// also from the nested loop of a running action's dialog.
#include "app/uCommandDispatcher.h"

#include <gtest/gtest.h>

#include "core/PlannerFixture.h"

namespace {

class DispatcherTest : public PlannerTest {
protected:
  // Action "modal" runs the loop for a second with the command in its middle; a terminal,
  // shutdown-like action follows it.
  void RunWithCommand(std::function<void()> command, bool now = false) {
    // The second action shows whether the run went on after the command: "shutdown" appears in the
    // journal only if the rest was not cancelled.
    Actions = {Action("NAME=modal;"), Action("NAME=shutdown;TERMINAL=1;")};
    Journal.WhileRunning["modal"] = [this, command] {
      Journal.WhileRunning.erase("modal");
      // Half a second before and half after the command, so it arrives at 500 while the action
      // ends at 1000.
      Loop.RunFor(500);
      command();
      Loop.RunFor(500);
    };
    if (now) planner.ExecuteNow();
    else planner.Start(0);
    Loop.RunFor(3000);
    EXPECT_TRUE(Loop.EscapedExceptions.empty());
  }

  // Each allowed command adds its word and a space in a fixed order, so the whole set compares as
  // one text, trailing space included.
  std::string Allowed() const {
    std::string allowed;
    if (Dispatcher.MayStart()) allowed += "start ";
    if (Dispatcher.MayStop()) allowed += "stop ";
    if (Dispatcher.MayExecuteNow()) allowed += "now ";
    if (Dispatcher.MayLoadPreset()) allowed += "preset ";
    return allowed;
  }

  // Built from the base fixture's planner, which exists before the members of this class are
  // initialised.
  TCommandDispatcher Dispatcher{planner};
};

// While monitoring, stop and now are offered; the event fires at 1000, so after 2000 the planner
// is idle again. During actions only stop is left. Once a stop is requested, start is offered
// again although the action still runs.
TEST_F(DispatcherTest, OffersTheCommandsThatActNow) {
  Events = {"SCHEDULE=1000:1;STOPSELF=1;"};
  Actions = {Action("NAME=last;")};
  EXPECT_EQ(Allowed(), "start now preset ");
  planner.Start(0);
  EXPECT_EQ(Allowed(), "stop now ");
  Loop.RunFor(2000);
  EXPECT_EQ(Allowed(), "start now preset ");

  struct {
    const char* situation;
    bool now;
    std::function<void()> before;
    const char* allowed;
  } cases[] = {
      {"actions of a run", false, [] {}, "stop "},
      {"actions of Now", true, [] {}, "stop "},
      {"actions after a stop", false, [this] { planner.Stop(); }, "start stop "},
  };
  for (const auto& c : cases) {
    std::string seen;
    RunWithCommand(
        [&] {
          c.before();
          seen = Allowed();
        },
        c.now);
    // The text is taken inside the running action and compared only after the run has ended.
    EXPECT_EQ(seen, c.allowed) << c.situation;
    // Takes the fixture back, so the next case starts its journal at 0 again.
    Rewind();
  }
}

// A stop sent at 500 takes effect when the running action returns, hence stopped@1000. A start
// after it waits for that and begins a new run at 1000, in which "modal" takes no time because the
// command is sent just once. The quiet start counts as sent although the journal is the same as
// without it.
TEST_F(DispatcherTest, CommandsFromADialogOfARunningActionNeverRaise) {
  struct {
    const char* command;
    std::function<bool(TCommandDispatcher&)> send;
    bool sent;
    const char* journal;
  } cases[] = {
      {"start", [](TCommandDispatcher& d) { return d.Start(0); }, false,
       "before@0 started@0 modal@0 shutdown@1000 finished@1000"},
      {"quiet start that leaves an active planner",
       [](TCommandDispatcher& d) { return d.Start(sfQuiet | sfLeaveActive); }, true,
       "before@0 started@0 modal@0 shutdown@1000 finished@1000"},
      {"now", [](TCommandDispatcher& d) { return d.ExecuteNow(); }, false,
       "before@0 started@0 modal@0 shutdown@1000 finished@1000"},
      {"stop", [](TCommandDispatcher& d) { return d.Stop(); }, true, "before@0 started@0 modal@0 stopped@1000"},
      {"stop, then start", [](TCommandDispatcher& d) { return d.Stop() && d.Start(0); }, true,
       "before@0 started@0 modal@0 stopped@1000 before@1000 started@1000 modal@1000 shutdown@1000 finished@1000"},
  };
  for (const auto& c : cases) {
    bool sent = false;
    RunWithCommand([&] { sent = c.send(Dispatcher); });
    EXPECT_EQ(sent, c.sent) << c.command;
    EXPECT_EQ(Journal.Text(), c.journal) << c.command;
    EXPECT_TRUE(Messages.empty()) << c.command;
    Rewind();
  }
}

// During actions the exit acts like a stop: the current action finishes and the next one does not
// run. While the planner monitors, it changes nothing, so the state and the journal stay as they
// were.
TEST_F(DispatcherTest, ExitDuringTheActionsCancelsTheRestAndLeavesMonitoringAlone) {
  RunWithCommand([this] { Dispatcher.PrepareExit(); });
  EXPECT_EQ(Journal.Text(), "before@0 started@0 modal@0 stopped@1000");
  Rewind();

  Events = {"SCHEDULE=5000:1;"};
  Actions = {Action("NAME=last;")};
  planner.Start(0);
  Dispatcher.PrepareExit();
  EXPECT_EQ(planner.State(), psMonitoring);
  EXPECT_EQ(Journal.Text(), "before@0 started@0");
}

// An idle planner has nothing to stop. The loop is not run here, so the event at 5000 cannot fire
// and the planner stays monitoring until the stop. The refused second start leaves no trace in the
// journal.
TEST_F(DispatcherTest, CommandsThatCannotActAreNotSent) {
  EXPECT_FALSE(Dispatcher.Stop());
  Actions = {Action("NAME=last;")};
  Events = {"SCHEDULE=5000:1;"};
  EXPECT_TRUE(Dispatcher.Start(0));
  EXPECT_FALSE(Dispatcher.Start(0));  // the planner would raise: it monitors already
  EXPECT_TRUE(Dispatcher.Stop());
  EXPECT_EQ(Journal.Text(), "before@0 started@0 stopped@0");
}

}  // namespace
