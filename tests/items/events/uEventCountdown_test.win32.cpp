// The countdown on the real Windows timer, driving the planner.
#include <gtest/gtest.h>

#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "support/FakeItems.h"

namespace {

TEST(Win32Countdown, TwoSecondsFireThePlannerOnTheRealTimer) {
  TFakeJournal journal;
  TZePlanner planner;
  PlanCountdown(planner, "TIME=0:00:02;", {PlannedAction<TFakeAction>("NAME=action;")});
  bool finished = false;
  planner.OnFinished = [&] { finished = true; };
  IMessageLoop& loop = MessageLoop();
  uint64_t started = loop.TickCount64();
  planner.Start(0);
  EXPECT_EQ(planner.GetEventStatus(0), "Time left: 0:00:02");
  // Gives up after a generous time, so that a fault fails the test instead of hanging it.
  while (!finished && loop.TickCount64() - started < 15000) {
    loop.WaitForMessages(100);
    loop.ProcessMessages();
  }
  ASSERT_TRUE(finished);
  EXPECT_GE(loop.TickCount64() - started, 2000u);
  ASSERT_EQ(journal.Lines.size(), 1u);
  EXPECT_EQ(journal.Lines[0].substr(0, journal.Lines[0].find('@')), "action");
  EXPECT_TRUE(planner.Events()[0]->Triggered());
  EXPECT_EQ(planner.GetEventStatus(0), "");
  EXPECT_EQ(planner.GetActionStatus(0), "Finished");
}

}  // namespace
