// The shutdown action: asks Windows to power the computer off. The reboot action shares its
// settings and descriptions.
#pragma once
#include <string>

#include "core/uPlannerActions.h"
#include "items/actions/uSystemPower.h"
#include "lib/ResourceStrings.h"

// The descriptions of the shutdown, reboot and log-off actions.
constexpr TResourceString sactionforce{"uplanneractions.sactionforce", "Force"};
constexpr TResourceString sactionnotforced{"uplanneractions.sactionnotforced", "Not forced"};

class TZeActionShutdown : public TZeActionObject {
public:
  struct TConfig {
    bool Force;        // close programs without asking them
    bool RestartApps;  // restart the registered programs after the next start (Vista on)
  };

  // "Force" or "Not forced", then ", Restart apps" when set.
  std::string GetDescription() const override;

  const TConfig& Config() const { return FConfig; }
  void SetConfig(const TConfig& config) { FConfig = config; }

protected:
  void SaveSettings(TQueryStr& settings) const override;
  void LoadSettings(const TQueryStr& settings) override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
  void SetDefaults() override;

  TShutdownOptions Options() const;

private:
  TConfig FConfig{};
};
