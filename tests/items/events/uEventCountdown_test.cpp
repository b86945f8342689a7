#include "items/events/uEventCountdown.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/uPlanner.h"
#include "items/CountdownPlan.h"
#include "services/uWinUtils.h"
#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"

namespace {

class CountdownTest : public testing::Test {
protected:
  // The handler refers to the fixture, and Changes adds up over all events a test creates this
  // way. It is attached after loading, so only later changes count.
  std::unique_ptr<TZeEventCountdown> NewCountdown(const std::string& settings) {
    auto event = TZeEventObject::Create<TZeEventCountdown>();
    event->SetSettingsString(settings);
    event->OnChange = [this](TZeEventObject&) { ++Changes; };
    return event;
  }

  TSimulatedLoop Loop;
  int Changes = 0;
};

TEST_F(CountdownTest, NewCountdownWaitsTenMinutes) {
  auto event = TZeEventObject::Create<TZeEventCountdown>();
  EXPECT_EQ(event->ID(), "Countdown");
  EXPECT_EQ(event->Name(), "Countdown");
  EXPECT_EQ(event->Config().Time, 600);
  EXPECT_EQ(event->GetSettingsString(), "TIME=0:10:00;");
  EXPECT_EQ(event->GetDescription(), "Wait 0:10:00");
  EXPECT_EQ(event->GetStatusText(), "");
}

TEST_F(CountdownTest, StatusCountsDownTheWholeSecondsLeftAndTheTickFires) {
  auto event = NewCountdown("TIME=0:10:00;");
  event->Start();
  const std::pair<uint64_t, const char*> moments[] = {
      {0, "Time left: 0:10:00"},      {999, "Time left: 0:10:00"},     {1000, "Time left: 0:09:59"},
      {60'000, "Time left: 0:09:00"}, {599'000, "Time left: 0:00:01"}, {599'999, "Time left: 0:00:01"},
  };
  uint64_t at = 0;
  for (const auto& [moment, status] : moments) {
    Loop.RunFor(moment - at);
    at = moment;
    EXPECT_EQ(event->GetStatusText(), status) << moment;
    EXPECT_FALSE(event->Triggered()) << moment;
  }
  Loop.RunFor(1);
  EXPECT_TRUE(event->Triggered());
  EXPECT_FALSE(event->Active());
  EXPECT_EQ(event->GetStatusText(), "");
  EXPECT_EQ(Changes, 1);
  Loop.RunFor(3'600'000);  // never re-armed
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Loop.TimerCount(), 0u);
  EXPECT_TRUE(event->Triggered());
}

// Text without exactly three parts loads as 0, while an unreadable part counts as 0 by itself:
// abc:1:30 is 0 + 60 + 30 = 90 seconds. 600000 hours would be 2,160,000,000 seconds, more than the
// 2,147,483,647 an int32_t holds.
TEST_F(CountdownTest, MissingMalformedAndNonPositiveTimesStartAsOneSecond) {
  const struct {
    const char* Settings;
    int32_t Loaded;
    uint64_t FiresAfter;
    const char* Saved;  // after the start
  } cases[] = {
      {"", 0, 1000, "TIME=0:00:01;"},
      {"TIME=10:00;", 0, 1000, "TIME=0:00:01;"},
      {"TIME=0:10:00:00;", 0, 1000, "TIME=0:00:01;"},
      {"TIME=-1:00:00;", -3600, 1000, "TIME=0:00:01;"},
      {"TIME=600000:00:00;", 0, 1000, "TIME=0:00:01;"},  // beyond 32 bits
      {"TIME=0:00:01;", 1, 1000, "TIME=0:00:01;"},
      {"TIME=abc:1:30;", 90, 90'000, "TIME=0:01:30;"},
      {"TIME=1:2:3;", 3723, 3'723'000, "TIME=1:02:03;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    auto event = NewCountdown(c.Settings);
    EXPECT_EQ(event->Config().Time, c.Loaded);
    event->Start();
    // Start raises a time below one second to one second and stores it in the configuration, so
    // the saved settings differ from the loaded ones.
    EXPECT_EQ(event->GetSettingsString(), c.Saved);
    Loop.RunFor(c.FiresAfter - 1);
    EXPECT_FALSE(event->Triggered());
    EXPECT_NE(event->GetStatusText(), "Time left: 0:00:00");
    Loop.RunFor(1);
    EXPECT_TRUE(event->Triggered());
  }
}

TEST_F(CountdownTest, StopDisarmsAndANewStartCountsTheWholeTimeAgain) {
  auto event = NewCountdown("TIME=0:00:10;");
  event->Start();
  Loop.RunFor(9000);
  event->Stop();
  EXPECT_EQ(event->GetStatusText(), "");
  // Carries the clock past the first deadline, at 10 seconds, to prove that the stopped timer is
  // gone.
  Loop.RunFor(5000);
  EXPECT_FALSE(event->Triggered());
  event->Start();
  EXPECT_EQ(event->GetStatusText(), "Time left: 0:00:10");
  Loop.RunFor(9999);
  EXPECT_FALSE(event->Triggered());
  Loop.RunFor(1);
  EXPECT_TRUE(event->Triggered());
  event->Start();  // clears the flag silently
  EXPECT_FALSE(event->Triggered());
  EXPECT_EQ(Changes, 1);
}

TEST_F(CountdownTest, CountdownsLongerThanOneTimerFireOnTheSecond) {
  // 25 days are 2,160,000,000 ms, just over the 2,147,483,647 ms that one timer may take here, so
  // the event has to chain several. The largest value also needs 64 bits once turned into
  // milliseconds.
  const int32_t times[] = {25 * 86400, 9999 * 3600, INT32_MAX};
  for (int32_t time : times) {
    SCOPED_TRACE(time);
    auto event = NewCountdown("");
    event->SetConfig({time});
    event->Start();
    EXPECT_EQ(event->GetStatusText(), "Time left: " + SecondsToDurationText(time));
    // Widened before multiplying, as the product overflows 32 bits for each of these times.
    uint64_t total = uint64_t(time) * 1000;
    // Goes forward in steps of at most seven days and ends one millisecond short of the deadline,
    // so that the final RunFor(1) alone decides the firing.
    for (uint64_t done = 0; done + 1 < total;) {
      uint64_t step = std::min<uint64_t>(total - 1 - done, 7 * 86'400'000ull);
      Loop.RunFor(step);
      done += step;
      ASSERT_TRUE(event->Timer().Enabled()) << done;
      ASSERT_LT(event->Timer().Interval(), 0x80000000u) << done;
      // Dividing done rounds down, which makes the expected seconds left round up. At the last
      // step done / 1000 is time - 1, leaving one second.
      ASSERT_EQ(event->GetStatusText(), "Time left: " + SecondsToDurationText(time - int64_t(done / 1000))) << done;
    }
    EXPECT_FALSE(event->Triggered());
    Loop.RunFor(1);
    EXPECT_TRUE(event->Triggered());
    EXPECT_EQ(event->GetStatusText(), "");
  }
  EXPECT_EQ(Changes, 3);
}

TEST_F(CountdownTest, StepTickThatComesAfterTheDeadlineFiresAtOnce) {
  auto event = NewCountdown("TIME=100:00:00;");
  event->Start();
  // The clock stands at twice the countdown before the pending tick is handled, so the time left
  // must not wrap round to a huge wait.
  Loop.Advance(200 * 3'600'000ull);  // the machine slept through the deadline
  Loop.RunUntilIdle();
  EXPECT_TRUE(event->Triggered());
  EXPECT_FALSE(event->Active());
}

TEST_F(CountdownTest, FiresThePlannerWhichRunsTheActions) {
  TFakeJournal journal;
  TZePlanner planner;
  PlanCountdown(planner, "TIME=0:00:02;", {PlannedAction<TFakeAction>("NAME=shutdown;")});
  // Added to the same journal as the action, which proves the order as well as the time: the
  // action runs first and both happen at 2000 ms.
  planner.OnFinished = [&] { journal.Add("finished"); };
  planner.Start(0);
  EXPECT_EQ(planner.GetEventStatus(0), "Time left: 0:00:02");
  Loop.RunFor(1999);
  EXPECT_EQ(journal.Text(), "");
  EXPECT_EQ(planner.GetEventStatus(0), "Time left: 0:00:01");
  Loop.RunFor(1);
  EXPECT_EQ(journal.Text(), "shutdown@2000 finished@2000");
  EXPECT_EQ(planner.GetActionStatus(0), "Finished");
}

}  // namespace
