// The planner on the real Windows message loop: timers, the posted evaluation and an action whose
// dialog keeps the loop running.
#include "core/uPlanner.h"

#include <gtest/gtest.h>

#include "support/FakeItems.h"
#include "support/Win32TestLoop.win32.h"

namespace {

// Cuts each line at its '@', so "modal@0" becomes "modal": ticks of the real clock differ between
// runs and cannot be compared. A line without '@' is kept whole.
std::string WithoutMoments(const TFakeJournal& journal) {
  std::string text;
  for (const std::string& line : journal.Lines) text += (text.empty() ? "" : " ") + line.substr(0, line.find('@'));
  return text;
}

TEST(Win32Planner, RunsAndRestartsAroundAModalActionOnTheRealLoop) {
  TFakeJournal journal;
  TZePlanner planner;
  bool finished = false;
  planner.OnBeforeStart = [&] {
    journal.Add("before");
    planner.Clear();
    // One after the other, the two 100 ms events have to start and fire in turn before the actions
    // run.
    planner.SetLogic(zel1BY1);
    TZeActions actions;
    for (const char* settings : {"NAME=modal;", "NAME=last;TERMINAL=1;"}) {
      actions.push_back(TZeActionObject::Create<TFakeAction>());
      actions.back()->SetSettingsString(settings);
    }
    planner.SetActions(std::move(actions));
    TZeEvents events;
    for (const char* settings : {"SCHEDULE=100:1;STOPSELF=1;", "SCHEDULE=100:1;"}) {
      events.push_back(TZeEventObject::Create<TFakeEvent>());
      events.back()->SetSettingsString(settings);
    }
    planner.SetEvents(std::move(events));
  };
  planner.OnStopped = [&] { journal.Add("stopped"); };
  planner.OnFinished = [&] {
    journal.Add("finished");
    finished = true;
  };
  journal.WhileRunning["modal"] = [&] {
    // The second run must pass through modal without the hook. Otherwise each run would stop and
    // start again, and "finished" would not be reached.
    journal.WhileRunning.erase("modal");
    bool ticked = false;
    TTimerEx timer;
    timer.SetInterval(50);
    timer.SetOnTimer([&] { ticked = true; });
    timer.SetEnabled(true);
    // The tick can arrive only if this nested loop delivers timer messages while the action is
    // still running.
    EXPECT_TRUE(PumpUntil([&] { return ticked; }));
    planner.Stop();
    planner.Start(0);
  };
  planner.Start(0);
  // The first run is stopped and does not call OnFinished, so the flag marks the end of the second
  // run.
  ASSERT_TRUE(PumpUntil([&] { return finished; }));
  EXPECT_EQ(WithoutMoments(journal), "before modal stopped before modal last finished");
  EXPECT_EQ(planner.GetActionStatus(1), "Finished");
}

}  // namespace
