#include "services/uWinUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lib/DateUtils.h"

namespace {

TEST(DurationTexts, SecondsToDurationText) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, "0:00:00"},
                        {59, "0:00:59"},
                        {600, "0:10:00"},
                        {3600, "1:00:00"},
                        {25 * 3600 + 61, "25:01:01"},
                        {100 * 3600, "100:00:00"},
                        {3 * 86400 + 9, "72:00:09"},
                        {INT64_C(9223372036854775807), "2562047788015215:30:07"},
                        {-1, "0:00:-01"},
                        {-59, "0:00:-59"},
                        {-60, "0:-01:00"},
                        {-3661, "-1:-01:-01"},
                        {-36000, "-10:00:00"},
                        {INT64_MIN, "-2562047788015215:-30:-08"}}) {
    EXPECT_EQ(SecondsToDurationText(c.seconds), c.text) << c.seconds;
  }
}

// A countdown keeps its time as this text: what is written must read back unchanged.
TEST(DurationTexts, EveryDurationInRangeReadsBackAsWritten) {
  // This is -2147486399, below INT32_MIN. It still reads back because hours and minutes are held
  // to the 32-bit range each on its own: 596523 hours are 2147482800 seconds, and the other parts
  // are added after that.
  const int64_t lowest = -(INT64_C(596523) * 3600 + 59 * 60 + 59);
  for (int64_t seconds : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{9}, int64_t{-9}, int64_t{-10}, int64_t{-59},
                          int64_t{-60}, int64_t{-61}, int64_t{-599}, int64_t{-3599}, int64_t{-3600}, int64_t{-86399},
                          int64_t{-90061}, int64_t{INT32_MAX}, int64_t{INT32_MIN}, int64_t{INT32_MIN} + 1, lowest}) {
    // The fallback 7 is not among the durations, so a text that fails to parse shows up as a
    // mismatch.
    EXPECT_EQ(DurationTextToSeconds(SecondsToDurationText(seconds), 7), seconds) << SecondsToDurationText(seconds);
  }
  // The empty parts count as 0 and give -1, which is written as 0:00:-01 and must read as -1
  // again.
  EXPECT_EQ(DurationTextToSeconds(SecondsToDurationText(DurationTextToSeconds("::-1", 7)), 7), -1);
}

TEST(DurationTexts, DateTimeToDurationText) {
  struct Case {
    TDateTime value;
    const char* text;
  };
  for (const Case& c : {Case{0, "0:00:00"},
                        {EncodeTime(7, 5, 9, 0), "7:05:09"},
                        {EncodeTime(7, 5, 9, 999), "7:05:09"},
                        {EncodeTime(23, 59, 59, 0), "23:59:59"},
                        {1 + EncodeTime(2, 0, 0, 0), "26:00:00"},
                        {45296.5, "1087116:00:00"},
                        {MaxDateTime, "71003183:59:59"},
                        {MaxDateTime + 1, "0:00:00"},
                        {1e300, "0:00:00"},
                        {std::nan(""), "0:00:00"},
                        // Rounding to the millisecond carries into the next day, and the day counts.
                        {0.99999999537, "24:00:00"},
                        {1.99999999537, "48:00:00"},
                        {0.9999999, "23:59:59"}}) {
    EXPECT_EQ(DateTimeToDurationText(c.value), c.text) << c.value;
  }
}

TEST(DurationTexts, DurationTextToSeconds) {
  struct Case {
    const char* text;
    int64_t seconds;
  };
  for (const Case& c : {Case{"0:10:00", 600},
                        {"1:2:3", 3723},
                        {"abc:10:00", 600},
                        {"100:00:00", 360000},
                        {"-1:00:00", -3600},
                        {"0:0:-5", -5},
                        {"::", 0},
                        {"10:00", -7},
                        {"1:00:00:00", -7},
                        {"", -7},
                        {"1000", -7},
                        // Hours and minutes whose seconds need more than 32 bits are out of range.
                        {"596523:00:00", 2147482800},
                        {"596524:00:00", -7},
                        {"-596523:00:00", -2147482800},
                        {"-596524:00:00", -7},
                        {"0:35791394:00", 2147483640},
                        {"0:35791395:00", -7},
                        {"596523:14:2147483647", INT64_C(2147482800) + 840 + 2147483647},
                        {"99999999999:00:00", 0}}) {  // a part that is no 32-bit integer counts as 0
    EXPECT_EQ(DurationTextToSeconds(c.text, -7), c.seconds) << c.text;
  }
}

