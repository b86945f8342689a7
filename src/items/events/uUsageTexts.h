// The texts the three usage events share.
#pragma once
#include <cstdint>
#include <string>

#include "lib/ResourceStrings.h"

extern const TResourceString seventbelowvaluefornumseconds;  // "Below %s for %s seconds"
extern const TResourceString seventspeedkbpersecond;         // "KB/s"

// "Usage <value> outside of limit for <counter> seconds".
std::string UsageStatusText(const std::string& value, int32_t counter);
// The format filled with the limit and the seconds, and " (Average)" when averaging.
std::string UsageDescription(const TResourceString& format, const std::string& limit, int32_t seconds, bool useAverage);
// A measured speed in KB/s with the given decimals and its unit, or "--" while it is negative
// (nothing measured).
std::string SpeedText(double speed, int decimals);
// "<limit> KB/s".
std::string SpeedLimitText(int32_t limit);
