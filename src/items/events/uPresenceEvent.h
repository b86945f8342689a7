// What the window and process events share: every Interval seconds they look whether something
// exists and set the triggered flag to whether that matches what the user waits for (a level
// event: the flag follows the answer in both directions).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/uItemConfig.h"
#include "services/uMessageLoop.h"
#include "services/uTimer.h"

// Whether a window or process of that title or name exists now. The events use the real window
// and process tools; tests install a lookup of their own.
using TPresenceLookup = std::function<bool(const std::string& name)>;

// "Not yet checked" before the first check, else "Checked N seconds ago" counted from the check's
// tick; the empty text while the event is stopped.
std::string PresenceStatusText(bool running, std::optional<uint64_t> lastCheckTick);

// TRecord has an int32_t Interval (seconds between checks).
template <typename TRecord>
class TZePresenceEvent : public TZeConfigEvent<TRecord> {
public:
  std::string GetStatusText() const override { return PresenceStatusText(this->FTimer.Enabled(), FLastCheckTick); }

protected:
  // Whether what exists now matches what the event waits for.
  virtual bool ConditionHolds() const = 0;

  // An interval of 0 or less becomes 1 second, and stays so in the settings; one beyond what a
  // timer takes is armed as the longest it takes. The first check comes one interval after the
  // start.
  void DoStart() override {
    FLastCheckTick.reset();
    if (this->FConfig.Interval <= 0) this->FConfig.Interval = 1;
    this->FTimer.SetInterval(TimerIntervalMs(this->FConfig.Interval));
    this->FTimer.SetEnabled(true);
  }
  void DoTimer() override {
    FLastCheckTick = MessageLoop().TickCount64();
    this->SetTriggered(ConditionHolds());
  }

private:
  // The 64-bit tick count, so that the age stays right across the 49.7-day wrap of the 32-bit one.
  std::optional<uint64_t> FLastCheckTick;
};
