#include "services/uTimer.h"

#include "lib/SysUtils.h"

TTimerEx::TTimerEx() = default;

TTimerEx::~TTimerEx() {
  if (FTimer) MessageLoop().StopTimer(FTimer);
}

void TTimerEx::SetInterval(uint32_t milliseconds) {
  if (milliseconds == FInterval) return;
  FInterval = milliseconds;
  UpdateTimer();
}

void TTimerEx::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  UpdateTimer();
}

void TTimerEx::SetOnTimer(std::function<void()> handler) {
  FOnTimer = std::move(handler);
  UpdateTimer();
}

int32_t TTimerEx::Elapsed() const {
  if (!FEnabled) return 0;
  uint64_t difference = MessageLoop().TickCount64() - FStartTick;
  int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(difference));
  return elapsed < 0 ? 0 : elapsed;
}

void TTimerEx::UpdateTimer() {
  IMessageLoop& loop = MessageLoop();
  if (FTimer) {
    loop.StopTimer(FTimer);
    FTimer = 0;
  }
  if (FEnabled && FInterval > 0 && FOnTimer) {
    // The tick goes through the current handler, so a handler that replaces itself is safe.
    FTimer = loop.StartTimer(FInterval, [this] {
      std::function<void()> handler = FOnTimer;
      if (handler) handler();
    });
    if (!FTimer) throw Exception("No more timers available");
  }
  if (FEnabled) FStartTick = loop.TickCount64();
}
