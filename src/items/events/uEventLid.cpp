#include "items/events/uEventLid.h"

#include "lib/ResourceStrings.h"

namespace {

constexpr TResourceString name_event_lid{"uplannerevents.name_event_lid", "Lid"};
constexpr TResourceString seventcloses{"uplannerevents.seventcloses", "Closes"};
constexpr TResourceString seventopens{"uplannerevents.seventopens", "Opens"};
constexpr TResourceString seventnotworking{"uplannerevents.seventnotworking", "Not working"};

}  // namespace

std::string TZeEventLid::GetStatusText() const {
  if (!Active()) return "";
  // Asks the monitor itself, because an active event does not prove that its monitor runs.
  return (FPowerMonitor->Active() ? seventwaiting : seventnotworking).Str();
}

std::string TZeEventLid::GetDescription() const { return (FConfig.Closes ? seventcloses : seventopens).Str(); }

const TSettingsKeys<TLidConfig>& TZeEventLid::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("Closes", &TConfig::Closes);
  return keys;
}

void TZeEventLid::InitNames() {
  FID = "Lid";
  FName = name_event_lid;
  FPowerMonitor = std::make_unique<TPowerEventMonitor>();
  FPowerMonitor->OnPowerEvent = [this](TPowerEvent event) { PowerEvent(event); };
}

void TZeEventLid::DoStart() { FPowerMonitor->Start(pnLidSwitch); }

void TZeEventLid::DoStop() { FPowerMonitor->Stop(); }

// With Closes true, closing the lid sets the state and opening it clears it; with Closes false the
// two swap. Other power events leave the state as it is.
void TZeEventLid::PowerEvent(TPowerEvent event) {
  // Every lid notification counts as it comes, also one that repeats the current state.
  if (event == TPowerEvent::peLidClosed) SetTriggered(FConfig.Closes);
  else if (event == TPowerEvent::peLidOpened) SetTriggered(!FConfig.Closes);
}
