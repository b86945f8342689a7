#include "items/events/uClockTargetEvent.h"

#include <cmath>

#include "lib/DateUtils.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWinUtils.h"

namespace {

constexpr double kMsPerDay = 86'400'000.0;

}  // namespace

bool MomentBefore(TDateTime a, TDateTime b) { return (b - a) * kMsPerDay >= 1.0; }

TDateTime DayAtTime(TDateTime day, TDateTime time) {
  return static_cast<TDateTime>(DecodeWholeDays(day)) + (time - std::floor(time));
}

std::string TimeLeftText(TDateTime now, TDateTime target) {
  int64_t seconds = 0;
  // The added half millisecond keeps the cast from losing a second to floating-point error: a
  // difference computed as 4.99999 seconds gives 5, not 4.
  if (!MomentBefore(target, now)) seconds = static_cast<int64_t>((target - now) * 86400.0 + 0.0005);
  return Format(seventtimeleft.Str(), {SecondsToDurationText(seconds)});
}

void SaveTimeOfDay(TDateTime time, TQueryStr& settings) { settings.SetStr("Time", DateTimeToDurationText(time)); }

TDateTime LoadTimeOfDay(const TQueryStr& settings) { return TextToTimeDef(settings.GetStr("Time"), 0); }
