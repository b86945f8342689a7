// The user-inactivity event: met while the user has not touched keyboard or mouse for a set time,
// or, with TriggerOnActivity, from the return of the user after such a pause.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/uItemConfig.h"
#include "services/uTimer.h"

struct TUserInactiveConfig {
  uint32_t Time = 600;  // seconds of inactivity
  TUserActivityEngine Method = TUserActivityEngine::uaeLastInputInfo;
  bool TriggerOnActivity = false;
};

class TZeEventUserInactive : public TZeConfigEvent<TUserInactiveConfig> {
public:
  ~TZeEventUserInactive() override;

  // "Inactive for H:MM:SS" while running, "Inactivity time is unknown" after a check whose
  // engine could not tell; else the empty text.
  std::string GetStatusText() const override;
  // "Inactive for H:MM:SS using <engine>" or "Active after inactivity for H:MM:SS using <engine>".
  std::string GetDescription() const override;

protected:
  // "Time" as a duration text (missing, malformed or beyond 32 bits: 0), "Method",
  // "TriggerOnActivity".
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Without TriggerOnActivity: met while the idle time reaches Time. With it: a pause that
  // reaches Time arms the event and is not met; the first check with a shorter idle time after
  // it is met. A check whose engine cannot tell changes nothing.
  void DoTimer() override;
  void InitNames() override;
  // Starts the engine (its errors fail the start) and checks every second.
  void DoStart() override;
  void DoStop() override;

private:
  std::unique_ptr<TTimerInactivity> FInactivity;
  bool FArmed = false;
  bool FReadFailed = false;  // the last check's engine could not tell
};
