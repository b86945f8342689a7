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
  // The bounds apply before the multiplication: -5 gives 0, 10 gives 10000, and 100000 is cut to
  // 86400 and gives 86400000.
  return std::clamp<int64_t>(pauseSeconds, 0, LongestPauseSeconds) * 1000;
}

std::string TZeActionUtilities::GetDescription() const {
  switch (FConfig.Action) {
    case uaCloseApplication:
      return sactioncloseapplication;
    case uaRestartEvents:
      return sactionrestartevents;
    case uaPause:
      return Format(sactionpausefornumseconds.Str(), {IntToStr(FConfig.PauseSeconds)});
    default:
      return "";
  }
}

const TSettingsKeys<TUtilitiesConfig>& TZeActionUtilities::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>().Add("Action", &TConfig::Action).Add("PauseSeconds", &TConfig::PauseSeconds);
  return keys;
}

void TZeActionUtilities::ConfigChanged() {
  FTerminal = FConfig.Action == uaCloseApplication || FConfig.Action == uaRestartEvents;
}

bool TZeActionUtilities::Execute(TActionRequest& request) {
  switch (FConfig.Action) {
    case uaCloseApplication:
      request = arCloseApplication;
      break;
    case uaRestartEvents:
      request = arRestartPlanner;
      break;
    case uaPause:
      std::this_thread::sleep_for(std::chrono::milliseconds(PauseMilliseconds(FConfig.PauseSeconds)));
      break;
    default:
      break;
  }
  return true;
}

void TZeActionUtilities::InitNames() {
  FID = "Utilities";
  FName = name_action_utilities;
}
