// The countdown event: it fires once when its time has passed since the start.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"

struct TCountdownConfig {
  int32_t Time = 600;  // seconds from the start to the trigger
};

class TZeEventCountdown : public TZeConfigEvent<TCountdownConfig> {
public:
  // "Time left: H:MM:SS" while counting, else the empty text.
  std::string GetStatusText() const override;
  // "Wait H:MM:SS".
  std::string GetDescription() const override;

protected:
  // "Time" as a duration text; a missing, malformed or out-of-range one reads as 0.
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void DoTimer() override;
  void InitNames() override;
  // A time of 0 or less becomes 1 second, and stays so in the settings.
  void DoStart() override;

private:
  // Arms the timer for the rest of the time (the deadline lies ahead), or for the longest step when
  // the rest is longer.
  void ArmNextStep();
  uint64_t FDeadline = 0;  // the tick count at which the event fires
  bool FLastStep = false;  // the timer is armed up to the deadline
};
