#include "services/uTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "support/SimulatedLoop.h"

namespace {

struct TimerTest : testing::Test {
  TSimulatedLoop loop;
  TTimerEx timer;
  int ticks = 0;
  void SetUp() override {
    timer.SetOnTimer([this] { ++ticks; });
  }
};

TEST_F(TimerTest, StartsDisabledAndNeverTicksUntilEnabled) {
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_EQ(timer.Elapsed(), 0);
  EXPECT_EQ(timer.StartTick(), 0u);
  loop.RunFor(10'000);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(loop.TimerCount(), 0u);
}

TEST_F(TimerTest, ElapsedCountsFromTheLastArmingNotTheLastTick) {
  timer.SetInterval(5000);
  timer.SetEnabled(true);
  EXPECT_EQ(timer.StartTick(), loop.TickCount64());
  loop.RunFor(3000);
  EXPECT_EQ(timer.Elapsed(), 3000);
  loop.RunFor(9000);
  // Ticks fall at 5000 and 10000 ms, yet the elapsed time runs on to 12000.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timer.Elapsed(), 12000);
}

TEST_F(TimerTest, NewIntervalRestartsTimerAndCountDisablingReadsZero) {
  timer.SetEnabled(true);
  loop.RunFor(900);
  timer.SetInterval(500);
  EXPECT_EQ(timer.Elapsed(), 0);
  // The old interval would have ticked 100 ms after the change; the new one needs its full 500.
  loop.RunFor(499);
  EXPECT_EQ(ticks, 0);
  loop.RunFor(1);
  EXPECT_EQ(ticks, 1);
  timer.SetEnabled(false);
  EXPECT_EQ(timer.Elapsed(), 0);
  loop.RunFor(5000);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, EnablingTwiceDoesNotRestartTheCount) {
  timer.SetEnabled(true);
  loop.RunFor(700);
  timer.SetEnabled(true);
  EXPECT_EQ(timer.Elapsed(), 700);
}

TEST_F(TimerTest, TickMayStopItsOwnTimer) {
  timer.SetOnTimer([this] {
    ++ticks;
    timer.SetEnabled(false);
  });
  timer.SetEnabled(true);
  loop.RunFor(5000);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, TickMayFreeItsOwnTimer) {
  auto owned = std::make_unique<TTimerEx>();
  // The handler destroys the timer that is calling it, so the timer may not touch its own members
  // once the handler returns.
  owned->SetOnTimer([&] { owned.reset(); });
  owned->SetEnabled(true);
  loop.RunFor(5000);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(loop.TimerCount(), 0u);
}

TEST_F(TimerTest, ElapsedReadsOnlyTheLow32BitsAsSigned) {
  timer.SetEnabled(true);
  // 2^31 + 5 read as a signed 32-bit number is -2147483643. The second step brings the sum to 2^32
  // + 42, whose low 32 bits are 42.
  loop.Advance((1ull << 31) + 5);  // beyond the range of the reading: negative, so 0
  EXPECT_EQ(timer.Elapsed(), 0);
  loop.Advance((1ull << 31) - 5 + 42);  // wraps to 42
  EXPECT_EQ(timer.Elapsed(), 42);
}

TEST(TimerIntervals, SecondsAreFormedIn64BitsAndBoundedByTheLongestTimer) {
  const std::pair<int64_t, uint32_t> cases[] = {
      {-5, 0},
      {0, 0},
      {1, 1000},
      {86'400, 86'400'000},
      {2'147'483, 2'147'483'000},
      {2'147'484, kMaxTimerIntervalMs},
      {4'294'968, kMaxTimerIntervalMs},
      {INT64_MAX, kMaxTimerIntervalMs},
  };
  for (const auto& [seconds, milliseconds] : cases) EXPECT_EQ(TimerIntervalMs(seconds), milliseconds) << seconds;
}

}  // namespace
