#include "items/events/uUsageEvent.h"

#include <cstdio>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uLocaleTexts.h"

namespace {

constexpr TResourceString seventaveragetoolong{"uplannerevents.seventaveragetoolong",
                                               "An average cannot cover %s seconds; it covers at most %s."};

}  // namespace

void CheckAverageSeconds(int32_t seconds) {
  if (seconds > kMaxAverageSeconds)
    throw Exception(Format(seventaveragetoolong.Str(), {IntToStr(seconds), IntToStr(kMaxAverageSeconds)}));
}

std::string FormatGroupedNumber(double value, int decimals) {
  return FormatGroupedNumber(value, decimals, ThousandSeparator(), DecimalSeparator());
}

std::string FormatGroupedNumber(double value, int decimals, const std::string& thousands, const std::string& point) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string plain = buffer;
  size_t begin = plain[0] == '-' ? 1 : 0;
  size_t end = plain.find('.');
  if (end == std::string::npos) end = plain.size();
  std::string grouped = plain.substr(0, begin);
  for (size_t i = begin; i < end; ++i) {
    grouped += plain[i];
    size_t left = end - i - 1;
    if (left > 0 && left % 3 == 0) grouped += thousands;
  }
  if (end < plain.size()) grouped += point + plain.substr(end + 1);
  return grouped;
}
