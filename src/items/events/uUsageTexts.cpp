/*
 * Builds the display texts of the usage events from resource strings, with numbers converted to
 * text before they are filled in.
 */
#include "items/events/uUsageTexts.h"

#include "items/events/uUsageEvent.h"
#include "lib/SysUtils.h"

namespace {

constexpr TResourceString seventusageoutsidefornumseconds{"uplannerevents.seventusageoutsidefornumseconds",
                                                          "Usage %s outside of limit for %s seconds"};
constexpr TResourceString seventaverageinbrackets{"uplannerevents.seventaverageinbrackets", "(Average)"};

}  // namespace

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to this file.
const TResourceString seventbelowvaluefornumseconds{"uplannerevents.seventbelowvaluefornumseconds",
                                                    "Below %s for %s seconds"};
const TResourceString seventspeedkbpersecond{"uplannerevents.seventspeedkbpersecond", "KB/s"};

std::string UsageStatusText(const std::string& value, int32_t counter) {
  return Format(seventusageoutsidefornumseconds.Str(), {value, IntToStr(counter)});
}

std::string UsageDescription(const TResourceString& format, const std::string& limit, int32_t seconds,
                             bool useAverage) {
  std::string text = Format(format.Str(), {limit, IntToStr(seconds)});
  if (useAverage) text += " " + seventaverageinbrackets.Str();
  return text;
}

// The limit is not grouped: 1500 gives "1500 KB/s", while SpeedText with 0 decimals gives "1,500
// KB/s".
std::string SpeedLimitText(int32_t limit) { return IntToStr(limit) + " " + seventspeedkbpersecond.Str(); }

std::string SpeedText(double speed, int decimals) {
  // The unit belongs to the second branch alone, so a negative speed gives a bare "--".
  return speed < 0 ? "--" : FormatGroupedNumber(speed, decimals) + " " + seventspeedkbpersecond.Str();
}
