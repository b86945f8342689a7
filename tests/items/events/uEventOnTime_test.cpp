#include "items/events/uEventOnTime.h"

#include <gtest/gtest.h>

#include "ClockEventFixture.h"
#include "services/uLocaleTexts.h"
#include "services/uWinUtils.h"

namespace {

using OnTimeTest = ClockEventTest;

TEST_F(OnTimeTest, NewEventWaitsForMidnightAndDatesToday) {
  // The clock is set before Create because the default date comes from it, cut to midnight:
  // 15:04:05 on 21 December gives plain 2026-12-21.
  Clock.Set(At(2026, 12, 21, 15, 4, 5));
  auto event = TZeEventObject::Create<TZeEventOnTime>();
  EXPECT_EQ(event->ID(), "OnTime");
  EXPECT_EQ(event->Name(), "On Time");
  EXPECT_EQ(event->Config().Date, At(2026, 12, 21));
  EXPECT_EQ(event->GetSettingsString(), "TIME=0:00:00;DATE=2026-12-21;USEDATE=False;");
  EXPECT_EQ(event->GetDescription(), "At 0:00:00");
  EXPECT_EQ(event->GetStatusText(), "");
  // A copy made later dates itself at its own creation.
  Clock.Set(At(2027, 1, 2, 8));
  EXPECT_EQ(event->Clone(false)->GetSettingsString(), "TIME=0:00:00;DATE=2027-01-02;USEDATE=False;");
}

TEST_F(OnTimeTest, SettingsRoundTripAndMalformedValuesFallBack) {
  Clock.Set(At(2026, 12, 21, 15));
  // Each value falls back on its own. In the third row 24:00:00 is out of range and becomes
  // 0:00:00, and 30 February becomes the clock's date, while USEDATE=True survives. A time without
  // seconds is refused, but 2027-1-5 is read and written back padded.
  const struct {
    const char* In;
    const char* Out;
  } cases[] = {
      {"TIME=7:30:00;DATE=2028-02-29;USEDATE=True;", "TIME=7:30:00;DATE=2028-02-29;USEDATE=True;"},
      {"TIME=23:59:59;DATE=2027-1-5;", "TIME=23:59:59;DATE=2027-01-05;USEDATE=False;"},
      {"TIME=24:00:00;DATE=2027-02-30;USEDATE=True;", "TIME=0:00:00;DATE=2026-12-21;USEDATE=True;"},
      {"TIME=7:30;DATE=;", "TIME=0:00:00;DATE=2026-12-21;USEDATE=False;"},
      {"", "TIME=0:00:00;DATE=2026-12-21;USEDATE=False;"},
  };
  for (const auto& c : cases) EXPECT_EQ(NewEvent<TZeEventOnTime>(c.In)->GetSettingsString(), c.Out) << c.In;
}

TEST_F(OnTimeTest, DescriptionNamesTheDateInTheShortFormOnlyWhenItIsUsed) {
  auto event = NewEvent<TZeEventOnTime>("TIME=7:30:00;DATE=2027-03-28;USEDATE=True;");
  // The expected date comes from ShortDateText rather than a literal, so the test does not fix one
  // date format.
  EXPECT_EQ(event->GetDescription(), "At 7:30:00 " + ShortDateText(At(2027, 3, 28)));
  event->SetSettingsString("TIME=7:30:00;DATE=2027-03-28;USEDATE=False;");
  EXPECT_EQ(event->GetDescription(), "At 7:30:00");
}

// Europe's daylight-saving changes of 2027: 28 March 2:00 becomes 3:00, 31 October 3:00 becomes 2:00.
void SpringForward(TFakeLocalClock& clock) { clock.ScheduleChange(At(2027, 3, 28, 2), At(2027, 3, 28, 3), true); }
// The last argument tells whether daylight saving holds after the change: false here, true after
// the spring jump.
void FallBack(TFakeLocalClock& clock) { clock.ScheduleChange(At(2027, 10, 31, 3), At(2027, 10, 31, 2), false); }

TEST_F(OnTimeTest, FiresAtTheFirstCheckThatFindsTheTargetReached) {
  const struct {
    const char* Name;
    TDateTime Start;
    bool DaylightSaving;
    const char* Settings;
    void (*Changes)(TFakeLocalClock&);
    uint64_t FiresAfter;
  } cases[] = {
      {"earlier time: tomorrow", At(2027, 5, 3, 10, 0, 0, 500), true, "TIME=9:00:00;", nullptr, 23 * kHour},
      {"the time just passed: tomorrow", At(2027, 5, 3, 10, 0, 0, 500), true, "TIME=10:00:00;", nullptr, kDay},
      {"half a second ahead: first check", At(2027, 5, 3, 10, 0, 0, 500), true, "TIME=10:00:01;", nullptr, kSecond},
      {"the very moment: today", At(2027, 5, 3, 10), true, "TIME=10:00:00;", nullptr, kSecond},
      {"a date in the past", At(2027, 5, 3, 10), true, "TIME=10:00:00;DATE=2027-05-02;USEDATE=True;", nullptr, kSecond},
      {"across midnight", At(2026, 12, 21, 23, 59, 30), false, "TIME=0:00:10;", nullptr, 40 * kSecond},
      {"across the year's end", At(2026, 12, 31, 23, 59, 59), false, "TIME=0:00:00;", nullptr, kSecond},
      {"across a month's end", At(2027, 4, 30, 23), true, "TIME=1:00:00;", nullptr, 2 * kHour},
      {"onto a leap day", At(2028, 2, 28, 12), false, "TIME=12:00:00;DATE=2028-02-29;USEDATE=True;", nullptr, kDay},
      {"past a leap day", At(2028, 2, 28, 12), false, "TIME=12:00:00;DATE=2028-03-01;USEDATE=True;", nullptr, 2 * kDay},
      // The skipped hour: 2:30 never shows, so the first check after the jump finds it passed.
      {"spring forward over the target", At(2027, 3, 28, 1, 30), false, "TIME=2:30:00;", SpringForward, 30 * kMinute},
      {"spring forward before the target", At(2027, 3, 28, 1, 30), false, "TIME=4:00:00;", SpringForward, 90 * kMinute},
      // The repeated hour: the first 2:45 counts; a time already passed waits for tomorrow's,
      // an hour longer than the clock's difference.
      {"fall back, first pass", At(2027, 10, 31, 2, 30), true, "TIME=2:45:00;", FallBack, 15 * kMinute},
      {"fall back, target passed", At(2027, 10, 31, 2, 30), true, "TIME=2:15:00;", FallBack, 24 * kHour + 45 * kMinute},
      {"fall back, later target", At(2027, 10, 31, 1), true, "TIME=4:00:00;", FallBack, 4 * kHour},
      {"clock set back an hour", At(2027, 5, 3, 10), true, "TIME=11:00:00;",
       [](TFakeLocalClock& clock) { clock.ScheduleChange(At(2027, 5, 3, 10, 30), At(2027, 5, 3, 9, 30), true); },
       2 * kHour},
      {"clock set forward past the target", At(2027, 5, 3, 10), true, "TIME=11:00:00;",
       [](TFakeLocalClock& clock) { clock.ScheduleChange(At(2027, 5, 3, 10, 0, 10, 400), At(2027, 5, 3, 12), true); },
       11 * kSecond},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Clock.Set(c.Start, c.DaylightSaving);
    if (c.Changes) c.Changes(Clock);
    auto event = NewEvent<TZeEventOnTime>(c.Settings);
    EXPECT_EQ(FiresAfter(*event, c.FiresAfter + 3 * kDay), c.FiresAfter);
    EXPECT_EQ(event->GetStatusText(), "");
  }
}

TEST_F(OnTimeTest, StatusCountsTheWholeSecondsLeftOnTheLocalClock) {
  Clock.Set(At(2027, 5, 3, 10, 0, 0, 500));
  auto event = NewEvent<TZeEventOnTime>("TIME=10:00:03;");
  event->Start();
  EXPECT_EQ(event->GetStatusText(), "Time left: 0:00:02");  // 2.5 s truncated
  // The clock now shows 10:00:01.499, which leaves 1.501 s, shown as 1.
  Loop.RunFor(999);
  EXPECT_EQ(event->GetStatusText(), "Time left: 0:00:01");
  // At 10:00:02.999 one millisecond is left, which already reads as zero although the event is not
  // met.
  Loop.RunFor(1500);
  EXPECT_EQ(event->GetStatusText(), "Time left: 0:00:00");
  EXPECT_FALSE(event->Triggered());
  // The target passes at 2.5 s, but the flag rises only at the check 3 s after the start.
  Loop.RunFor(501);
  EXPECT_TRUE(event->Triggered());

  // Hours run on past a day; a date in the past reads zero until the first check.
  event->SetSettingsString("TIME=10:00:00;DATE=2027-05-06;USEDATE=True;");
  event->Start();
  // The clock stands at 10:00:03.500, so three days less 3.5 s remain, truncated to 71:59:56.
  EXPECT_EQ(event->GetStatusText(), "Time left: 71:59:56");
  event->SetSettingsString("TIME=10:00:00;DATE=2027-05-02;USEDATE=True;");
  event->Start();
  // The flag met earlier is down again after the new start, and even a target long past waits for
  // the first check, a full second later.
  Loop.RunFor(999);
  EXPECT_EQ(event->GetStatusText(), "Time left: 0:00:00");
  EXPECT_FALSE(event->Triggered());
  Loop.RunFor(1);
  EXPECT_TRUE(event->Triggered());
}

TEST_F(OnTimeTest, StopDisarmsAndANewStartComputesANewTarget) {
  Clock.Set(At(2027, 5, 3, 10));
  auto event = NewEvent<TZeEventOnTime>("TIME=10:00:05;");
  event->Start();
  Loop.RunFor(2 * kSecond);
  event->Stop();
  // This runs past the target of 10:00:05, so a timer left armed by Stop would show as a triggered
  // event.
  Loop.RunFor(10 * kSecond);
  EXPECT_FALSE(event->Triggered());
  EXPECT_EQ(event->GetStatusText(), "");
  // 10:00:12 now: the time has passed, so the next start waits for tomorrow.
  event->Start();
  // TDateTime counts days, so 1e-8 is just under a millisecond: it absorbs rounding, while an
  // error of one second, about 1.2e-5, would fail.
  EXPECT_NEAR(event->Target(), At(2027, 5, 4, 10, 0, 5), 1e-8);
  EXPECT_EQ(event->GetStatusText(), "Time left: 23:59:53");
}

}  // namespace
