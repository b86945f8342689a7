// The utilities action: closes the program, restarts monitoring or pauses the action list.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"

enum TUtilityAction : uint8_t { uaCloseApplication = 1, uaRestartEvents = 2, uaPause = 3 };

struct TUtilitiesConfig {
  TUtilityAction Action = uaPause;  // other values (from a hand-edited preset) do nothing
  int32_t PauseSeconds = 10;
};

class TZeActionUtilities : public TZeConfigAction<TUtilitiesConfig> {
public:
  // "Close application", "Restart events", "Pause for N seconds"; empty for other actions.
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Closing the program and restarting monitoring make the action terminal.
  void ConfigChanged() override;
  // The pause blocks the calling thread without handling messages. Always true.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};

// The length of a pause: PauseSeconds bounded to 0 to 86400 (a day), in milliseconds.
int64_t PauseMilliseconds(int32_t pauseSeconds);
