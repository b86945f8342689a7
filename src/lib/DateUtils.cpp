#include "lib/DateUtils.h"

#include "lib/SysUtils.h"

namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;
// Days from 1 January 0001 to 30 December 1899, the day of value 0.
constexpr int64_t kDaysBeforeEpoch = 693'593;
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;
constexpr int kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// The whole day and the milliseconds into it, after taking the value to the nearest millisecond
// (halves away from zero). False outside the calendar's range.
bool SplitDateTime(TDateTime value, int64_t& day, int64_t& millisecond) {
  // Written as a negation so that not-a-number, which fails both comparisons, is rejected before
  // the cast to an integer. The margin of a day below MinDateTime admits the times of the first
  // day, since -693593.5 is its noon.
  if (!(value > MinDateTime - 1 && value < MaxDateTime + 1)) return false;
  double scaled = value * kMillisecondsPerDay;
  int64_t total = static_cast<int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  day = total / kMillisecondsPerDay;
  // The time of a negative value still counts forward from midnight, so its sign is dropped: -1.25
  // gives day -1 and 21,600,000 ms, which is 6:00.
  millisecond = (total < 0 ? -total : total) % kMillisecondsPerDay;
  // Checked again on the whole day, because the margins above and the rounding can lead to a day
  // past either end.
  return day >= -kDaysBeforeEpoch && day <= static_cast<int64_t>(MaxDateTime);
}

int DaysBeforeMonth(int year, int month) {
  return kDaysBeforeMonth[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  // The thirteenth table entry gives December its length: 365 - 334 = 31.
  return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month)) return false;
  int64_t y = year - 1;
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysBeforeMonth(year, month) + day - 1;
  date = static_cast<TDateTime>(days - kDaysBeforeEpoch);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date;
  if (!TryEncodeDate(year, month, day, date))
    throw EConvertError(Format("%d-%d-%d is not a valid date", {year, month, day}));
  return date;
}

bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    return false;
  int64_t total = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
  time = static_cast<TDateTime>(total) / kMillisecondsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  TDateTime time;
  if (!TryEncodeTime(hour, minute, second, millisecond, time))
    throw EConvertError(Format("%d:%d:%d.%d is not a valid time", {hour, minute, second, millisecond}));
  return time;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  int64_t serial, millisecond;
  year = month = day = 0;
  if (!SplitDateTime(value, serial, millisecond)) return;
  int64_t days = serial + kDaysBeforeEpoch;  // since 1 January 0001
  int64_t cycles400 = days / kDaysPer400Years;
  days %= kDaysPer400Years;
  int64_t centuries = days / kDaysPer100Years;
  // Day 146,096 of the cycle divides to 4, because the fourth century is one day longer than the
  // others.
  if (centuries == 4) centuries = 3;  // the last day of a 400-year cycle
  days -= centuries * kDaysPer100Years;
  int64_t cycles4 = days / kDaysPer4Years;
  days %= kDaysPer4Years;
  int64_t years = days / 365;
  // Likewise day 1,460 of a 4-year cycle divides to 4 but belongs to the fourth year.
  if (years == 4) years = 3;  // the last day of a leap year
  days -= years * 365;
  year = static_cast<int>(cycles400 * 400 + centuries * 100 + cycles4 * 4 + years + 1);
  // Advances to the last month that starts on or before the day. Day 59, counted from 0, is 1
  // March in a common year and 29 February in a leap year.
  month = 1;
  while (month < 12 && days >= DaysBeforeMonth(year, month + 1)) ++month;
  day = static_cast<int>(days - DaysBeforeMonth(year, month) + 1);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  int64_t serial, total;
  hour = minute = second = millisecond = 0;
  if (!SplitDateTime(value, serial, total)) return;
  hour = static_cast<int>(total / 3'600'000);
  minute = static_cast<int>(total / 60'000 % 60);
  second = static_cast<int>(total / 1000 % 60);
  millisecond = static_cast<int>(total % 1000);
}

int64_t DecodeWholeDays(TDateTime value) {
  int64_t serial, millisecond;
  return SplitDateTime(value, serial, millisecond) ? serial : 0;
}

// Adding 12 keeps the sum positive for days before the epoch and aligns the week: day 0 gives 12 %
// 7 + 1 = 6, day 2 gives 1, a Monday.
int DayOfTheWeek(TDateTime value) {
  int64_t serial, millisecond;
  if (!SplitDateTime(value, serial, millisecond)) return 0;
  // Day 0, 30 December 1899, was a Saturday.
  return static_cast<int>(((serial % 7) + 12) % 7) + 1;
}
