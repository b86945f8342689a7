// A deterministic message loop with a virtual clock for the tests of the program's logic.
//  - A post is never handled inside PostMessage; posted messages are handled in order, before
//    any timer tick.
//  - Time moves only in RunFor, WaitForMessages and Advance. A timer has at most one tick
//    pending: however far the clock jumps, it ticks once and is then due an interval later.
//  - ProcessMessages and RunFor may be called from inside a handler (a fake modal dialog).
// Declare the loop before the objects that use it: it installs itself for its lifetime and then
// restores the loop it replaced.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/uMessageLoop.h"

class TSimulatedLoop : public IMessageLoop {
public:
  explicit TSimulatedLoop(uint64_t startTick = 10'000'000);
  ~TSimulatedLoop() override;

  uint64_t TickCount64() override { return FNow; }
  TWindowHandle CreateHiddenWindow(TMessageHandler handler) override;
  void DestroyHiddenWindow(TWindowHandle window) override;
  bool PostMessage(TWindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  TTimerId StartTimer(uint32_t intervalMs, std::function<void()> onTick) override;
  void StopTimer(TTimerId timer) override;
  void ProcessMessages() override { RunUntilIdle(); }
  void WaitForMessages(uint32_t timeoutMs) override;

  // Handles everything that is due now, without moving the clock.
  void RunUntilIdle();
  // Moves the clock on by the given time, handling every message and tick at its moment.
  void RunFor(uint64_t milliseconds);
  // Moves the clock without handling anything, as a blocking wait does.
  void Advance(uint64_t milliseconds) { FNow += milliseconds; }

  size_t PendingMessages() const { return FQueue.size(); }
  size_t TimerCount() const { return FTimers.size(); }
  std::optional<uint64_t> NextTimerDue() const;

  // Messages of exceptions that escaped a handler (the program shows them in an error box).
  std::vector<std::string> EscapedExceptions;

private:
  struct TPosted {
    TWindowHandle Window;
    TMessage Message;
  };
  struct TTimer {
    uint32_t Interval;
    uint64_t Due;
    std::shared_ptr<std::function<void()>> OnTick;
  };
  bool DispatchOne();
  template <typename F>
  void Guarded(F&& call);

  IMessageLoop* FPrevious = nullptr;
  uint64_t FNow;
  std::deque<TPosted> FQueue;
  std::map<TWindowHandle, std::shared_ptr<TMessageHandler>> FWindows;
  std::map<TTimerId, TTimer> FTimers;
  TWindowHandle FNextWindow = 0x1000;
  TTimerId FNextTimer = 1;
};
