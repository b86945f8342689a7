#include "items/events/uEventUserInactive.h"

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWinUtils.h"

namespace {

constexpr TResourceString name_event_userinactive{"uplannerevents.name_event_userinactive", "User Inactive"};
constexpr TResourceString seventinactivefortimeusingmethod{"uplannerevents.seventinactivefortimeusingmethod",
                                                           "Inactive for %s using %s"};
constexpr TResourceString seventactiveafterinactivefortimeusingmethod{
    "uplannerevents.seventactiveafterinactivefortimeusingmethod", "Active after inactivity for %s using %s"};
constexpr TResourceString seventinactivefortime{"uplannerevents.seventinactivefortime", "Inactive for %s"};
constexpr TResourceString seventinactivityunknown{"uplannerevents.seventinactivityunknown",
                                                  "Inactivity time is unknown"};

}  // namespace

TZeEventUserInactive::~TZeEventUserInactive() = default;

std::string TZeEventUserInactive::GetStatusText() const {
  if (!FTimer.Enabled() || !FInactivity) return "";
  // This flag dates from the last timer check, whereas the idle time below is asked for when the
  // text is built.
  if (FReadFailed) return seventinactivityunknown.Str();
  return Format(seventinactivefortime.Str(), {SecondsToDurationText(FInactivity->IdleSeconds())});
}

std::string TZeEventUserInactive::GetDescription() const {
  const TResourceString& text =
      FConfig.TriggerOnActivity ? seventactiveafterinactivefortimeusingmethod : seventinactivefortimeusingmethod;
  return Format(text.Str(), {SecondsToDurationText(FConfig.Time), GetUserActivityEngineName(FConfig.Method)});
}

const TSettingsKeys<TUserInactiveConfig>& TZeEventUserInactive::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>()
          .Add([](const TConfig& config,
                  TQueryStr& settings) { settings.SetStr("Time", SecondsToDurationText(config.Time)); },
               [](TConfig& config, const TQueryStr& settings) {
                 int64_t seconds = DurationTextToSeconds(settings.GetStr("Time"), 0);
                 config.Time = seconds >= 0 && seconds <= UINT32_MAX ? static_cast<uint32_t>(seconds) : 0;
               })
          .Add("Method", &TConfig::Method)
          .Add("TriggerOnActivity", &TConfig::TriggerOnActivity);
  return keys;
}

// With TriggerOnActivity and a Time of 600, an idle time of 30 at the start leaves the flag clear,
// as nothing is armed. Reaching 600 arms the event, and a later reading of 2 sets the flag. FArmed
// stays true until the next start, so the flag holds while the user is active, and another pause
// of 600 clears it again.
void TZeEventUserInactive::DoTimer() {
  if (!FInactivity) return;
  uint32_t idle;
  FReadFailed = !FInactivity->ReadIdleSeconds(idle);
  // An engine that cannot tell is no sign of inactivity (nor of a return).
  if (FReadFailed) return;
  if (!FConfig.TriggerOnActivity) {
    SetTriggered(idle >= FConfig.Time);
  } else if (idle >= FConfig.Time) {
    FArmed = true;
    SetTriggered(false);
  } else {
    SetTriggered(FArmed);
  }
}

void TZeEventUserInactive::InitNames() {
  FID = "UserInactive";
  FName = name_event_userinactive;
}

void TZeEventUserInactive::DoStart() {
  FArmed = false;
  FReadFailed = false;
  // The old engine goes first; otherwise it would still exist while make_unique builds the new
  // one. The timer is enabled last, so an engine that throws never gets that far.
  FInactivity.reset();
  FInactivity = std::make_unique<TTimerInactivity>(FConfig.Method);
  FTimer.SetInterval(1000);
  FTimer.SetEnabled(true);
}

void TZeEventUserInactive::DoStop() { FInactivity.reset(); }
