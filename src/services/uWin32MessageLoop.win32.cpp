#include "services/uWin32MessageLoop.win32.h"

namespace {

const wchar_t kHiddenClass[] = L"ZentrioHiddenWindow";
const wchar_t kTimerClass[] = L"ZentrioTimerWindow";

void RegisterWindowClass(const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW wc = {sizeof wc};
  // A class name can be registered once per module, so a second loop object keeps the registration
  // it finds.
  if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

}  // namespace

TWin32MessageLoop::TWin32MessageLoop() {
  RegisterWindowClass(kHiddenClass, HiddenWindowProc);
  RegisterWindowClass(kTimerClass, TimerWindowProc);
  FTimerWindow =
      CreateWindowExW(0, kTimerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(FTimerWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TWin32MessageLoop::~TWin32MessageLoop() {
  for (auto& [id, handler] : FTimers) KillTimer(FTimerWindow, id);
  DestroyWindow(FTimerWindow);
}

uint64_t TWin32MessageLoop::TickCount64() { return GetTickCount64(); }

TWindowHandle TWin32MessageLoop::CreateHiddenWindow(TMessageHandler handler) {
  // The window takes the handler at WM_NCCREATE and frees it at WM_NCDESTROY, which a creation
  // that fails after WM_NCCREATE also sends; until then it is ours.
  auto owned = std::make_unique<TMessageHandler>(std::move(handler));
  // A top-level window (not a message-only one), so that system broadcasts reach it.
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, kHiddenClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), &owned);
  return reinterpret_cast<TWindowHandle>(window);
}

void TWin32MessageLoop::DestroyHiddenWindow(TWindowHandle window) { DestroyWindow(reinterpret_cast<HWND>(window)); }

bool TWin32MessageLoop::PostMessage(TWindowHandle window, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  return PostMessageW(reinterpret_cast<HWND>(window), msg, wParam, lParam) != 0;
}

TTimerId TWin32MessageLoop::StartTimer(uint32_t intervalMs, std::function<void()> onTick) {
  UINT_PTR id = FNextTimerId++;
  // Ids start at 1, so 0 can mean failure. The handler may be stored after SetTimer, since a tick
  // is delivered only when this thread pumps messages.
  if (!SetTimer(FTimerWindow, id, intervalMs, nullptr)) return 0;
  FTimers[id] = std::make_shared<std::function<void()>>(std::move(onTick));
  return static_cast<TTimerId>(id);
}

void TWin32MessageLoop::StopTimer(TTimerId timer) {
  auto found = FTimers.find(timer);
  if (found == FTimers.end()) return;
  KillTimer(FTimerWindow, timer);
  FTimers.erase(found);
}

void TWin32MessageLoop::Dispatch(MSG& msg) {
  if (PreTranslate && PreTranslate(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void TWin32MessageLoop::ProcessMessages() {
  MSG msg;
  // Messages that the handlers post meanwhile are taken too, so this ends only on an empty queue
  // or a quit request.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Leave the quit request for the outermost loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Dispatch(msg);
  }
}

void TWin32MessageLoop::WaitForMessages(uint32_t timeoutMs) {
  // A quit request left for the outermost loop would end every wait at once: sleep instead.
  MSG quit;
  if (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) {
    Sleep(timeoutMs);
    return;
  }
  // MWMO_INPUTAVAILABLE also ends the wait for input that an earlier peek has seen but left
  // queued; without it the wait could run out its time over a pending message.
  MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

bool TWin32MessageLoop::HandleMessage() {
  MSG msg;
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && OnIdle) {
    try {
      OnIdle();
    } catch (...) { HandleEscapedException(); }
  }
  BOOL got = GetMessageW(&msg, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    PostQuitMessage(got == 0 ? static_cast<int>(msg.wParam) : 0);
    return false;
  }
  Dispatch(msg);
  return true;
}

int TWin32MessageLoop::Run() {
  while (HandleMessage()) {}
  MSG msg{};
  PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  return static_cast<int>(msg.wParam);
}

LRESULT CALLBACK TWin32MessageLoop::HiddenWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* owner = static_cast<std::unique_ptr<TMessageHandler>*>(create->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner->release()));
  }
  auto* handler = reinterpret_cast<TMessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (msg == WM_NCDESTROY) {
    // Cleared before the delete, so that no later message finds a freed handler.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete handler;
    return DefWindowProcW(window, msg, wParam, lParam);
  }
  // WM_NCCREATE reaches the handler too, before CreateHiddenWindow has returned; taking it with a
  // Result of 0 makes the creation fail.
  if (handler && *handler) {
    TMessage message{msg, wParam, lParam, 0};
    // A copy: the handler may destroy its own window.
    TMessageHandler local = *handler;
    try {
      if (local(message)) return message.Result;
    } catch (...) {
      // An exception must not unwind through the system code that called this procedure.
      HandleEscapedException();
      return 0;
    }
  }
  return DefWindowProcW(window, msg, wParam, lParam);
}

LRESULT CALLBACK TWin32MessageLoop::TimerWindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_TIMER) return DefWindowProcW(window, msg, wParam, lParam);
  auto* loop = reinterpret_cast<TWin32MessageLoop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!loop) return 0;
  auto found = loop->FTimers.find(wParam);
  if (found == loop->FTimers.end()) return 0;  // stopped while its tick was queued
  // Hold the handler: the tick may stop or free its own timer.
  std::shared_ptr<std::function<void()>> handler = found->second;
  try {
    (*handler)();
  } catch (...) { HandleEscapedException(); }
  return 0;
}

TWin32MessageLoop& Win32MessageLoop() {
  // Built at the first call, which ties the timer window to the calling thread; that thread has to
  // pump the messages.
  static TWin32MessageLoop loop;
  return loop;
}
