// The battery and mains state of the machine, asked afresh at every call.
#pragma once
#include <cstdint>

// The two fields of the system's power status that the program reads, with the system's values:
// AC line 0 offline, 1 online, 255 unknown; battery percentage 0 to 100, 255 unknown.
struct TSystemPowerReading {
  uint8_t ACLineStatus = 255;
  uint8_t BatteryLifePercent = 255;
};

// GetSystemPowerStatus; false when the call fails.
class IPowerStatusSource {
public:
  virtual ~IPowerStatusSource() = default;
  virtual bool ReadPowerStatus(TSystemPowerReading& reading) = 0;
};

// The installed source, else the platform's own (on Linux: every call fails).
IPowerStatusSource& PowerStatusSource();
// Installs a source for tests (not owned) and returns the one it replaces; nullptr uninstalls.
IPowerStatusSource* SetPowerStatusSource(IPowerStatusSource* source);
IPowerStatusSource& PlatformPowerStatusSource();

enum class TPowerSupplyState : uint8_t { Offline, Online, Unknown };

// Unknown when the call fails or the system reports no state.
TPowerSupplyState GetPowerSupplyState();
// The mains are reported offline.
bool IsOnBatteryPower();
// 0 to 100, or -1 when the call fails or the system reports no percentage.
int32_t GetBatteryPercent();
