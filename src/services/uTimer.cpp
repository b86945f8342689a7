#include "services/uTimer.h"

#include <algorithm>
#include <limits>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"

namespace {

constexpr TResourceString s_useractivityengine_lastinputinfo{"utimer.s_useractivityengine_lastinputinfo",
                                                             "Last Input Event"};
constexpr TResourceString s_useractivityengine_lowlevelhook{"utimer.s_useractivityengine_lowlevelhook",
                                                            "Low Level Hook"};
constexpr TResourceString s_useractivityengine_injectionhook{"utimer.s_useractivityengine_injectionhook",
                                                             "Injection Hook"};

// Rounds down, so 1999 ms give 1, and caps the result at the largest 32-bit value instead of
// wrapping.
uint32_t WholeSeconds(uint64_t milliseconds) {
  return static_cast<uint32_t>(std::min<uint64_t>(milliseconds / 1000, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

TTimerEx::TTimerEx() = default;

// The loop's callback holds a pointer to this object, so the timer must not outlive it.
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
  // From 2^31 ms (about 24.8 days) the low half reads as negative and gives 0; from 2^32 ms on it
  // counts up from 0 again.
  int32_t elapsed = static_cast<int32_t>(static_cast<uint32_t>(difference));
  return elapsed < 0 ? 0 : elapsed;
}

// Rebuilds the loop timer from the interval, the enabled state and the handler. With an interval
// of 0 or no handler no timer runs, yet an enabled object still gets a new start tick.
void TTimerEx::UpdateTimer() {
  IMessageLoop& loop = MessageLoop();
  if (FTimer) {
    loop.StopTimer(FTimer);
    FTimer = 0;
  }
  if (FEnabled && FInterval > 0 && FOnTimer) {
    // The tick goes through the current handler, so a handler that replaces itself is safe.
    FTimer = loop.StartTimer(FInterval, [this] {
      // The local copy stays alive when the handler calls SetOnTimer, and nothing of this object
      // is touched after the call.
      std::function<void()> handler = FOnTimer;
      if (handler) handler();
    });
    if (!FTimer) throw Exception("No more timers available");
  }
  if (FEnabled) FStartTick = loop.TickCount64();
}

uint32_t TimerIntervalMs(int64_t seconds) {
  if (seconds <= 0) return 0;
  return seconds > kMaxTimerIntervalMs / 1000 ? kMaxTimerIntervalMs : static_cast<uint32_t>(seconds * 1000);
}

std::string GetUserActivityEngineName(TUserActivityEngine engine) {
  switch (engine) {
    case TUserActivityEngine::uaeLastInputInfo:
      return s_useractivityengine_lastinputinfo.Str();
    case TUserActivityEngine::uaeLowLevelHook:
      return s_useractivityengine_lowlevelhook.Str();
    case TUserActivityEngine::uaeInjectionHook:
      return s_useractivityengine_injectionhook.Str();
  }
  return "";
}

TTimerInactivity::TTimerInactivity(TUserActivityEngine engine) : FEngine(engine) {
  FActivityTick = MessageLoop().TickCount64();
  switch (engine) {
    case TUserActivityEngine::uaeLastInputInfo:
      break;
    case TUserActivityEngine::uaeLowLevelHook:
      FMonitor = std::make_unique<TInputActivityMonitor>();
      FMonitor->OnActivity = [this](TInputActivityMonitor&, TInputActivityKind) {
        FActivityTick = MessageLoop().TickCount64();
      };
      FMonitor->SetActive(true);
      // Stamped again, so that the time spent starting the monitor does not count as idle.
      FActivityTick = MessageLoop().TickCount64();
      break;
    case TUserActivityEngine::uaeInjectionHook: {
      IInputActivitySystem& system = InputActivitySystem();
      system.LoadInactivityLibrary();
      system.StartHook();
      // Set only after the library is loaded and its hook started, because the destructor stops
      // the hook on the strength of this flag.
      FLibraryStarted = true;
      FLibraryStamp = system.LibraryCurrentTime();
      break;
    }
  }
}

TTimerInactivity::~TTimerInactivity() {
  // The monitor's callback writes to this object, so the monitor goes while the object is still
  // whole.
  FMonitor.reset();
  if (FLibraryStarted && InputActivitySystem().InactivityLibraryLoaded()) InputActivitySystem().StopHook();
}

bool TTimerInactivity::ReadIdleSeconds(uint32_t& seconds) {
  seconds = 0;
  switch (FEngine) {
    case TUserActivityEngine::uaeLastInputInfo: {
      // The stamp first, then the tick: an input between the two reads is then older than the
      // tick, never newer.
      uint32_t lastInput;
      if (!InputActivitySystem().GetLastInputTick(lastInput)) return false;
      uint64_t now = MessageLoop().TickCount64();
      // The 32-bit tick of the last input against the low 32 bits of now, modulo 2^32: right
      // across the counter's wrap. A stamp that still reads as newer than now (a program that
      // injects input may give its own time) is input now: it must never read as 49 days ago.
      int32_t sinceInput = static_cast<int32_t>(static_cast<uint32_t>(now) - lastInput);
      if (sinceInput <= 0) return true;
      // The idle time counts from the later of the last input and the creation.
      seconds = WholeSeconds(std::min<uint64_t>(static_cast<uint64_t>(sinceInput), now - FActivityTick));
      return true;
    }
    case TUserActivityEngine::uaeLowLevelHook:
      seconds = WholeSeconds(MessageLoop().TickCount64() - FActivityTick);
      return true;
    case TUserActivityEngine::uaeInjectionHook:
      seconds = InputActivitySystem().LibraryElapsedTime(FLibraryStamp) / 1000;
      return true;
  }
  return true;
}

uint32_t TTimerInactivity::IdleSeconds() {
  uint32_t seconds;
  return ReadIdleSeconds(seconds) ? seconds : 0;
}
