// Where the user's last keyboard or mouse input is learnt: the system's last-input time, the
// program's own low-level input hooks, or the outside library "Inactivity.dll". TTimerInactivity
// (uTimer.h) measures with one of them.
#pragma once
#include <cstdint>
#include <functional>

enum class TUserActivityEngine : uint8_t { uaeLastInputInfo, uaeLowLevelHook, uaeInjectionHook };

enum class TInputActivityKind : uint8_t { iakKeyboard, iakMouse };

// The system's side of the engines.
class IInputActivitySystem {
public:
  virtual ~IInputActivitySystem() = default;
  // The 32-bit millisecond tick of the last input (GetLastInputInfo, loaded by name once); false
  // when the function is missing or fails.
  virtual bool GetLastInputTick(uint32_t& tick) = 0;
  // The global low-level keyboard hook, then the mouse hook, each only when it is not installed;
  // a failed installation is not reported. Their procedures call ReportInputActivity.
  virtual void InstallHooks() = 0;
  virtual void RemoveHooks() = 0;
  // "Inactivity.dll" from the program's folder, by full path; it stays loaded. Raises Exception
  // "Failed to load INACTIVITY.DLL. File might be missing" when it, or one of its four entry
  // points, is missing.
  virtual void LoadInactivityLibrary() = 0;
  virtual bool InactivityLibraryLoaded() = 0;
  // The library's exports; only called once it is loaded.
  virtual void StartHook() = 0;
  virtual void StopHook() = 0;
  virtual uint32_t LibraryCurrentTime() = 0;                // GetCurrentTime
  virtual uint32_t LibraryElapsedTime(uint32_t stamp) = 0;  // GetElapsedTimeEx
};

// The installed system, else the platform's own (on Linux: no input, no hooks, no library).
IInputActivitySystem& InputActivitySystem();
// Installs a system for tests (not owned) and returns the one it replaces; nullptr uninstalls.
IInputActivitySystem* SetInputActivitySystem(IInputActivitySystem* system);
IInputActivitySystem& PlatformInputActivitySystem();

// Holds the process's low-level hooks while active; at most one monitor is active at a time.
class TInputActivityMonitor {
public:
  TInputActivityMonitor() = default;
  ~TInputActivityMonitor();
  TInputActivityMonitor(const TInputActivityMonitor&) = delete;
  TInputActivityMonitor& operator=(const TInputActivityMonitor&) = delete;

  bool Active() const { return FActive; }
  // Nothing when the value is the current one. Raises Exception "Another input monitor is
  // active." when another monitor holds the hooks (activating) or this one does not (deactivating).
  void SetActive(bool value);

  // Called for every input event while active; it must return quickly.
  std::function<void(TInputActivityMonitor& sender, TInputActivityKind kind)> OnActivity;

private:
  bool FActive = false;
};

// The hook procedures' report of one input event (code 0 or more) to the active monitor. Never
// raises: a failing handler goes to HandleEscapedException.
void ReportInputActivity(TInputActivityKind kind);
