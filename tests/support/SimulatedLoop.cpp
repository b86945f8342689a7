/*
 * Plays a message loop with a queue, a map of timers and a clock that is only a number.
 * DispatchOne is the core: it handles one message or, when none is queued, one due tick.
 * RunUntilIdle repeats it, and RunFor alternates that with jumps to the next due time.
 */
#include "support/SimulatedLoop.h"

#include <algorithm>
#include <exception>

TSimulatedLoop::TSimulatedLoop(uint64_t startTick) : FNow(startTick) { FPrevious = SetMessageLoop(this); }

TSimulatedLoop::~TSimulatedLoop() { SetMessageLoop(FPrevious); }

TWindowHandle TSimulatedLoop::CreateHiddenWindow(TMessageHandler handler) {
  TWindowHandle window = FNextWindow++;
  FWindows[window] = std::make_shared<TMessageHandler>(std::move(handler));
  return window;
}

void TSimulatedLoop::DestroyHiddenWindow(TWindowHandle window) { FWindows.erase(window); }

bool TSimulatedLoop::PostMessage(TWindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (!FWindows.count(window)) return false;
  FQueue.push_back({window, {msg, wParam, lParam, 0}});
  return true;
}

TTimerId TSimulatedLoop::StartTimer(uint32_t intervalMs, std::function<void()> onTick) {
  uint32_t interval = std::max<uint32_t>(intervalMs, 10);  // the platform's minimum
  TTimerId id = FNextTimer++;
  FTimers[id] = {interval, FNow + interval, std::make_shared<std::function<void()>>(std::move(onTick))};
  return id;
}

void TSimulatedLoop::StopTimer(TTimerId timer) { FTimers.erase(timer); }

std::optional<uint64_t> TSimulatedLoop::NextTimerDue() const {
  std::optional<uint64_t> due;
  for (const auto& [id, timer] : FTimers)
    if (!due || timer.Due < *due) due = timer.Due;
  return due;
}

template <typename F>
void TSimulatedLoop::Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& e) { EscapedExceptions.push_back(e.what()); } catch (...) {
    EscapedExceptions.push_back("Unknown error");
  }
}

bool TSimulatedLoop::DispatchOne() {
  if (!FQueue.empty()) {
    // Taken off the queue before the call, since the handler may post or run the loop again.
    TPosted posted = FQueue.front();
    FQueue.pop_front();
    auto window = FWindows.find(posted.Window);
    if (window != FWindows.end()) {
      // This copy keeps the handler alive when it destroys its own window.
      std::shared_ptr<TMessageHandler> handler = window->second;
      Guarded([&] { (*handler)(posted.Message); });
    }
    // A message whose window is gone is dropped but still counts as handled, so that the loop goes
    // on.
    return true;
  }
  auto due = FTimers.end();
  // The earliest due timer wins; on a tie, the lowest id.
  for (auto it = FTimers.begin(); it != FTimers.end(); ++it)
    if (it->second.Due <= FNow && (due == FTimers.end() || it->second.Due < due->second.Due)) due = it;
  if (due == FTimers.end()) return false;
  // Set before the tick runs, so a nested loop does not repeat it. With interval 100, due at 100
  // and the clock at 350, it ticks once and is next due at 450.
  due->second.Due = FNow + due->second.Interval;
  std::shared_ptr<std::function<void()>> tick = due->second.OnTick;
  Guarded([&] { (*tick)(); });
  return true;
}

void TSimulatedLoop::RunUntilIdle() {
  while (DispatchOne()) {}
}

void TSimulatedLoop::RunFor(uint64_t milliseconds) {
  uint64_t end = FNow + milliseconds;
  for (;;) {
    RunUntilIdle();
    std::optional<uint64_t> next = NextTimerDue();
    if (!next || *next > end) break;
    FNow = std::max(FNow, *next);
  }
  // A handler may have moved the clock beyond end, and it must not go back.
  FNow = std::max(FNow, end);
}

void TSimulatedLoop::WaitForMessages(uint32_t timeoutMs) {
  if (!FQueue.empty()) return;
  uint64_t until = FNow + timeoutMs;
  std::optional<uint64_t> next = NextTimerDue();
  // A timer that is already overdue makes the wait take no time.
  if (next && *next < until) until = std::max(FNow, *next);
  FNow = until;
}
