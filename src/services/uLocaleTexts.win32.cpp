#include <cmath>

#include "lib/DateUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uLocaleTexts.h"
#include "services/uWinUtils.h"

std::string ShortDateText(TDateTime value) {
  int year, month, day;
  DecodeDate(value, year, month, day);
  SYSTEMTIME date = {};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  // The remainder turns a Sunday counted as 7 into the 0 that SYSTEMTIME expects and leaves 1 to 6
  // unchanged.
  date.wDayOfWeek = static_cast<WORD>(DayOfTheWeek(value) % 7);  // Sunday 0
  wchar_t text[100];
  // SYSTEMTIME dates begin in 1601, so an earlier year goes straight to the fallback.
  if (year < 1601 || !GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &date, nullptr, text, 100, nullptr))
    return DateToText(value);
  return Narrow(text);
}

std::string LongTimeText(TDateTime value) {
  int hour, minute, second, millisecond;
  DecodeTime(value, hour, minute, second, millisecond);
  SYSTEMTIME time = {};
  time.wHour = static_cast<WORD>(hour);
  time.wMinute = static_cast<WORD>(minute);
  time.wSecond = static_cast<WORD>(second);
  wchar_t text[100];
  // The fallback gets only the fraction of the day: 2.75 is passed as 0.75, which is 18:00.
  if (!GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &time, nullptr, text, 100))
    return DateTimeToDurationText(value - std::floor(value));
  return Narrow(text);
}

std::string DecimalSeparator() {
  wchar_t text[8];
  if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8) || !text[0]) return ".";
  return Narrow(text);
}

std::string ThousandSeparator() {
  wchar_t text[8];
  // An empty separator is the user's choice: digits not grouped.
  if (!GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, text, 8)) return ",";
  return Narrow(text);
}
