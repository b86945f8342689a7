/*
 * Checks a weekly timer event from three sides: how its seven day flags turn into text and back,
 * what it shows the user, and how much simulated time passes before it fires. The timing tests are
 * tables: each case sets the fake local clock, builds an event from a settings string and compares
 * the delay that FiresAfter reports with the expected one. The cases of a test share one clock, so
 * each has to set its own start first. With no day chosen the event may fire on any day.
 */
#include "items/events/uEventWeekly.h"

#include <gtest/gtest.h>

#include "ClockEventFixture.h"

namespace {

using WeeklyTest = ClockEventTest;

// Builds the flags from day numbers with Monday as 1 and Sunday as 7, so Days({1, 5}) sets indexes
// 0 and 4 and leaves the rest false. The numbers must lie in 1 to 7, as day - 1 is used directly
// as the index.
TWeekDays Days(std::initializer_list<int> isoDays) {
  TWeekDays days{};
  for (int day : isoDays) days[day - 1] = true;
  return days;
}

TEST_F(WeeklyTest, NewEventWaitsForMidnightOnAnyDay) {
  auto event = TZeEventObject::Create<TZeEventWeekly>();
  EXPECT_EQ(event->ID(), "Weekly");
  EXPECT_EQ(event->Name(), "Weekly");
  EXPECT_EQ(event->GetSettingsString(), "TIME=0:00:00;WEEKDAYS=0,0,0,0,0,0,0;");
  EXPECT_EQ(event->GetDescription(), "At 0:00:00");
  EXPECT_EQ(event->GetStatusText(), "");
}

// The flags sit at characters 1, 3, 5 and so on of the trimmed text, and only a '1' there chooses
// the day. What stands between them does not matter: "1;0;1" reads like commas, and the second '1'
// of "11" falls on a separator's place and is lost. A short text leaves the remaining days
// unchosen, and whatever follows the seventh flag is ignored.
TEST_F(WeeklyTest, WeekDayTextsReadOnlyTheOddPositions) {
  const struct {
    const char* Text;
    TWeekDays Days;
  } cases[] = {
      {"1,0,1,0,0,0,0", Days({1, 3})},
      {" 1,1 ", Days({1, 2})},
      {"1", Days({1})},
      {"11", Days({1})},
      {"", Days({})},
      {"1;0;1", Days({1, 3})},
      {"0,0,0,0,0,0,1", Days({7})},
      {"1,1,1,1,1,1,1,1,1", Days({1, 2, 3, 4, 5, 6, 7})},
      {"x,1", Days({2})},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToWeekDays(c.Text), c.Days) << c.Text;
  EXPECT_EQ(WeekDaysToText(Days({})), "0,0,0,0,0,0,0");
  EXPECT_EQ(WeekDaysToText(Days({1, 3})), "1,0,1,0,0,0,0");

  TWeekDays days{};
  EXPECT_TRUE(WeekDaysAllEqual(days, false));
  FillWeekDays(days, true);
  EXPECT_TRUE(WeekDaysAllEqual(days, true));
  EXPECT_FALSE(WeekDaysAllEqual(Days({2}), false));
  EXPECT_EQ(GetWeekDayName(1), "Monday");
  EXPECT_EQ(GetWeekDayName(7), "Sunday");
  // 0 and 8 lie just outside the valid day numbers and give a placeholder instead of a name.
  EXPECT_EQ(GetWeekDayName(0), "?");
  EXPECT_EQ(GetWeekDayName(8), "?");
  EXPECT_EQ(WeekDaysToNames(Days({1, 5})), "Monday,Friday");
  EXPECT_EQ(WeekDaysToNames(Days({})), "");
}

TEST_F(WeeklyTest, DescriptionNamesTheDaysUnlessAllOrNoneAreChosen) {
  const std::pair<const char*, const char*> cases[] = {
      {"TIME=7:30:00;WEEKDAYS=1,0,0,0,1,0,0;", "At 7:30:00 Monday,Friday"},
      {"TIME=7:30:00;WEEKDAYS=1,1,1,1,1,1,1;", "At 7:30:00"},
      {"TIME=7:30:00;WEEKDAYS=0,0,0,0,0,0,0;", "At 7:30:00"},
      {"TIME=18:05:09;WEEKDAYS=0,0,0,0,0,1,1;", "At 18:05:09 Saturday,Sunday"},
  };
  for (const auto& [settings, description] : cases)
    EXPECT_EQ(NewEvent<TZeEventWeekly>(settings)->GetDescription(), description) << settings;
}

// A start exactly at the set time counts as past, so Monday 9:00:00 with only Monday chosen waits
// the full 7 days. Monday 10:00 with 9:00 set waits 7 * 24 - 1 = 167 hours. Ticks come at whole
// seconds after the start: from 8:59:59.500 the first one lands at 9:00:00.500, hence one second
// and not half of one.
TEST_F(WeeklyTest, FiresOnTheNextChosenDayAfterTheStart) {
  // 3 May 2027 is a Monday.
  const struct {
    const char* Name;
    TDateTime Start;
    const char* Settings;
    uint64_t FiresAfter;
  } cases[] = {
      {"any day, an hour ahead", At(2027, 5, 3, 10), "TIME=11:00:00;", kHour},
      {"any day, an hour past", At(2027, 5, 3, 10), "TIME=9:00:00;", 23 * kHour},
      {"only today, an hour past", At(2027, 5, 3, 10), "TIME=9:00:00;WEEKDAYS=1,0,0,0,0,0,0;", 7 * kDay - kHour},
      {"only today, its very second", At(2027, 5, 3, 9), "TIME=9:00:00;WEEKDAYS=1;", 7 * kDay},
      {"any day, its very second", At(2027, 5, 3, 9), "TIME=9:00:00;", kDay},
      {"only today, ahead", At(2027, 5, 3, 8, 59, 59, 500), "TIME=9:00:00;WEEKDAYS=1;", kSecond},
      {"Friday from Monday", At(2027, 5, 3, 10), "TIME=10:00:00;WEEKDAYS=0,0,0,0,1,0,0;", 4 * kDay},
      {"Monday from Saturday", At(2027, 5, 8, 23, 30), "TIME=0:30:00;WEEKDAYS=1,0,0,0,0,0,0;", 25 * kHour},
      {"Sunday across a month's end", At(2027, 4, 30, 12), "TIME=12:00:00;WEEKDAYS=0,0,0,0,0,0,1;", 2 * kDay},
      {"Monday across a leap day", At(2028, 2, 26, 6), "TIME=6:00:00;WEEKDAYS=1,0,0,0,0,0,0;", 2 * kDay},
      {"Wednesday across a leap day", At(2028, 2, 28, 6), "TIME=6:00:00;WEEKDAYS=0,0,1,0,0,0,0;", 2 * kDay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Clock.Set(c.Start, false);
    auto event = NewEvent<TZeEventWeekly>(c.Settings);
    EXPECT_EQ(FiresAfter(*event, c.FiresAfter + kDay), c.FiresAfter);
  }
}

// A start less than a millisecond before a chosen moment: that moment is still ahead, so the
// event fires at the first tick that reaches it, neither before it nor a day or a week later. A
// start as little after it waits for the next chosen day.
TEST_F(WeeklyTest, AStartJustBeforeTheChosenMomentWaitsForThatMoment) {
  // A TDateTime counts days, so 0.3 ms has to be written as a fraction of a day.
  const TDateTime subMillisecond = 0.3 / TFakeLocalClock::MsPerDay;
  // This is 0.7 ms before midnight. Rounded to a millisecond it would already be Tuesday 0:00:00,
  // which counts as past and would push the Tuesday case a week ahead.
  const TDateTime beforeMidnight = At(2027, 5, 3, 23, 59, 59, 999) + subMillisecond;  // Monday
  const struct {
    const char* Name;
    TDateTime Start;
    const char* Settings;
    TDateTime Target;
    uint64_t FiresAfter;
  } cases[] = {
      {"only Tuesday", beforeMidnight, "TIME=0:00:00;WEEKDAYS=0,1,0,0,0,0,0;", At(2027, 5, 4), kSecond},
      {"any day", beforeMidnight, "TIME=0:00:00;", At(2027, 5, 4), kSecond},
      {"only Monday, at noon", At(2027, 5, 3, 11, 59, 59, 999) + subMillisecond, "TIME=12:00:00;WEEKDAYS=1;",
       At(2027, 5, 3, 12), kSecond},
      {"only Tuesday, just after", At(2027, 5, 4) + subMillisecond, "TIME=0:00:00;WEEKDAYS=0,1,0,0,0,0,0;",
       At(2027, 5, 11), 7 * kDay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Clock.Set(c.Start, false);
    auto event = NewEvent<TZeEventWeekly>(c.Settings);
    EXPECT_EQ(event->GetNextTime(c.Start), c.Target);
    // Eight days leave room for the longest case, the 7 days after a start just past midnight.
    EXPECT_EQ(FiresAfter(*event, 8 * kDay), c.FiresAfter);
    EXPECT_EQ(event->Target(), c.Target);
  }
}

// The delays are elapsed time, while the target is a reading of the local clock. A target of 2:30
// inside the skipped hour is reached by the jump itself, one hour after 1:00; in the repeated hour
// the first 2:30 counts, 90 minutes after 1:00. The clock set back a day shows that the target
// stays fixed: 30 minutes pass before the change and 24.5 hours from 2 May 10:30 to 3 May 11:00,
// 25 hours together.
TEST_F(WeeklyTest, TheLocalClockDecidesAcrossDaylightSavingChangesAndClockChanges) {
  // Sunday 28 March 2027 2:00 becomes 3:00; Sunday 31 October 3:00 becomes 2:00.
  const struct {
    const char* Name;
    TDateTime Start;
    TDateTime ChangeAt, ChangeTo;
    const char* Settings;
    uint64_t FiresAfter;
  } cases[] = {
      {"skipped hour", At(2027, 3, 28, 1), At(2027, 3, 28, 2), At(2027, 3, 28, 3),
       "TIME=2:30:00;WEEKDAYS=0,0,0,0,0,0,1;", kHour},
      {"after the skipped hour", At(2027, 3, 28, 1), At(2027, 3, 28, 2), At(2027, 3, 28, 3),
       "TIME=5:00:00;WEEKDAYS=0,0,0,0,0,0,1;", 3 * kHour},
      {"Monday after the spring change", At(2027, 3, 27, 12), At(2027, 3, 28, 2), At(2027, 3, 28, 3),
       "TIME=12:00:00;WEEKDAYS=1,0,0,0,0,0,0;", 2 * kDay - kHour},
      {"repeated hour", At(2027, 10, 31, 1), At(2027, 10, 31, 3), At(2027, 10, 31, 2),
       "TIME=2:30:00;WEEKDAYS=0,0,0,0,0,0,1;", 90 * kMinute},
      {"after the repeated hour", At(2027, 10, 31, 1), At(2027, 10, 31, 3), At(2027, 10, 31, 2),
       "TIME=4:00:00;WEEKDAYS=0,0,0,0,0,0,1;", 4 * kHour},
      {"clock set back a day", At(2027, 5, 3, 10), At(2027, 5, 3, 10, 30), At(2027, 5, 2, 10, 30), "TIME=11:00:00;",
       kDay + kHour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Clock.Set(c.Start, false);
    Clock.ScheduleChange(c.ChangeAt, c.ChangeTo, c.ChangeTo > c.ChangeAt);
    auto event = NewEvent<TZeEventWeekly>(c.Settings);
    EXPECT_EQ(FiresAfter(*event, c.FiresAfter + kDay), c.FiresAfter);
  }
}

// Monday 9:00 has passed by an hour, so 167 hours remain at the start and 166:59:59 one second
// later; the hours are not split into days.
TEST_F(WeeklyTest, StatusCountsDownToTheChosenDay) {
  Clock.Set(At(2027, 5, 3, 10));
  auto event = NewEvent<TZeEventWeekly>("TIME=9:00:00;WEEKDAYS=1,0,0,0,0,0,0;");
  event->Start();
  Loop.RunFor(kSecond);
  EXPECT_EQ(event->GetStatusText(), "Time left: 166:59:59");
  event->Stop();
  EXPECT_EQ(event->GetStatusText(), "");
}

}  // namespace
