// The check timer: a message-loop timer that is created disabled and remembers when it was
// last armed.
#pragma once
#include <cstdint>
#include <functional>

#include "services/uMessageLoop.h"

class TTimerEx {
public:
  TTimerEx();
  ~TTimerEx();
  TTimerEx(const TTimerEx&) = delete;
  TTimerEx& operator=(const TTimerEx&) = delete;

  uint32_t Interval() const { return FInterval; }
  bool Enabled() const { return FEnabled; }
  // Each of these re-arms the timer when it is enabled and the value changes (a new handler
  // always counts as a change).
  void SetInterval(uint32_t milliseconds);
  void SetEnabled(bool value);
  void SetOnTimer(std::function<void()> handler);

  // The tick count at the last arming; 0 until the first one. Ticks do not move it.
  uint64_t StartTick() const { return FStartTick; }
  // Milliseconds since the last arming (the low 32 bits, read as signed); 0 while disabled.
  int32_t Elapsed() const;

private:
  void UpdateTimer();

  uint32_t FInterval = 1000;
  bool FEnabled = false;
  std::function<void()> FOnTimer;
  TTimerId FTimer = 0;
  uint64_t FStartTick = 0;
};
