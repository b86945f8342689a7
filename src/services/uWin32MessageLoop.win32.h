// The GUI thread's message loop on Windows.
#pragma once
#include <functional>
#include <map>
#include <memory>

#include "lib/WinApi.win32.h"
#include "services/uMessageLoop.h"

class TWin32MessageLoop : public IMessageLoop {
public:
  TWin32MessageLoop();
  ~TWin32MessageLoop() override;

  uint64_t TickCount64() override;
  TWindowHandle CreateHiddenWindow(TMessageHandler handler) override;
  void DestroyHiddenWindow(TWindowHandle window) override;
  bool PostMessage(TWindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  TTimerId StartTimer(uint32_t intervalMs, std::function<void()> onTick) override;
  void StopTimer(TTimerId timer) override;
  void ProcessMessages() override;
  void WaitForMessages(uint32_t timeoutMs) override;

  // Runs until WM_QUIT and returns its exit code; OnIdle runs each time the queue empties.
  int Run();
  // Waits for one message and dispatches it; OnIdle runs first when the queue is empty. False
  // when WM_QUIT arrived: it is posted again, so a modal loop that ends on it leaves it for Run.
  bool HandleMessage();
  std::function<void()> OnIdle;
  // Sees every message before it is dispatched; true means it was handled (dialog keys).
  std::function<bool(MSG&)> PreTranslate;

private:
  static LRESULT CALLBACK HiddenWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK TimerWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  void Dispatch(MSG& msg);

  HWND FTimerWindow = nullptr;
  // Timer ids are never reused, so a WM_TIMER still queued for a stopped timer finds nothing.
  std::map<UINT_PTR, std::shared_ptr<std::function<void()>>> FTimers;
  UINT_PTR FNextTimerId = 1;
};

// The program's loop; the program installs it with SetMessageLoop at start-up.
TWin32MessageLoop& Win32MessageLoop();
