/*
 * Answers the presence base class's timer with whether a process is in the awaited state, and
 * words that wait for the user. Each check goes through one lookup shared by the whole file, or
 * through IsProcessRunning while that lookup is empty. SetProcessLookup swaps the shared lookup,
 * so a swap affects running events from their next check on.
 */
#include "items/events/uEventProcess.h"

#include <utility>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uProcessUtils.h"

namespace {

constexpr TResourceString name_event_process{"uplannerevents.name_event_process", "Process"};
constexpr TResourceString seventprocessstartscheckeverynumseconds{
    "uplannerevents.seventprocessstartscheckeverynumseconds", "Starts \"%s\", check every %s seconds"};
constexpr TResourceString seventprocessstopscheckeverynumseconds{
    "uplannerevents.seventprocessstopscheckeverynumseconds", "Stops \"%s\", check every %s seconds"};

// A function-local static is built on first use, so a lookup can be installed even during static
// initialisation.
TPresenceLookup& Lookup() {
  static TPresenceLookup lookup;
  return lookup;
}

}  // namespace

std::string TZeEventProcess::GetDescription() const {
  const TResourceString& format =
      FConfig.Starts ? seventprocessstartscheckeverynumseconds : seventprocessstopscheckeverynumseconds;
  return Format(format.Str(), {FConfig.ProcessName, IntToStr(FConfig.Interval)});
}

const TSettingsKeys<TProcessConfig>& TZeEventProcess::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("ProcessName", &TConfig::ProcessName)
                               .Add("Interval", &TConfig::Interval)
                               .Add("Starts", &TConfig::Starts);
  return keys;
}

void TZeEventProcess::InitNames() {
  FID = "Process";
  FName = name_event_process;
}

bool TZeEventProcess::ConditionHolds() const {
  // The emptiness test must come first, since calling an empty std::function throws. With Starts
  // false, a process that is not found gives false == false, so the condition holds.
  bool found = Lookup() ? Lookup()(FConfig.ProcessName) : IsProcessRunning(FConfig.ProcessName, 0);
  return found == FConfig.Starts;
}

TPresenceLookup SetProcessLookup(TPresenceLookup lookup) { return std::exchange(Lookup(), std::move(lookup)); }
