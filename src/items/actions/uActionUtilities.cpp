#include "items/actions/uActionUtilities.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"

namespace {

constexpr TResourceString name_action_utilities{"uplanneractions.name_action_utilities", "Utilities"};
constexpr TResourceString sactioncloseapplication{"uplanneractions.sactioncloseapplication", "Close application"};
constexpr TResourceString sactionrestartevents{"uplanneractions.sactionrestartevents", "Restart events"};
constexpr TResourceString sactionpausefornumseconds{"uplanneractions.sactionpausefornumseconds",
                                                    "Pause for %s seconds"};

constexpr int32_t LongestPauseSeconds = 24 * 60 * 60;

}  // namespace

int64_t PauseMilliseconds(int32_t pauseSeconds) {
  return std::clamp<int64_t>(pauseSeconds, 0, LongestPauseSeconds) * 1000;
}

std::string TZeActionUtilities::GetDescription() const {
  switch (FConfig.Action) {
    case uaCloseApplication: return sactioncloseapplication;
    case uaRestartEvents: return sactionrestartevents;
    case uaPause: return Format(sactionpausefornumseconds.Str(), {IntToStr(FConfig.PauseSeconds)});
    default: return "";
  }
}

void TZeActionUtilities::SetConfig(const TConfig& config) {
  FConfig = config;
  UpdateTerminal();
}

void TZeActionUtilities::SaveSettings(TQueryStr& settings) const {
  settings.SetInt("Action", FConfig.Action);
  settings.SetInt("PauseSeconds", FConfig.PauseSeconds);
}

void TZeActionUtilities::LoadSettings(const TQueryStr& settings) {
  FConfig.Action = static_cast<TUtilityAction>(settings.GetInt("Action") & 0xFF);
  FConfig.PauseSeconds = settings.GetInt("PauseSeconds");
  UpdateTerminal();
}

bool TZeActionUtilities::Execute(TActionRequest& request) {
  switch (FConfig.Action) {
    case uaCloseApplication: request = arCloseApplication; break;
    case uaRestartEvents: request = arRestartPlanner; break;
    case uaPause: std::this_thread::sleep_for(std::chrono::milliseconds(PauseMilliseconds(FConfig.PauseSeconds))); break;
    default: break;
  }
  return true;
}

void TZeActionUtilities::InitNames() {
  FID = "Utilities";
  FName = name_action_utilities;
}

void TZeActionUtilities::SetDefaults() { SetConfig({.Action = uaPause, .PauseSeconds = 10}); }

void TZeActionUtilities::UpdateTerminal() {
  FTerminal = FConfig.Action == uaCloseApplication || FConfig.Action == uaRestartEvents;
}
