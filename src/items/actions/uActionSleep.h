// The sleep action: puts the computer to sleep. The hibernate action shares its settings and
// descriptions.
#pragma once
#include <string>

#include "core/uPlannerActions.h"

class TZeActionSleep : public TZeActionObject {
public:
  struct TConfig {
    bool Force;             // suspend without asking the programs
    bool DisableWakeEvent;  // wake timers do not wake the computer
  };

  // "Force critical" and "Disable wake event" for the options set, joined by ", ".
  std::string GetDescription() const override;

  const TConfig& Config() const { return FConfig; }
  void SetConfig(const TConfig& config) { FConfig = config; }

protected:
  void SaveSettings(TQueryStr& settings) const override;
  void LoadSettings(const TQueryStr& settings) override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
  void SetDefaults() override;

  bool Suspend(bool hibernate) const;

private:
  TConfig FConfig{};
};
