// The window and process events on the real planner and the real Windows timer, against the
// window helper: its window opening and closing, its process ending.
#include <gtest/gtest.h>

#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "items/events/uEventProcess.h"
#include "items/events/uEventWindow.h"
#include "services/uProcessUtils.h"
#include "services/uWindowTools.h"
#include "support/FakeItems.h"
#include "support/HelperPrograms.h"
#include "support/Win32TestLoop.win32.h"

namespace {

class Win32PresenceEvents : public testing::Test {
protected:
  void TearDown() override { EXPECT_TRUE(EndWindowHelpers()); }

  // Starts monitoring with the one event; whether the actions ran within the pump's time.
  template <typename TEvent>
  bool Fires(const std::string& settings, const std::function<void()>& whileMonitoring = {}) {
    PlanEvent<TEvent>(Planner, settings, {PlannedAction<TFakeAction>("NAME=action;")});
    Finished = false;
    Planner.Start(0);
    EXPECT_EQ(Planner.GetEventStatus(0), "Not yet checked");
    if (whileMonitoring) whileMonitoring();
    return PumpUntil([&] { return Finished; });
  }
  // Pumps for a while; whether the actions stayed idle.
  bool StaysQuiet(uint32_t milliseconds) {
    IMessageLoop& loop = MessageLoop();
    uint64_t until = loop.TickCount64() + milliseconds;
    while (!Finished && loop.TickCount64() < until) {
      loop.WaitForMessages(50);
      loop.ProcessMessages();
    }
    return !Finished;
  }

  TFakeJournal Journal;
  TZePlanner Planner;
  bool Finished = false;

private:
  void SetUp() override {
    Planner.OnFinished = [this] { Finished = true; };
  }
};

TEST_F(Win32PresenceEvents, TheHelpersWindowOpeningAndClosingTriggersTheWindowEvent) {
  const std::string title = UniqueWindowTitle("Zentrio window event");
  // Opens: nothing while the window is missing, then the check after it appears.
  EXPECT_TRUE(Fires<TZeEventWindow>("TITLE=" + title + ";INTERVAL=1;OPENS=True;", [&] {
    EXPECT_TRUE(StaysQuiet(1500));
    EXPECT_EQ(Planner.GetEventStatus(0).rfind("Checked ", 0), 0u) << Planner.GetEventStatus(0);
    EXPECT_NE(StartWindowHelper("show_window", title), 0u);
  }));
  EXPECT_EQ(Planner.GetActionStatus(0), "Finished");
  // A mask finds the visible window too.
  EXPECT_TRUE(Fires<TZeEventWindow>("TITLE=zentrio WINDOW event *;INTERVAL=1;OPENS=True;"));
  // Closes: nothing while the window is there, then the check after it has gone.
  EXPECT_TRUE(Fires<TZeEventWindow>("TITLE=" + title + ";INTERVAL=1;OPENS=False;", [&] {
    EXPECT_TRUE(StaysQuiet(1500));
    EXPECT_TRUE(CloseWindowByTitle(title));
  }));
}

TEST_F(Win32PresenceEvents, TheHelperProcessEndingTriggersTheProcessEvent) {
  const std::string title = UniqueWindowTitle("Zentrio process event");
  ASSERT_NE(StartWindowHelper("show_window", title), 0u);
  // Letter case does not matter; the process runs, so the start is seen at the first check.
  EXPECT_TRUE(Fires<TZeEventProcess>("PROCESSNAME=SHOW_WINDOW.EXE;INTERVAL=1;STARTS=True;"));
  EXPECT_TRUE(Fires<TZeEventProcess>("PROCESSNAME=show_window.exe;INTERVAL=1;STARTS=False;", [&] {
    EXPECT_TRUE(StaysQuiet(1500));
    EXPECT_TRUE(CloseWindowByTitle(title));  // the helper ends when its window closes
  }));
  EXPECT_FALSE(IsProcessRunning("show_window.exe", 0));
}

}  // namespace
