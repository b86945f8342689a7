#include "items/events/uEventOnTime.h"

#include "lib/DateUtils.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uLocaleTexts.h"
#include "services/uWinUtils.h"

namespace {

constexpr TResourceString name_event_ontime{"uplannerevents.name_event_ontime", "On Time"};
constexpr TResourceString seventattimeanddate{"uplannerevents.seventattimeanddate", "At %s %s"};

// Keeps only the whole days of the current moment, so the date carries no time of day.
TDateTime Today() { return static_cast<TDateTime>(DecodeWholeDays(Now())); }

}  // namespace

std::string TZeEventOnTime::GetDescription() const {
  std::string time = DateTimeToDurationText(FConfig.Time);
  if (FConfig.UseDate) return Format(seventattimeanddate.Str(), {time, ShortDateText(FConfig.Date)});
  return Format(seventattime.Str(), {time});
}

TDateTime TZeEventOnTime::GetTargetTime(TDateTime now) const {
  if (FConfig.UseDate) return DayAtTime(FConfig.Date, FConfig.Time);
  TDateTime target = DayAtTime(now, FConfig.Time);
  // At 15:00 a Time of 14:00 has passed, so one day is added; a Time of 16:00 stays today.
  if (MomentBefore(target, now)) target += 1;
  return target;
}

// Time and Date are stored as text and so need their own save and load steps. The date is saved
// even while UseDate is off.
const TSettingsKeys<TOnTimeConfig>& TZeEventOnTime::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>()
          .Add([](const TConfig& config, TQueryStr& settings) { SaveTimeOfDay(config.Time, settings); },
               [](TConfig& config, const TQueryStr& settings) { config.Time = LoadTimeOfDay(settings); })
          .Add([](const TConfig& config, TQueryStr& settings) { settings.SetStr("Date", DateToText(config.Date)); },
               [](TConfig& config, const TQueryStr& settings) {
                 config.Date = TextToDateDef(settings.GetStr("Date"), Today());
               })
          .Add("UseDate", &TConfig::UseDate);
  return keys;
}

void TZeEventOnTime::InitNames() {
  FID = "OnTime";
  FName = name_event_ontime;
}

// Sets the date explicitly, because the 0 in the struct is not today.
void TZeEventOnTime::SetDefaults() { SetConfig({.Time = 0, .Date = Today(), .UseDate = false}); }
