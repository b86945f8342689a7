// The seam between the program's logic and the GUI thread's message loop: the tick counter,
// hidden message windows, posted messages, timers and pumping. Windows has one implementation
// (uWin32MessageLoop); the tests have a simulated one with a virtual clock.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// A window message as the handler of a hidden window sees it.
struct TMessage {
  uint32_t Msg = 0;
  uintptr_t WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

// Returns true when it took the message; any other message gets the platform's default handling.
using TMessageHandler = std::function<bool(TMessage&)>;

using TWindowHandle = uintptr_t;  // 0: none
using TTimerId = uint32_t;        // 0: none

constexpr uint32_t WM_USER_BASE = 0x0400;  // the first message number free for a program's own use

class IMessageLoop {
public:
  virtual ~IMessageLoop() = default;

  // The system's millisecond tick count since it started.
  virtual uint64_t TickCount64() = 0;

  // A hidden top-level window (it receives broadcasts) whose every message goes to the handler;
  // 0 when none can be made.
  virtual TWindowHandle CreateHiddenWindow(TMessageHandler handler) = 0;
  // Messages still queued for the window are lost.
  virtual void DestroyHiddenWindow(TWindowHandle window) = 0;
  // Queues a message and returns at once: the handler runs later, from the loop, never inside
  // this call. False when the message could not be queued.
  virtual bool PostMessage(TWindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) = 0;

  // A periodic timer whose ticks come from the loop; a timer has at most one tick pending.
  // Returns 0 when the platform has no timer left.
  virtual TTimerId StartTimer(uint32_t intervalMs, std::function<void()> onTick) = 0;
  // The handler is never called again, not even for a tick that is already queued.
  virtual void StopTimer(TTimerId timer) = 0;

  // Handles every message that is pending now (posted messages first, then due timer ticks).
  virtual void ProcessMessages() = 0;
  // Returns when a message is pending or after the time-out.
  virtual void WaitForMessages(uint32_t timeoutMs) = 0;
};

// The loop of the GUI thread; raises std::logic_error when none is installed.
IMessageLoop& MessageLoop();
// Installs the loop that MessageLoop returns (not owned) and returns the one it replaces;
// nullptr uninstalls it.
IMessageLoop* SetMessageLoop(IMessageLoop* loop);

// Call inside a catch block of a window procedure or callback: no exception may leave one.
// The program installs a handler that shows the message in an error box.
void HandleEscapedException();
void SetEscapedExceptionHandler(std::function<void(const std::string& message)> handler);
