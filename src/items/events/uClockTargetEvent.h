// What the on-time and weekly events share: one target moment of the local clock, computed when
// the event starts and compared with the clock once a second. The event fires (stops itself and
// sets its flag) at the first check that finds the target reached, so after a change of the clock
// it fires when the local clock reaches the target.
#pragma once
#include <string>

#include "core/uItemConfig.h"
#include "lib/uTypes.h"
#include "services/uLocalClock.h"

// Moments less than one millisecond apart count as equal; "before" means by at least that.
bool MomentBefore(TDateTime a, TDateTime b);
// The day of Day (its whole days) at the time of day of Time (its fraction).
TDateTime DayAtTime(TDateTime day, TDateTime time);
// "Time left: H:MM:SS" with the whole seconds from Now to Target (0 once it has passed).
std::string TimeLeftText(TDateTime now, TDateTime target);
// The "Time" key of both types: H:MM:SS, midnight when missing or malformed.
void SaveTimeOfDay(TDateTime time, TQueryStr& settings);
TDateTime LoadTimeOfDay(const TQueryStr& settings);

template <typename TRecord>
class TZeClockTargetEvent : public TZeConfigEvent<TRecord> {
public:
  // The empty text while the event does not check.
  std::string GetStatusText() const override {
    return this->FTimer.Enabled() ? TimeLeftText(Now(), FTarget) : std::string();
  }
  // The moment computed by the last start.
  TDateTime Target() const { return FTarget; }

protected:
  // The moment to wait for, from the settings and the local time Now.
  virtual TDateTime ComputeTarget(TDateTime now) const = 0;

  void DoStart() override {
    FTarget = ComputeTarget(Now());
    this->FTimer.SetInterval(1000);
    this->FTimer.SetEnabled(true);
  }
  void DoTimer() override {
    if (MomentBefore(Now(), FTarget)) return;
    this->Stop();
    this->SetTriggered(true);
  }

private:
  TDateTime FTarget = 0;
};
