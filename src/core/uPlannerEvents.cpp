/*
 * Carries the life of an event: Start arms it, ticks of its timer reach the type's own check
 * through DoTimer, and Stop disarms it; settings travel as one text, which Clone reuses.
 */
#include "core/uPlannerEvents.h"

TZeEventObject::TZeEventObject() {
  FTimer.SetInterval(1000);
  FTimer.SetEnabled(false);
  FTimer.SetOnTimer([this] { DoTimer(); });
}

std::unique_ptr<TZeEventObject> TZeEventObject::Clone(bool withSettings) const {
  std::unique_ptr<TZeEventObject> copy = FCreateSameType();
  if (withSettings) copy->SetSettingsString(GetSettingsString());
  return copy;
}

void TZeEventObject::Start() {
  FTriggered = false;
  FActive = true;
  DoStart();
}

void TZeEventObject::Stop() {
  DoStop();
  FTimer.SetEnabled(false);
  FActive = false;
}

void TZeEventObject::SetTriggered(bool value) {
  if (value == FTriggered) return;
  // Stored before the call, so a handler that reads Triggered() sees the new value.
  FTriggered = value;
  if (OnChange) OnChange(*this);
}

std::string TZeEventObject::GetSettingsString() const {
  TQueryStr settings;
  SaveSettings(settings);
  return settings.Serialize();
}

void TZeEventObject::SetSettingsString(std::string_view text) {
  TQueryStr settings;
  settings.Parse(text);
  LoadSettings(settings);
}
