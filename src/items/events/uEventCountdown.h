// The countdown event: it fires once when its time has passed since the start.
#pragma once
#include <cstdint>
#include <string>

#include "core/uPlannerEvents.h"

class TZeEventCountdown : public TZeEventObject {
public:
  struct TConfig {
    int32_t Time;  // seconds from the start to the trigger
  };

  // "Time left: H:MM:SS" while counting, else the empty text.
  std::string GetStatusText() const override;
  // "Wait H:MM:SS".
  std::string GetDescription() const override;

  const TConfig& Config() const { return FConfig; }
  void SetConfig(const TConfig& config) { FConfig = config; }

protected:
  void SaveSettings(TQueryStr& settings) const override;
  // A missing, malformed or out-of-range "Time" reads as 0.
  void LoadSettings(const TQueryStr& settings) override;
  void DoTimer() override;
  void InitNames() override;
  // A time of 0 or less becomes 1 second, and stays so in the settings.
  void DoStart() override;
  void SetDefaults() override;

private:
  // Arms the timer for the rest of the time (the deadline lies ahead), or for the longest step when
  // the rest is longer.
  void ArmNextStep();

  TConfig FConfig{};
  uint64_t FDeadline = 0;  // the tick count at which the event fires
  bool FLastStep = false;  // the timer is armed up to the deadline
};
