// The on-time event: it fires once at a time of day, today or tomorrow, or on a given date.
#pragma once
#include "items/events/uClockTargetEvent.h"

struct TOnTimeConfig {
  TDateTime Time = 0;    // the time of day of the target
  TDateTime Date = 0;    // the day of the target when UseDate is set (today for a new event)
  bool UseDate = false;  // false: the next time the clock shows Time
};

class TZeEventOnTime : public TZeClockTargetEvent<TOnTimeConfig> {
public:
  // "At H:MM:SS", with the date in the system's short form when UseDate is set.
  std::string GetDescription() const override;
  // With UseDate the date at Time, whether past or not; else today at Time, or tomorrow when that
  // moment has passed (a moment equal to Now stays today).
  TDateTime GetTargetTime(TDateTime now) const;

protected:
  // "Time" (H:MM:SS, midnight when malformed), "Date" (YYYY-MM-DD, today when malformed),
  // "UseDate".
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  // Midnight, today's date, no date used.
  void SetDefaults() override;
  TDateTime ComputeTarget(TDateTime now) const override { return GetTargetTime(now); }
};
