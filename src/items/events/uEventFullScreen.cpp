#include "items/events/uEventFullScreen.h"

#include "lib/ResourceStrings.h"
#include "services/uFullScreenDetector.h"

namespace {

constexpr TResourceString name_event_fullscreen{"uplannerevents.name_event_fullscreen", "Full Screen"};
constexpr TResourceString seventdetected{"uplannerevents.seventdetected", "Detected"};
constexpr TResourceString seventnotdetected{"uplannerevents.seventnotdetected", "Not detected"};

}  // namespace

std::string TZeEventFullScreen::GetStatusText() const { return Active() ? seventwaiting.Str() : ""; }

std::string TZeEventFullScreen::GetDescription() const {
  return (FConfig.Detected ? seventdetected : seventnotdetected).Str();
}

const TSettingsKeys<TFullScreenConfig>& TZeEventFullScreen::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("Detected", &TConfig::Detected);
  return keys;
}

// Comparing the two flags serves both settings: with Detected false and no full-screen window,
// false == false meets the event.
void TZeEventFullScreen::DoTimer() { SetTriggered(TFullScreenDetector::IsForegroundFullScreen() == FConfig.Detected); }

void TZeEventFullScreen::InitNames() {
  FID = "FullScreen";
  FName = name_event_fullscreen;
}

void TZeEventFullScreen::DoStart() {
  FTimer.SetInterval(1000);
  FTimer.SetEnabled(true);
}
