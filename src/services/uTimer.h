// The check timer: a message-loop timer that is created disabled and remembers when it was
// last armed. And the measure of the user's inactivity by one of the activity engines.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/uInputActivity.h"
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

// The longest interval a Windows timer takes (about 24.8 days); a longer one is armed as this.
constexpr uint32_t kMaxTimerIntervalMs = 0x7FFFFFFF;
// Seconds between checks as a timer interval: formed in 64 bits and bounded by
// kMaxTimerIntervalMs, so that no count of seconds wraps to a short interval. 0 for 0 or less.
uint32_t TimerIntervalMs(int64_t seconds);

// The engine's display name; empty for a value that names no engine.
std::string GetUserActivityEngineName(TUserActivityEngine engine);

// Whole seconds without keyboard or mouse input, measured from the object's creation on.
class TTimerInactivity {
public:
  // Starts measuring at once. Raises what the engine's start raises: "Another input monitor is
  // active." (the low-level hooks are taken), "Failed to load INACTIVITY.DLL. File might be
  // missing" (the outside library).
  explicit TTimerInactivity(TUserActivityEngine engine);
  // Stops the engine: the hooks are removed, or the library stops watching.
  ~TTimerInactivity();
  TTimerInactivity(const TTimerInactivity&) = delete;
  TTimerInactivity& operator=(const TTimerInactivity&) = delete;

  TUserActivityEngine Engine() const { return FEngine; }
  // False when the engine cannot tell (the system's last-input time is missing or fails).
  bool ReadIdleSeconds(uint32_t& seconds);
  // 0 when the engine cannot tell: the user counts as active. The last-input engine also reads 0
  // while the system's stamp reads as newer than the tick count, and for an input 2^31 ms (24.8
  // days) or more ago, which its 32 bits cannot tell from one ahead: it errs on the late side.
  uint32_t IdleSeconds();

private:
  TUserActivityEngine FEngine;
  // The tick count at creation and, for the hook engine, at the last input: 64 bits, so that no
  // wrap of the 32-bit counter (every 49.7 days) makes an idle time huge.
  uint64_t FActivityTick = 0;
  uint32_t FLibraryStamp = 0;  // the outside library's time stamp at creation
  std::unique_ptr<TInputActivityMonitor> FMonitor;
  bool FLibraryStarted = false;
};
