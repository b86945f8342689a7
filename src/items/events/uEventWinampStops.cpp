#include "items/events/uEventWinampStops.h"

#include <utility>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uMessageLoop.h"
#include "services/uTimer.h"
#include "services/uWinUtils.h"

namespace {

constexpr TResourceString name_event_winampstops{"uplannerevents.name_event_winampstops", "Winamp Stops"};
constexpr TResourceString seventcheckeverynumseconds{"uplannerevents.seventcheckeverynumseconds",
                                                     "Check every %s seconds"};
constexpr TResourceString seventwaitedfor{"uplannerevents.seventwaitedfor", "Waited for %s"};

constexpr intptr_t kPlaying = 1;
constexpr intptr_t kPaused = 3;

TWinampQuery& Query() {
  static TWinampQuery query;
  return query;
}

}  // namespace

std::string TZeEventWinampStops::GetStatusText() const {
  if (!FTimer.Enabled()) return "";
  // The timer is armed once at the start and its ticks do not move its start tick. Counted in 64
  // bits: the timer's own 32-bit count of milliseconds turns negative after 24.8 days.
  uint64_t waited = (MessageLoop().TickCount64() - FTimer.StartTick()) / 1000;
  return Format(seventwaitedfor.Str(), {SecondsToDurationText(static_cast<int64_t>(waited))});
}

std::string TZeEventWinampStops::GetDescription() const {
  return Format(seventcheckeverynumseconds.Str(), {IntToStr(FConfig.Seconds)});
}

const TSettingsKeys<TWinampStopsConfig>& TZeEventWinampStops::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("Seconds", &TConfig::Seconds);
  return keys;
}

void TZeEventWinampStops::InitNames() {
  FID = "WinampStops";
  FName = name_event_winampstops;
}

void TZeEventWinampStops::DoStart() {
  if (FConfig.Seconds <= 0) FConfig.Seconds = 1;
  FTimer.SetInterval(TimerIntervalMs(FConfig.Seconds));
  FTimer.SetEnabled(true);
}

void TZeEventWinampStops::DoTimer() {
  TWinampStatus status = Query() ? Query()(kWinampQueryTimeoutMs) : QueryWinampStatus(kWinampQueryTimeoutMs);
  // The condition tests whether there is an answer, not what it says: a value of false still
  // enters and clears the flag.
  if (std::optional<bool> stopped = IsWinampStopped(status)) SetTriggered(*stopped);
}

std::optional<bool> IsWinampStopped(const TWinampStatus& status) {
  switch (status.Reply) {
    case TWinampStatus::TReply::NotRunning:
      return true;
    case TWinampStatus::TReply::NoAnswer:
      return std::nullopt;
    case TWinampStatus::TReply::Answered:
      return status.Status != kPlaying && status.Status != kPaused;
  }
  return std::nullopt;
}

// Handing back the previous query lets a caller put it back afterwards.
TWinampQuery SetWinampQuery(TWinampQuery query) { return std::exchange(Query(), std::move(query)); }
