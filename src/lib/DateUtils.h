// Calendar arithmetic on TDateTime values: the proleptic Gregorian calendar from year 1 to 9999,
// without locale and without the C library's time functions.
#pragma once
#include <cstdint>

#include "lib/uTypes.h"

constexpr TDateTime MinDateTime = -693593.0;         // 1 January 0001, 0:00
constexpr TDateTime MaxDateTime = 2958465.99999999;  // 31 December 9999, 23:59:59.999

bool IsLeapYear(int year);
// 0 for a month outside 1 to 12.
int DaysInAMonth(int year, int month);

// False for a year outside 1 to 9999, a month outside 1 to 12 or a day outside the month.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Raises EConvertError for an invalid date.
TDateTime EncodeDate(int year, int month, int day);
// False unless hour < 24, minute < 60, second < 60 and millisecond < 1000.
bool TryEncodeTime(int hour, int minute, int second, int millisecond, TDateTime& time);
// Raises EConvertError for an invalid time.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

// The value is first taken to the nearest millisecond: 23:59:59.9996 decodes as the next day at
// 0:00:00.000. Values outside MinDateTime to MaxDateTime (and not-a-number) decode as all zeros.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
// The whole days of Value, truncated towards zero after taking it to the nearest millisecond as
// DecodeTime does, so that the two agree where a time rounds up to midnight; 0 outside the
// calendar's range.
int64_t DecodeWholeDays(TDateTime value);
// 1 for Monday to 7 for Sunday; 0 for a value outside the range.
int DayOfTheWeek(TDateTime value);
