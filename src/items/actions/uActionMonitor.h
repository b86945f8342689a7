// The monitor action: switches the display off or on.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"

// Other values (from a hand-edited preset) do nothing and fail.
enum class TMonitorAction : uint8_t { maTurnOff = 1, maTurnOn = 2 };

struct TMonitorConfig {
  TMonitorAction Action = TMonitorAction::maTurnOff;
};

class TZeActionMonitor : public TZeConfigAction<TMonitorConfig> {
public:
  // "Turn off" or "Turn on"; empty for other values.
  std::string GetDescription() const override;

protected:
  // A settings string without "Action" keeps the current value.
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Turning off waits half a second first, handling messages, so that the key or click that
  // started it does not wake the display again.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
