#include "items/events/uEventCountdown.h"

#include <algorithm>
#include <climits>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWinUtils.h"

namespace {

constexpr TResourceString name_event_countdown{"uplannerevents.name_event_countdown", "Countdown"};
constexpr TResourceString seventwaittime{"uplannerevents.seventwaittime", "Wait %s"};

// A timer interval is a 32-bit count of milliseconds and Windows caps it at about 24.8 days, so a
// longer countdown is armed a day at a time.
constexpr uint64_t MaxStepMs = 24 * 60 * 60 * 1000;

}  // namespace

std::string TZeEventCountdown::GetStatusText() const {
  if (!FTimer.Enabled()) return "";
  uint64_t now = MessageLoop().TickCount64();
  // Whole seconds left, rounded up: the count shows the full time right after the start.
  uint64_t left = now < FDeadline ? (FDeadline - now + 999) / 1000 : 0;
  return Format(seventtimeleft.Str(), {SecondsToDurationText(static_cast<int64_t>(left))});
}

std::string TZeEventCountdown::GetDescription() const {
  return Format(seventwaittime.Str(), {SecondsToDurationText(FConfig.Time)});
}

const TSettingsKeys<TCountdownConfig>& TZeEventCountdown::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add(
      [](const TConfig& config, TQueryStr& settings) { settings.SetStr("Time", SecondsToDurationText(config.Time)); },
      [](TConfig& config, const TQueryStr& settings) {
        int64_t seconds = DurationTextToSeconds(settings.GetStr("Time"), 0);
        config.Time = seconds >= INT32_MIN && seconds <= INT32_MAX ? static_cast<int32_t>(seconds) : 0;
      });
  return keys;
}

void TZeEventCountdown::DoTimer() {
  // A step's tick that comes late (after a suspend) may already be past the deadline.
  if (!FLastStep && MessageLoop().TickCount64() < FDeadline) {
    ArmNextStep();
    return;
  }
  Stop();
  SetTriggered(true);
}

void TZeEventCountdown::InitNames() {
  FID = "Countdown";
  FName = name_event_countdown;
}

void TZeEventCountdown::DoStart() {
  if (FConfig.Time <= 0) FConfig.Time = 1;
  FDeadline = MessageLoop().TickCount64() + static_cast<uint64_t>(FConfig.Time) * 1000;
  ArmNextStep();
}

void TZeEventCountdown::ArmNextStep() {
  uint64_t rest = FDeadline - MessageLoop().TickCount64();
  FLastStep = rest <= MaxStepMs;
  FTimer.SetEnabled(false);
  FTimer.SetInterval(static_cast<uint32_t>(std::min(rest, MaxStepMs)));
  FTimer.SetEnabled(true);
}
