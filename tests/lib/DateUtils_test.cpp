#include "lib/DateUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "lib/SysUtils.h"

namespace {

struct TDate {
  int Year, Month, Day;
};

// The parts start uninitialised, so DecodeDate has to write all three even for a value it cannot
// decode.
TDate Decoded(TDateTime value) {
  TDate date;
  DecodeDate(value, date.Year, date.Month, date.Day);
  return date;
}

// A day and a time of day: before day 0 the fraction counts away from zero too.
TDateTime At(int serial, TDateTime time) { return serial < 0 ? serial - time : serial + time; }

// Only the hour goes unpadded, so five past seven reads 7:05:09.250.
std::string DecodedTime(TDateTime value) {
  int h, m, s, ms;
  DecodeTime(value, h, m, s, ms);
  return Format("%d:%.2d:%.2d.%.3d", {h, m, s, ms});
}

TEST(DateUtils, LeapYearsAndMonthLengths) {
  struct Case {
    int year;
    bool leap;
  };
  for (const Case& c : {Case{1, false},
                        {4, true},
                        {1600, true},
                        {1900, false},
                        {2000, true},
                        {2023, false},
                        {2024, true},
                        {2100, false}}) {
    EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
  }
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(1900, 2), 28);
  EXPECT_EQ(DaysInAMonth(2023, 4), 30);
  EXPECT_EQ(DaysInAMonth(2023, 12), 31);
  EXPECT_EQ(DaysInAMonth(2023, 13), 0);
  EXPECT_EQ(DaysInAMonth(2023, 0), 0);
}

TEST(DateUtils, KnownDaysAndWeekDays) {
  struct Case {
    TDate date;
    int serial;
    int weekDay;
  };
  for (const Case& c : {Case{{1899, 12, 30}, 0, 6},
                        {{1899, 12, 24}, -6, 7},
                        {{1, 1, 1}, -693593, 1},
                        {{1600, 2, 29}, -109512, 2},
                        {{1900, 3, 1}, 61, 4},
                        {{2000, 1, 1}, 36526, 6},
                        {{2024, 1, 5}, 45296, 5},
                        {{9999, 12, 31}, 2958465, 5}}) {
    SCOPED_TRACE(Format("%d-%d-%d", {c.date.Year, c.date.Month, c.date.Day}));
    EXPECT_EQ(EncodeDate(c.date.Year, c.date.Month, c.date.Day), c.serial);
    TDate back = Decoded(At(c.serial, 0.75));
    EXPECT_EQ(back.Year, c.date.Year);
    EXPECT_EQ(back.Month, c.date.Month);
    EXPECT_EQ(back.Day, c.date.Day);
    EXPECT_EQ(DayOfTheWeek(At(c.serial, 0.5)), c.weekDay);
  }
}

TEST(DateUtils, EveryDayFromYearOneTo9999FollowsThePreviousOne) {
  int serial = -693593;
  for (int year = 1; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInAMonth(year, month); ++day, ++serial) {
        TDateTime encoded = -1e9;
        TDate back = Decoded(serial);
        if (!TryEncodeDate(year, month, day, encoded) || encoded != serial || back.Year != year ||
            back.Month != month || back.Day != day) {
          // FAIL leaves the test at the first bad day, so one slip does not report every later day
          // as well.
          FAIL() << year << "-" << month << "-" << day << " encodes as " << encoded << ", day " << serial
                 << " decodes as " << back.Year << "-" << back.Month << "-" << back.Day;
        }
      }
    }
  }
  // One past 2958465, the serial of 31 December 9999, because the loop increments after its last
  // day.
  EXPECT_EQ(serial, 2958466);
}

TEST(DateUtils, InvalidDatesAreRejected) {
  struct Case {
    int year, month, day;
  };
  for (const Case& c : {Case{0, 1, 1},
                        {10000, 1, 1},
                        {2024, 0, 1},
                        {2024, 13, 1},
                        {2024, 1, 0},
                        {2024, 1, 32},
                        {2023, 2, 29},
                        {1900, 2, 29},
                        {2024, 4, 31}}) {
    TDateTime date = 7;
    EXPECT_FALSE(TryEncodeDate(c.year, c.month, c.day, date)) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(date, 7);
    EXPECT_THROW(EncodeDate(c.year, c.month, c.day), EConvertError);
  }
}

TEST(DateUtils, TimesOfDay) {
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
  EXPECT_EQ(EncodeTime(23, 59, 59, 999), 86399999.0 / 86400000);
  EXPECT_EQ(DecodedTime(0), "0:00:00.000");
  EXPECT_EQ(DecodedTime(0.75), "18:00:00.000");
  EXPECT_EQ(DecodedTime(45296 + EncodeTime(7, 5, 9, 250)), "7:05:09.250");
  EXPECT_EQ(DecodedTime(EncodeTime(23, 59, 59, 999)), "23:59:59.999");
  // A negative value is a day before 30 December 1899 with its fraction as the time of day.
  EXPECT_EQ(DecodedTime(-1.25), "6:00:00.000");
  EXPECT_EQ(Decoded(-1.25).Day, 29);
  for (auto [h, m, s, ms] :
       {std::array{24, 0, 0, 0}, {12, 60, 0, 0}, {12, 0, 60, 0}, {12, 0, 0, 1000}, {-1, 0, 0, 0}}) {
    TDateTime time = 3;
    EXPECT_FALSE(TryEncodeTime(h, m, s, ms, time)) << h << ":" << m << ":" << s << "." << ms;
    EXPECT_EQ(time, 3);
    EXPECT_THROW(EncodeTime(h, m, s, ms), EConvertError);
  }
}

TEST(DateUtils, DecodingRoundsToTheMillisecondAcrossMidnight) {
  // 86399999.6 ms rounds up to a full day, so time, date and week day must all move on to Saturday
  // 6 January; 86399999.4 stays on the 5th.
  TDateTime almostMidnight = 45296 + (86399999.6 / 86400000);
  EXPECT_EQ(DecodedTime(almostMidnight), "0:00:00.000");
  EXPECT_EQ(Decoded(almostMidnight).Day, 6);
  EXPECT_EQ(DayOfTheWeek(almostMidnight), 6);
  EXPECT_EQ(DecodedTime(45296 + (86399999.4 / 86400000)), "23:59:59.999");
}

TEST(DateUtils, ValuesOutsideTheCalendarDecodeAsZeros) {
  // NaN compares false with both limits, so a check for too small or too large alone would let it
  // through.
  for (TDateTime value : {MaxDateTime + 1, MinDateTime - 1, 1e300, -1e300, std::nan("")}) {
    TDate date = Decoded(value);
    EXPECT_EQ(date.Year + date.Month + date.Day, 0) << value;
    EXPECT_EQ(DecodedTime(value), "0:00:00.000") << value;
    EXPECT_EQ(DayOfTheWeek(value), 0) << value;
  }
  EXPECT_EQ(Decoded(MaxDateTime).Year, 9999);
  // MaxDateTime includes the last millisecond of its day, not just midnight.
  EXPECT_EQ(DecodedTime(MaxDateTime), "23:59:59.999");
  EXPECT_EQ(Decoded(MinDateTime).Year, 1);
}

}  // namespace
