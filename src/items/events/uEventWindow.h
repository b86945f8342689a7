// The window event: a top-level window with a given title (exact, or a mask) opens or closes.
#pragma once
#include <cstdint>
#include <string>

#include "items/events/uPresenceEvent.h"

struct TWindowConfig {
  bool Opens = true;     // triggered while the window exists; false: while it does not
  std::string Title;     // the exact title, or a mask (services/uWindowTools.h)
  int32_t Interval = 5;  // seconds between checks
};

class TZeEventWindow : public TZePresenceEvent<TWindowConfig> {
public:
  // `Opens "<title>", check every N seconds` or `Closes ...`.
  std::string GetDescription() const override;

protected:
  // "Title", "Interval", "Opens"; a missing "Opens" reads as false (waits for a close).
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  bool ConditionHolds() const override;
};

// Installs the lookup that every window event checks with and returns the one it replaces; an
// empty one restores WindowExistsByTitle.
TPresenceLookup SetWindowLookup(TPresenceLookup lookup);
