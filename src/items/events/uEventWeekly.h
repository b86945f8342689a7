// The weekly event: it fires once at a time of day on the next chosen day of the week.
#pragma once
#include <array>
#include <string>

#include "items/events/uClockTargetEvent.h"

// Index 0 Monday to 6 Sunday.
using TWeekDays = std::array<bool, 7>;

struct TWeeklyConfig {
  TDateTime Time = 0;    // the time of day of the target
  TWeekDays WeekDays{};  // the days it may fire on; none set: every day
};

class TZeEventWeekly : public TZeClockTargetEvent<TWeeklyConfig> {
public:
  // "At H:MM:SS", followed by the chosen days' names unless all or none are chosen.
  std::string GetDescription() const override;
  // The first moment at Time on a chosen day that lies after Now, however little: a start at the
  // very moment waits for the next chosen day, a start just before it (even by less than the
  // millisecond within which moments count as equal) waits for that moment.
  TDateTime GetNextTime(TDateTime now) const;

protected:
  // "Time" (H:MM:SS, midnight when malformed) and "WeekDays" (seven 0/1 flags, Monday first).
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  TDateTime ComputeTarget(TDateTime now) const override { return GetNextTime(now); }
};

bool WeekDaysAllEqual(const TWeekDays& days, bool value);
void FillWeekDays(TWeekDays& days, bool value);
// The seven flags as "1" or "0" joined by ",": Monday and Wednesday read 1,0,1,0,0,0,0.
std::string WeekDaysToText(const TWeekDays& days);
// The trimmed text's characters at positions 1, 3, 5 ... (counted from 1) are the flags, Monday
// first: "1" sets one, anything else clears it, and whatever stands between them is ignored. A
// short text leaves the rest clear.
TWeekDays TextToWeekDays(std::string_view text);
// 1 Monday to 7 Sunday; "?" for any other number.
std::string GetWeekDayName(int day);
// The names of the chosen days, Monday first, joined by ","; empty when none is chosen.
std::string WeekDaysToNames(const TWeekDays& days);
