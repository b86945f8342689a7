// The media-player event on the real planner against the player helper (tests/helpers/
// media_player.cpp): a window of the player's class that answers as playing, paused or stopped,
// or not at all.
#include "items/events/uEventWinampStops.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"
#include "support/FakeItems.h"
#include "support/HelperPrograms.h"
#include "support/Win32TestLoop.win32.h"

namespace {

constexpr const char* kPlayer = "media_player.exe";

class Win32WinampStops : public testing::Test {
protected:
  void SetUp() override {
    Planner.OnFinished = [this] { Finished = true; };
  }
  void TearDown() override {
    if (Planner.State() != psIdle) Planner.Stop();
    KillProcessesByName(kPlayer);
    EXPECT_TRUE(WaitUntil([] { return !IsProcessRunning(kPlayer, 0); }));
  }

  // Starts the player helper with the options; its window, or nullptr when none appeared.
  static HWND StartPlayer(const std::vector<std::string>& options) {
    RunExecutable(HelperProgramPath("media_player"), "", options, false);
    HWND player = nullptr;
    WaitUntil([&] { return (player = FindWindowW(L"Winamp v1.x", nullptr)) != nullptr; });
    return player;
  }
  void StartMonitoring() {
    PlanEvent<TZeEventWinampStops>(Planner, "SECONDS=1;", {PlannedAction<TFakeAction>("NAME=action;")});
    Planner.Start(0);
  }
  // Pumps for a while; the longest the loop went without handling a 50 ms timer's tick.
  uint64_t LongestStall(uint32_t milliseconds) {
    IMessageLoop& loop = MessageLoop();
    uint64_t last = loop.TickCount64(), longest = 0;
    TTimerEx timer;
    timer.SetInterval(50);
    timer.SetOnTimer([&] {
      uint64_t now = loop.TickCount64();
      longest = std::max(longest, now - last);
      last = now;
    });
    timer.SetEnabled(true);
    uint64_t until = loop.TickCount64() + milliseconds;
    while (!Finished && loop.TickCount64() < until) {
      loop.WaitForMessages(50);
      loop.ProcessMessages();
    }
    return std::max(longest, loop.TickCount64() - last);
  }

  TFakeJournal Journal;
  TZePlanner Planner;
  bool Finished = false;
};

TEST_F(Win32WinampStops, ThePlayerStoppingTriggersTheEventAndPausingDoesNot) {
  HWND player = StartPlayer({"1"});
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(QueryWinampStatus(kWinampQueryTimeoutMs).Status, 1);
  StartMonitoring();
  LongestStall(1500);
  EXPECT_FALSE(Finished);
  PostMessageW(player, WM_APP, 3, 0);  // paused
  LongestStall(1500);
  EXPECT_FALSE(Finished);
  PostMessageW(player, WM_APP, 0, 0);  // stopped
  EXPECT_TRUE(PumpUntil([&] { return Finished; }));
  EXPECT_EQ(Planner.GetActionStatus(0), "Finished");
}

TEST_F(Win32WinampStops, NoPlayerCountsAsStopped) {
  EXPECT_EQ(QueryWinampStatus(kWinampQueryTimeoutMs).Reply, TWinampStatus::TReply::NotRunning);
  StartMonitoring();
  EXPECT_TRUE(PumpUntil([&] { return Finished; }));
}

TEST_F(Win32WinampStops, AHungPlayerDoesNotFreezeTheGuiThread) {
  ASSERT_NE(StartPlayer({"--hang", "1"}), nullptr);
  IMessageLoop& loop = MessageLoop();
  uint64_t asked = loop.TickCount64();
  EXPECT_EQ(QueryWinampStatus(kWinampQueryTimeoutMs).Reply, TWinampStatus::TReply::NoAnswer);
  EXPECT_LT(loop.TickCount64() - asked, kWinampQueryTimeoutMs + 1000u);
  StartMonitoring();
  // Each check waits at most the query's time-out, and the loop goes on between them.
  EXPECT_LT(LongestStall(4000), kWinampQueryTimeoutMs + 1000u);
  // Not known to have stopped: the event stays untriggered and monitoring goes on.
  EXPECT_FALSE(Finished);
  EXPECT_EQ(Planner.State(), psMonitoring);
  EXPECT_EQ(Planner.GetEventStatus(0).rfind("Waited for 0:00:0", 0), 0u) << Planner.GetEventStatus(0);
}

}  // namespace
