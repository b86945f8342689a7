#include "items/events/uEventWeekly.h"

#include "lib/DateUtils.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWinUtils.h"

namespace {

constexpr TResourceString name_event_weekly{"uplannerevents.name_event_weekly", "Weekly"};
constexpr TResourceString kWeekDayNames[7] = {
    {"uplannerevents.sweekdaylongmon", "Monday"},    {"uplannerevents.sweekdaylongtue", "Tuesday"},
    {"uplannerevents.sweekdaylongwed", "Wednesday"}, {"uplannerevents.sweekdaylongthu", "Thursday"},
    {"uplannerevents.sweekdaylongfri", "Friday"},    {"uplannerevents.sweekdaylongsat", "Saturday"},
    {"uplannerevents.sweekdaylongsun", "Sunday"},
};

}  // namespace

std::string TZeEventWeekly::GetDescription() const {
  std::string text = Format(seventattime.Str(), {DateTimeToDurationText(FConfig.Time)});
  // Both extremes mean every day, so only a real selection is named: Monday and Wednesday add "
  // Monday,Wednesday".
  if (!WeekDaysAllEqual(FConfig.WeekDays, true) && !WeekDaysAllEqual(FConfig.WeekDays, false))
    text += " " + WeekDaysToNames(FConfig.WeekDays);
  return text;
}

TDateTime TZeEventWeekly::GetNextTime(TDateTime now) const {
  bool anyDay = WeekDaysAllEqual(FConfig.WeekDays, false);
  TDateTime candidate = DayAtTime(now, FConfig.Time);
  // Today's moment may have passed, and the chosen day may be a week ahead: eight rounds at most.
  // A moment still ahead is taken however close it is: the millisecond within which moments
  // count as equal would otherwise push a start just before it to the next chosen day.
  for (int round = 0; round < 8; ++round, candidate += 1) {
    int day = DayOfTheWeek(candidate);
    bool chosen = anyDay || (day >= 1 && FConfig.WeekDays[day - 1]);
    if (chosen && now < candidate) break;
  }
  return candidate;
}

const TSettingsKeys<TWeeklyConfig>& TZeEventWeekly::SettingsKeys() const {
  // Both fields need a conversion to text, so they use pairs of save and load functions, not plain
  // member pointers.
  static const auto keys =
      TSettingsKeys<TConfig>()
          .Add([](const TConfig& config, TQueryStr& settings) { SaveTimeOfDay(config.Time, settings); },
               [](TConfig& config, const TQueryStr& settings) { config.Time = LoadTimeOfDay(settings); })
          .Add([](const TConfig& config,
                  TQueryStr& settings) { settings.SetStr("WeekDays", WeekDaysToText(config.WeekDays)); },
               [](TConfig& config, const TQueryStr& settings) {
                 config.WeekDays = TextToWeekDays(settings.GetStr("WeekDays"));
               });
  return keys;
}

void TZeEventWeekly::InitNames() {
  FID = "Weekly";
  FName = name_event_weekly;
}

bool WeekDaysAllEqual(const TWeekDays& days, bool value) {
  for (bool day : days)
    if (day != value) return false;
  return true;
}

void FillWeekDays(TWeekDays& days, bool value) { days.fill(value); }

std::string WeekDaysToText(const TWeekDays& days) {
  std::string text;
  for (size_t i = 0; i < days.size(); ++i) {
    if (i > 0) text += ',';
    text += days[i] ? '1' : '0';
  }
  return text;
}

TWeekDays TextToWeekDays(std::string_view text) {
  // Trimming matters because flags are found by position: a leading space would shift every one of
  // them.
  std::string trimmed = Trim(text);
  TWeekDays days{};
  // Flag i sits at offset 2 * i, past the separators. "1,0,1" has five characters, so offsets 0, 2
  // and 4 set Monday and Wednesday, and offset 6 ends the loop with the other days still false.
  for (size_t i = 0; i < days.size() && 2 * i < trimmed.size(); ++i) days[i] = trimmed[2 * i] == '1';
  return days;
}

std::string GetWeekDayName(int day) { return day >= 1 && day <= 7 ? kWeekDayNames[day - 1].Str() : "?"; }

std::string WeekDaysToNames(const TWeekDays& days) {
  std::string names;
  for (size_t i = 0; i < days.size(); ++i) {
    if (!days[i]) continue;
    if (!names.empty()) names += ',';
    names += GetWeekDayName(static_cast<int>(i) + 1);
  }
  return names;
}
