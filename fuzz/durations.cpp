// The duration, time-of-day and date texts: whatever a text reads as, written again, reads back
// as the same value, and any number of seconds or any date-time value is written as a text that
// reads back as it (as far as the reading form can hold it).
//   input: the text; its first eight bytes are also taken as a number of seconds and as a
//   date-time value
#include <cmath>
#include <cstring>

#include "FuzzCheck.h"
#include "lib/DateUtils.h"
#include "services/uWinUtils.h"

namespace {

bool FitsIn32Bits(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

// A number of seconds: its text reads back as it while its hours' seconds fit in 32 bits, which
// is all that the reading form holds.
void CheckSeconds(int64_t seconds) {
  std::string text = SecondsToDurationText(seconds);
  if (FitsIn32Bits(seconds / 3600 * 3600)) FUZZ_CHECK(DurationTextToSeconds(text, 1) == seconds);
  if (seconds >= 0) {
    size_t colon = text.find(':');
    FUZZ_CHECK(text.size() == colon + 6 && text[colon + 3] == ':');  // H:MM:SS
    FUZZ_CHECK(text[colon + 1] <= '5' && text[colon + 4] <= '5');
  }
  if (FitsIn32Bits(seconds)) {
    int32_t hours, minutes, secs;
    SecondsToHMS(static_cast<int32_t>(seconds), hours, minutes, secs);
    FUZZ_CHECK(hours >= 0 && minutes >= 0 && minutes < 60 && secs >= 0 && secs < 60);
    FUZZ_CHECK(HMSToSeconds(hours, minutes, secs) == (seconds == INT32_MIN ? 0 : std::llabs(seconds)));
  }
}

// A date-time value of the range that a duration text holds: its text gives the value's whole
// seconds (after rounding to the millisecond, as the platform decodes times).
void CheckDateTime(TDateTime value) {
  std::string text = DateTimeToDurationText(value);
  if (!(value >= 0 && value < 24000)) return;
  int64_t milliseconds = static_cast<int64_t>(value * 86'400'000.0 + 0.5);
  FUZZ_CHECK(DurationTextToSeconds(text, -1) == milliseconds / 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = FuzzText(data, size);
  int64_t seconds = DurationTextToSeconds(text, 1);
  if (seconds == DurationTextToSeconds(text, 2)) CheckSeconds(seconds);

  TDateTime time = TextToTimeDef(text, -1);
  if (time != -1) {
    FUZZ_CHECK(time >= 0 && time < 1);
    FUZZ_CHECK(TextToTimeDef(DateTimeToDurationText(time), -1) == time);
  }

  TDateTime date;
  if (TryTextToDate(text, date)) {
    std::string written = DateToText(date);
    FUZZ_CHECK(written.size() == 10 && written[4] == '-' && written[7] == '-');  // YYYY-MM-DD
    TDateTime again;
    FUZZ_CHECK(TryTextToDate(written, again) && again == date);
  }

  uint8_t bytes[8] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  int64_t number;
  std::memcpy(&number, bytes, sizeof number);
  CheckSeconds(number);
  CheckSeconds(static_cast<int32_t>(number));
  TDateTime value;
  std::memcpy(&value, bytes, sizeof value);
  CheckDateTime(value);
  CheckDateTime(std::fmod(std::fabs(static_cast<double>(number)) / 1e6, 24000.0));
  return 0;
}