TEST(DurationTexts, TextToTimeDef) {
  struct Case {
    const char* text;
    TDateTime time;
  };
  const TDateTime fallback = 0.125;
  for (const Case& c : {Case{"23:59:59", 86399.0 / 86400},
                        {"7:30:00", 0.3125},
                        {"0:00:00", 0},
                        {"x:10:00", 600.0 / 86400},
                        {"24:00:00", fallback},
                        {"12:60:00", fallback},
                        {"12:00:60", fallback},
                        {"-1:00:00", fallback},
                        {"12:00", fallback},
                        {"", fallback},
                        {"1:2:3:4", fallback},
                        // Out of range, not taken modulo 65536.
                        {"65536:00:00", fallback},
                        {"65559:00:00", fallback},
                        {"0:65536:0", fallback}}) {
    EXPECT_EQ(TextToTimeDef(c.text, fallback), c.time) << c.text;
  }
}

TEST(DurationTexts, TimeOfDayRoundTrip) {
  for (int second = 0; second < 86400; second += 7) {
    // The quotient may lie a hair below the whole second. The rounding to milliseconds in
    // DateTimeToDurationText keeps such a value from being written as the second before.
    TDateTime time = second / 86400.0;
    ASSERT_EQ(TextToTimeDef(DateTimeToDurationText(time), -1), time) << second;
  }
}

TEST(DateTexts, DateToTextAndBack) {
  TDateTime date = EncodeDate(2024, 1, 5);
  EXPECT_EQ(DateToText(date), "2024-01-05");
  // The fraction of a TDateTime is the time of day and must not move the date.
  EXPECT_EQ(DateToText(date + 0.99), "2024-01-05");
  EXPECT_EQ(TextToDateDef("2024-01-05", 0), date);
  EXPECT_EQ(DateToText(EncodeDate(7, 12, 31)), "0007-12-31");
  EXPECT_EQ(DateToText(EncodeDate(9999, 12, 31)), "9999-12-31");
}

TEST(DateTexts, TryTextToDate) {
  struct Case {
    const char* text;
    bool valid;
    int year, month, day;
  };
  for (const Case& c : {Case{"2024-02-29", true, 2024, 2, 29},
                        {"2023-02-29", false},
                        {"1900-02-29", false},
                        {"2000-02-29", true, 2000, 2, 29},
                        {"2024-13-01", false},
                        {"2024-00-10", false},
                        {"2024-1-5", true, 2024, 1, 5},
                        {"0001-01-01", true, 1, 1, 1},
                        {"10000-01-01", false},
                        {"0-01-01", false},
                        {"2024-01-05x", false},
                        {"2024-01", false},
                        {"20240105", false},
                        {"", false},
                        {"-01-05", false},
                        {"2024--05", false},
                        {"2024-01-", false},
                        {"2024-01-05-1", false},
                        {"2024-04-31", false},
                        {"2024- 1-05", false}}) {
    TDateTime date = -3;
    bool valid = TryTextToDate(c.text, date);
    EXPECT_EQ(valid, c.valid) << c.text;
    EXPECT_EQ(date, c.valid ? EncodeDate(c.year, c.month, c.day) : -3) << c.text;
    EXPECT_EQ(TextToDateDef(c.text, -3), date) << c.text;
  }
}

TEST(DurationTexts, HoursMinutesSeconds) {
  struct Case {
    int32_t h, m, s, seconds;
  };
  for (const Case& c : {Case{0, 0, 0, 0},
                        {1, 2, 5, 3725},
                        {9999, 9999, 9999, 36606339},
                        {-1, 0, 0, -3600},
                        {596523, 14, 7, INT32_MAX},
                        {-596523, -14, -8, INT32_MIN},
                        {596523, 14, 8, 0},
                        {-596523, -14, -9, 0},
                        {INT32_MAX, 0, 0, 0},
                        {0, INT32_MIN, 0, 0}}) {
    EXPECT_EQ(HMSToSeconds(c.h, c.m, c.s), c.seconds) << c.h << ":" << c.m << ":" << c.s;
  }

  struct Split {
    int32_t seconds, h, m, s;
  };
  for (const Split& c : {Split{0, 0, 0, 0},
                         {3725, 1, 2, 5},
                         {-3725, 1, 2, 5},
                         {86399, 23, 59, 59},
                         {INT32_MAX, 596523, 14, 7},
                         {INT32_MIN, 596523, 14, 8}}) {
    int32_t h = -1, m = -1, s = -1;
    SecondsToHMS(c.seconds, h, m, s);
    EXPECT_EQ(h, c.h) << c.seconds;
    EXPECT_EQ(m, c.m) << c.seconds;
    EXPECT_EQ(s, c.s) << c.seconds;
  }
}

}  // namespace
