/*
 * Reads the system time once and splits it into local calendar fields, from which the date, the
 * time and the daylight-saving flag are built, so all three describe the same instant.
 */
#include <sys/time.h>

#include <ctime>

#include "lib/DateUtils.h"
#include "services/uLocalClock.h"

namespace {

class TPosixLocalClock : public ILocalClock {
public:
  TLocalTime Read() override {
    timeval now = {};
    gettimeofday(&now, nullptr);
    std::tm local = {};
    localtime_r(&now.tv_sec, &local);
    TLocalTime result;
    // tm_isdst is negative when the state is unknown, which counts as no daylight saving.
    result.DaylightSaving = local.tm_isdst > 0;
    TDateTime date = 0, time = 0;
    // A leap second (60) reads as the second before it.
    TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
    TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                  static_cast<int>(now.tv_usec / 1000), time);
    result.Now = date + time;
    return result;
  }
};

}  // namespace

ILocalClock& SystemLocalClock() {
  static TPosixLocalClock clock;
  return clock;
}
