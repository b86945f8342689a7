// The local wall clock: the date and time the user sees, with its daylight-saving state. Events
// that wait for a moment of the wall clock read it through this seam, so that their tests can move
// the clock across midnight, the daylight-saving changes and a clock set backwards.
#pragma once
#include "lib/uTypes.h"

struct TLocalTime {
  TDateTime Now = 0;            // the local date and time
  bool DaylightSaving = false;  // the time zone's daylight-saving time is in force
};

class ILocalClock {
public:
  virtual ~ILocalClock() = default;
  virtual TLocalTime Read() = 0;
};

// The installed clock, or the system's own while none is installed (reading a clock disturbs
// nothing, so the program needs no set-up for it).
ILocalClock& LocalClock();
// Installs a clock (not owned) and returns the one it replaces; nullptr goes back to the system's.
ILocalClock* SetLocalClock(ILocalClock* clock);
// LocalClock().Read().Now.
TDateTime Now();

// The system's local clock (the Windows or the C library's local time).
ILocalClock& SystemLocalClock();
