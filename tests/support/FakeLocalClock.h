// A local clock for tests that runs with the message loop's tick count: it reads the moment it
// was set to plus the milliseconds the loop has moved on since. Changes scheduled for a moment of
// the clock (a daylight-saving change, the user setting the clock) take effect when the clock
// reaches that moment. Installs itself for its lifetime; declare it after the loop.
#pragma once
#include <cmath>
#include <cstdint>
#include <deque>

#include "services/uLocalClock.h"
#include "services/uMessageLoop.h"

class TFakeLocalClock : public ILocalClock {
public:
  static constexpr double MsPerDay = 86'400'000.0;

  explicit TFakeLocalClock(TDateTime now = 0, bool daylightSaving = false) : FPrevious(SetLocalClock(this)) {
    Set(now, daylightSaving);
  }
  ~TFakeLocalClock() override { SetLocalClock(FPrevious); }

  // The clock reads Now from this moment on; changes still pending are dropped.
  void Set(TDateTime now, bool daylightSaving = false) {
    FChanges.clear();
    FFrozen = false;
    FBase = now;
    FBaseTick = MessageLoop().TickCount64();
    FDaylightSaving = daylightSaving;
  }
  // The clock stands still at its current reading until the next Set (for tests on the real
  // loop, whose ticks the test does not control).
  void Freeze() {
    Set(Read().Now, FDaylightSaving);
    FFrozen = true;
  }
  // When the clock reaches At it jumps to Becomes (an hour forward or back for a daylight-saving
  // change). Changes take effect in the order they were scheduled.
  void ScheduleChange(TDateTime at, TDateTime becomes, bool daylightSaving) {
    FChanges.push_back({at, becomes, daylightSaving});
  }

  TLocalTime Read() override {
    if (FFrozen) return {FBase, FDaylightSaving};
    uint64_t tick = MessageLoop().TickCount64();
    while (!FChanges.empty()) {
      const TChange& change = FChanges.front();
      // The tick at which the running clock reaches the change.
      int64_t reached = static_cast<int64_t>(FBaseTick) + std::llround((change.At - FBase) * MsPerDay);
      if (reached > static_cast<int64_t>(tick)) break;
      FBase = change.Becomes;
      FBaseTick = static_cast<uint64_t>(reached);
      FDaylightSaving = change.DaylightSaving;
      FChanges.pop_front();
    }
    return {FBase + static_cast<double>(tick - FBaseTick) / MsPerDay, FDaylightSaving};
  }

private:
  struct TChange {
    TDateTime At, Becomes;
    bool DaylightSaving;
  };
  ILocalClock* FPrevious;
  TDateTime FBase = 0;
  uint64_t FBaseTick = 0;
  bool FDaylightSaving = false;
  bool FFrozen = false;
  std::deque<TChange> FChanges;
};
