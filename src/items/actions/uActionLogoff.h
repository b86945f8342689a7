// The log-off action: asks Windows to end the user's session.
#pragma once
#include <string>

#include "core/uPlannerActions.h"

class TZeActionLogoff : public TZeActionObject {
public:
  struct TConfig {
    bool Force;  // close programs without asking them
  };

  // "Force" or "Not forced".
  std::string GetDescription() const override;

  const TConfig& Config() const { return FConfig; }
  void SetConfig(const TConfig& config) { FConfig = config; }

protected:
  void SaveSettings(TQueryStr& settings) const override;
  void LoadSettings(const TQueryStr& settings) override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
  void SetDefaults() override;

private:
  TConfig FConfig{};
};
