/*
 * Converts durations, times of day and dates to text and back, and seconds to their parts. Both
 * duration writers end in HoursMinutesSeconds and both H:MM:SS readers start with SplitDuration,
 * so the form is fixed in one place each. Products are computed in 64 bits and checked afterwards,
 * and input that can't be read yields the caller's fallback or false.
 */
#include "services/uWinUtils.h"

#include <cstdlib>

#include "lib/DateUtils.h"
#include "lib/SysUtils.h"
#include "services/uMiscUtils.h"

namespace {

// Minutes and seconds get two digits; a negative one keeps its sign in front ("-05"), so that
// DurationTextToSeconds, which adds the parts as they are, reads the same value back.
std::string HoursMinutesSeconds(int64_t hours, int64_t minutes, int64_t seconds) {
  auto twoDigits = [](int64_t value) {
    std::string sign = value < 0 ? "-" : "";
    int64_t magnitude = value < 0 ? -value : value;
    return sign + (magnitude < 10 ? "0" : "") + IntToStr(magnitude);
  };
  return IntToStr(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

// The three parts of H:MM:SS, each a decimal integer or 0; false unless there are exactly three.
bool SplitDuration(std::string_view text, int32_t parts[3]) {
  TStringArray texts = SplitText(text, ":");
  if (texts.size() != 3) return false;
  for (int i = 0; i < 3; ++i) parts[i] = StrToIntDef(texts[i], 0);
  return true;
}

// Both limits are included.
bool FitsIn32Bits(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

}  // namespace

std::string SecondsToDurationText(int64_t seconds) {
  // Division truncates towards zero, so the parts share the sign of the total: 3725 gives 1:02:05
  // and -90 gives 0:-01:-30.
  int64_t hours = seconds / 3600;
  int64_t minutes = (seconds - hours * 3600) / 60;
  return HoursMinutesSeconds(hours, minutes, seconds - minutes * 60 - hours * 3600);
}

std::string DateTimeToDurationText(TDateTime value) {
  // Written as a negated range test so that a NaN, which fails every comparison, also reads
  // 0:00:00.
  if (!(value > MinDateTime - 1 && value < MaxDateTime + 1)) return "0:00:00";
  int hour, minute, second, millisecond;
  DecodeTime(value, hour, minute, second, millisecond);
  return HoursMinutesSeconds(DecodeWholeDays(value) * 24 + hour, minute, second);
}

int64_t DurationTextToSeconds(std::string_view text, int64_t fallback) {
  int32_t parts[3];
  if (!SplitDuration(text, parts)) return fallback;
  int64_t hours = parts[0] * int64_t{3600};
  int64_t minutes = parts[1] * int64_t{60};
  // The products are checked, not their sum: 596523 hours make 2147482800 seconds and pass, 596524
  // hours make 2147486400 and give the fallback.
  if (!FitsIn32Bits(hours) || !FitsIn32Bits(minutes)) return fallback;
  return hours + minutes + parts[2];
}

TDateTime TextToTimeDef(std::string_view text, TDateTime fallback) {
  int32_t parts[3];
  TDateTime time;
  if (!SplitDuration(text, parts) || !TryEncodeTime(parts[0], parts[1], parts[2], 0, time)) return fallback;
  return time;
}

std::string DateToText(TDateTime value) {
  int year, month, day;
  DecodeDate(value, year, month, day);
  return Format("%.4d-%.2d-%.2d", {year, month, day});
}

bool TryTextToDate(std::string_view text, TDateTime& date) {
  size_t first = text.find('-');
  if (first == std::string_view::npos) return false;
  // Cuts at the first two hyphens: 2024-3-05 splits into 2024, 3 and 05. A further hyphen stays in
  // the day part, which then is no integer.
  size_t second = text.find('-', first + 1);
  if (second == std::string_view::npos) return false;
  int32_t year, month, day;
  return TryStrToInt(text.substr(0, first), year) && TryStrToInt(text.substr(first + 1, second - first - 1), month) &&
         TryStrToInt(text.substr(second + 1), day) && TryEncodeDate(year, month, day, date);
}

TDateTime TextToDateDef(std::string_view text, TDateTime fallback) {
  TDateTime date;
  return TryTextToDate(text, date) ? date : fallback;
}

int32_t HMSToSeconds(int32_t hours, int32_t minutes, int32_t seconds) {
  // The first factor of each product is widened, so the sum can't overflow before it is checked.
  int64_t total = hours * int64_t{3600} + minutes * int64_t{60} + seconds;
  return FitsIn32Bits(total) ? static_cast<int32_t>(total) : 0;
}

void SecondsToHMS(int32_t seconds, int32_t& hours, int32_t& minutes, int32_t& secs) {
  // Widened before the sign is dropped, because the magnitude of INT32_MIN doesn't fit in 32 bits;
  // it gives 596523 hours, 14 minutes and 8 seconds.
  int64_t value = std::llabs(seconds);
  hours = static_cast<int32_t>(value / 3600);
  minutes = static_cast<int32_t>(value % 3600 / 60);
  secs = static_cast<int32_t>(value % 60);
}
