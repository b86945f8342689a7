/*
 * Keeps the clock installed through SetLocalClock and falls back to the system's while that
 * pointer is null.
 */
#include "services/uLocalClock.h"

namespace {

ILocalClock* installedClock = nullptr;

}  // namespace

ILocalClock& LocalClock() { return installedClock ? *installedClock : SystemLocalClock(); }

ILocalClock* SetLocalClock(ILocalClock* clock) {
  ILocalClock* previous = installedClock;
  installedClock = clock;
  return previous;
}

TDateTime Now() { return LocalClock().Read().Now; }
