#include "services/uInputActivity.h"

#include <gtest/gtest.h>

#include <memory>

#include "services/uTimer.h"
#include "support/FakeMachine.h"
#include "support/SimulatedLoop.h"

namespace {

// The number of milliseconds after which a 32-bit tick count starts again at zero, a little under
// fifty days.
constexpr uint64_t kWrap = uint64_t(1) << 32;

TEST(UserActivityEngineNames, EachEngineHasItsNameAndOtherValuesNone) {
  EXPECT_EQ(GetUserActivityEngineName(TUserActivityEngine::uaeLastInputInfo), "Last Input Event");
  EXPECT_EQ(GetUserActivityEngineName(TUserActivityEngine::uaeLowLevelHook), "Low Level Hook");
  EXPECT_EQ(GetUserActivityEngineName(TUserActivityEngine::uaeInjectionHook), "Injection Hook");
  EXPECT_EQ(GetUserActivityEngineName(static_cast<TUserActivityEngine>(3)), "");
}

TEST(LastInputEngine, CountsFromTheLaterOfTheLastInputAndTheCreation) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  // The cast keeps the low 32 bits, the form in which the last input time is delivered, while the
  // loop counts in 64 bits.
  input.LastInput = static_cast<uint32_t>(loop.TickCount64() - 3'600'000);  // an hour ago
  TTimerInactivity inactivity(TUserActivityEngine::uaeLastInputInfo);
  EXPECT_EQ(inactivity.IdleSeconds(), 0u);
  loop.Advance(7'999);
  EXPECT_EQ(inactivity.IdleSeconds(), 7u);
  input.Press();
  loop.Advance(2'000);
  EXPECT_EQ(inactivity.IdleSeconds(), 2u);
  EXPECT_FALSE(input.HooksInstalled);
}

TEST(LastInputEngine, TheWrapOfThe32BitTickGivesNoHugeIdleTime) {
  // The 32-bit counter wraps between the input and the reading, or between creation and input.
  const struct {
    uint64_t Start;      // the tick count at creation
    int64_t InputAfter;  // ms after creation
    uint64_t ReadAfter;  // ms after creation
    uint32_t Idle;
  } cases[] = {
      {kWrap - 5'000, 1'000, 9'000, 8},                // input before the wrap, reading after it
      {kWrap - 5'000, 6'000, 9'000, 3},                // input after the wrap
      {kWrap - 500, -1, 3'000, 3},                     // the last input before creation, reading after the wrap
      {2 * kWrap - 10, 0, 60'000, 60},                 // the second wrap
      {kWrap + 50 * 86'400'000ull, -1, 120'000, 120},  // fifty days after a wrap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Start);
    TSimulatedLoop loop(c.Start);
    TFakeInputActivity input;
    input.LastInput = static_cast<uint32_t>(c.Start - 1000);
    TTimerInactivity inactivity(TUserActivityEngine::uaeLastInputInfo);
    if (c.InputAfter >= 0) {
      loop.Advance(c.InputAfter);
      input.Press();
      loop.Advance(c.ReadAfter - c.InputAfter);
    } else {
      loop.Advance(c.ReadAfter);
    }
    EXPECT_EQ(inactivity.IdleSeconds(), c.Idle);
  }
}

// An hour without input, then a key press while the engine reads. Before the stamp is taken, the
// reading is no idle time, never the hour since the creation (which a stamp read after the tick
// count gave, wrapped to 49 days); after it, the reading is the hour and the next one nothing.
TEST(LastInputEngine, InputWhileTheEngineReadsGivesNoHugeIdleTimeWhicheverReadComesFirst) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  TTimerInactivity inactivity(TUserActivityEngine::uaeLastInputInfo);
  auto typing = [&] {
    loop.Advance(1);
    input.Press();
  };
  loop.Advance(3'600'000);
  input.BeforeStamp = typing;
  EXPECT_EQ(inactivity.IdleSeconds(), 0u);
  input.BeforeStamp = nullptr;

  loop.Advance(3'600'000);
  input.AfterStamp = typing;
  EXPECT_EQ(inactivity.IdleSeconds(), 3'600u);
  input.AfterStamp = nullptr;
  EXPECT_EQ(inactivity.IdleSeconds(), 0u);
  loop.Advance(2'500);
  EXPECT_EQ(inactivity.IdleSeconds(), 2u);
}

TEST(LastInputEngine, AStampNewerThanTheTickCountIsInputNow) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  TTimerInactivity inactivity(TUserActivityEngine::uaeLastInputInfo);
  loop.Advance(3'600'000);
  // A program that injects input with a time of its own, ahead of the system's.
  for (uint32_t ahead : {1u, 5'000u, 86'400'000u}) {
    input.LastInput = static_cast<uint32_t>(loop.TickCount64()) + ahead;
    EXPECT_EQ(inactivity.IdleSeconds(), 0u) << ahead;
  }
}

TEST(LastInputEngine, AMissingOrFailingLastInputTimeReadsAsActive) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  input.LastInput.reset();
  TTimerInactivity inactivity(TUserActivityEngine::uaeLastInputInfo);
  loop.Advance(60'000);
  // The 99 shows that a failed reading still sets the result, to 0. The reading recovers by itself
  // once an input time is available again.
  uint32_t seconds = 99;
  EXPECT_FALSE(inactivity.ReadIdleSeconds(seconds));
  EXPECT_EQ(seconds, 0u);
  EXPECT_EQ(inactivity.IdleSeconds(), 0u);
  input.LastInput = static_cast<uint32_t>(loop.TickCount64() - 5'000);
  EXPECT_TRUE(inactivity.ReadIdleSeconds(seconds));
  EXPECT_EQ(seconds, 5u);
}

TEST(LowLevelHookEngine, AnInputResetsTheIdleTimeAndTheHooksLiveWithTheObject) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  {
    TTimerInactivity inactivity(TUserActivityEngine::uaeLowLevelHook);
    EXPECT_TRUE(input.HooksInstalled);
    loop.Advance(12'500);
    EXPECT_EQ(inactivity.IdleSeconds(), 12u);
    input.Press();
    EXPECT_EQ(inactivity.IdleSeconds(), 0u);
    loop.Advance(1'000);
    // Reporting activity directly has the same effect as a press through the hooks: both restart
    // the count, here for the 999 ms that follow.
    ReportInputActivity(TInputActivityKind::iakMouse);
    loop.Advance(999);
    EXPECT_EQ(inactivity.IdleSeconds(), 0u);
    // Sixty days without input: no wrap in the count.
    loop.Advance(60 * 86'400'000ull);
    EXPECT_EQ(inactivity.IdleSeconds(), 60u * 86'400u);
  }
  EXPECT_FALSE(input.HooksInstalled);
  ReportInputActivity(TInputActivityKind::iakKeyboard);  // no monitor: nothing happens
}

TEST(LowLevelHookEngine, ASecondHookEngineIsRefusedAndLeavesTheFirstOnesHooks) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  TTimerInactivity first(TUserActivityEngine::uaeLowLevelHook);
  try {
    TTimerInactivity second(TUserActivityEngine::uaeLowLevelHook);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) { EXPECT_STREQ(e.what(), "Another input monitor is active."); }
  EXPECT_TRUE(input.HooksInstalled);
  EXPECT_EQ(input.Installs, 1);
  loop.Advance(3'000);
  input.Press();
  EXPECT_EQ(first.IdleSeconds(), 0u);
}

TEST(InputActivityMonitor, OnlyTheActiveMonitorMayDeactivate) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  TInputActivityMonitor one, two;
  one.SetActive(true);
  one.SetActive(true);  // no change
  EXPECT_THROW(two.SetActive(true), Exception);
  // If this call took down the hooks, the first monitor would go deaf and the press below would
  // not be seen.
  two.SetActive(false);  // not active: no change, no error
  int seen = 0;
  one.OnActivity = [&](TInputActivityMonitor& sender, TInputActivityKind kind) {
    EXPECT_EQ(&sender, &one);
    ++seen;
  };
  input.Press();
  EXPECT_EQ(seen, 1);
  // Deactivating the owner frees the single place, which is what lets the second monitor become
  // active afterwards.
  one.SetActive(false);
  EXPECT_FALSE(input.HooksInstalled);
  two.SetActive(true);
  EXPECT_TRUE(two.Active());
}

TEST(InjectionHookEngine, TheLibraryWatchesFromCreationToDestruction) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  {
    TTimerInactivity inactivity(TUserActivityEngine::uaeInjectionHook);
    EXPECT_EQ(input.LibraryWatchers, 1);
    loop.Advance(4'200);
    EXPECT_EQ(inactivity.IdleSeconds(), 4u);
    input.Press();
    loop.Advance(1'500);
    EXPECT_EQ(inactivity.IdleSeconds(), 1u);
  }
  EXPECT_EQ(input.LibraryWatchers, 0);
}

TEST(InjectionHookEngine, AMissingLibraryFailsTheCreation) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  input.LibraryPresent = false;
  try {
    TTimerInactivity inactivity(TUserActivityEngine::uaeInjectionHook);
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) { EXPECT_STREQ(e.what(), "Failed to load INACTIVITY.DLL. File might be missing"); }
  EXPECT_EQ(input.LibraryWatchers, 0);
}

TEST(UnknownEngine, MeasuresNothing) {
  TSimulatedLoop loop;
  TFakeInputActivity input;
  // The value 3 lies just past the three engines; creation succeeds, but neither hooks nor library
  // are started and the idle time stays 0.
  TTimerInactivity inactivity(static_cast<TUserActivityEngine>(3));
  loop.Advance(100'000);
  EXPECT_EQ(inactivity.IdleSeconds(), 0u);
  EXPECT_FALSE(input.HooksInstalled);
  EXPECT_EQ(input.LibraryWatchers, 0);
}

}  // namespace
