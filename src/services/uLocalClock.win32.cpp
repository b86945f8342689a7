/*
 * Builds the local date and time from GetLocalTime and takes the daylight-saving state from a
 * separate query to the time zone.
 */
#include "lib/DateUtils.h"
#include "lib/WinApi.win32.h"
#include "services/uLocalClock.h"

namespace {

class TWin32LocalClock : public ILocalClock {
public:
  TLocalTime Read() override {
    SYSTEMTIME local = {};
    GetLocalTime(&local);
    TIME_ZONE_INFORMATION zone = {};
    TLocalTime result;
    // The return value names the period in force now; a failure or a zone without daylight saving
    // gives false.
    result.DaylightSaving = GetTimeZoneInformation(&zone) == TIME_ZONE_ID_DAYLIGHT;
    TDateTime date = 0, time = 0;
    TryEncodeDate(local.wYear, local.wMonth, local.wDay, date);
    TryEncodeTime(local.wHour, local.wMinute, local.wSecond, local.wMilliseconds, time);
    result.Now = date + time;
    return result;
  }
};

}  // namespace

ILocalClock& SystemLocalClock() {
  static TWin32LocalClock clock;
  return clock;
}
