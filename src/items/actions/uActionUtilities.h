// The utilities action: closes the program, restarts monitoring or pauses the action list.
#pragma once
#include <cstdint>
#include <string>

#include "core/uPlannerActions.h"

enum TUtilityAction : uint8_t { uaCloseApplication = 1, uaRestartEvents = 2, uaPause = 3 };

class TZeActionUtilities : public TZeActionObject {
public:
  struct TConfig {
    TUtilityAction Action;  // other values (from a hand-edited preset) do nothing
    int32_t PauseSeconds;
  };

  // "Close application", "Restart events", "Pause for N seconds"; empty for other actions.
  std::string GetDescription() const override;

  const TConfig& Config() const { return FConfig; }
  // Closing the program and restarting monitoring make the action terminal.
  void SetConfig(const TConfig& config);

protected:
  void SaveSettings(TQueryStr& settings) const override;
  void LoadSettings(const TQueryStr& settings) override;
  // The pause blocks the calling thread without handling messages. Always true.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
  void SetDefaults() override;

private:
  void UpdateTerminal();

  TConfig FConfig{};
};

// The length of a pause: PauseSeconds bounded to 0 to 86400 (a day), in milliseconds.
int64_t PauseMilliseconds(int32_t pauseSeconds);
