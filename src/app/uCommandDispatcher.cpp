/*
 * Checks the planner's state before passing a command on; each command repeats its own May test,
 * so a caller need not ask first.
 */
#include "app/uCommandDispatcher.h"

#include "core/uPlanner.h"

bool TCommandDispatcher::MayStart() const {
  // While actions run, an active planner accepts a start only if a stop is pending; an inactive
  // one accepts it at once.
  if (FPlanner.ActionsRunning()) return FPlanner.StopPending() || !FPlanner.IsActive();
  return !FPlanner.IsActive();
}

bool TCommandDispatcher::MayStop() const { return FPlanner.IsActive() || FPlanner.ActionsRunning(); }

bool TCommandDispatcher::MayExecuteNow() const { return !FPlanner.ActionsRunning(); }

bool TCommandDispatcher::MayLoadPreset() const { return !FPlanner.IsActive(); }

bool TCommandDispatcher::Start(uint8_t flags) {
  if (!(flags & sfLeaveActive) && !MayStart()) return false;
  FPlanner.Start(flags);
  return true;
}

bool TCommandDispatcher::Stop() {
  if (!MayStop()) return false;
  FPlanner.Stop();
  return true;
}

bool TCommandDispatcher::ExecuteNow() {
  if (!MayExecuteNow()) return false;
  FPlanner.ExecuteNow();
  return true;
}

void TCommandDispatcher::PrepareExit() {
  if (FPlanner.ActionsRunning()) FPlanner.Stop();
}
