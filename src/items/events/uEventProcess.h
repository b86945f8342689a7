// The process event: a process with a given executable name starts or stops.
#pragma once
#include <cstdint>
#include <string>

#include "items/events/uPresenceEvent.h"

struct TProcessConfig {
  bool Starts = true;       // triggered while the process runs; false: while it does not
  std::string ProcessName;  // the executable's file name, such as "notepad.exe"
  int32_t Interval = 5;     // seconds between checks
};

class TZeEventProcess : public TZePresenceEvent<TProcessConfig> {
public:
  // `Starts "<name>", check every N seconds` or `Stops ...`.
  std::string GetDescription() const override;

protected:
  // "ProcessName", "Interval", "Starts"; a missing "Starts" reads as false (waits for a stop).
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  bool ConditionHolds() const override;
};

// Installs the lookup that every process event checks with and returns the one it replaces; an
// empty one restores IsProcessRunning (any process of that name, A to Z in any case).
TPresenceLookup SetProcessLookup(TPresenceLookup lookup);
