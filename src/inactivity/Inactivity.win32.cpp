// Inactivity.dll: watches the user's keyboard and mouse input system-wide for the program's
// injection-hook engine. Four exports, all __stdcall with undecorated names:
//   StartHook         starts watching (counted: each call needs its StopHook); TRUE when watching
//   StopHook          stops watching once the last caller has stopped
//   GetCurrentTime    a 32-bit millisecond time stamp (the system tick count)
//   GetElapsedTimeEx  milliseconds since the later of the last input and the given stamp
// Input is seen by low-level hooks on the thread that called StartHook (which must pump
// messages) and, as a second witness, by the system's own last-input time. All differences are
// taken modulo 2^32, so they stay right across the wrap of the tick counter.
#include "lib/WinApi.win32.h"

#undef GetCurrentTime

namespace {

HHOOK KeyboardHook = nullptr;
HHOOK MouseHook = nullptr;
LONG StartCount = 0;
volatile DWORD LastHookInput = 0;
volatile bool SawHookInput = false;

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0) {
    LastHookInput = GetTickCount();
    SawHookInput = true;
  }
  return CallNextHookEx(KeyboardHook, code, wParam, lParam);
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0) {
    LastHookInput = GetTickCount();
    SawHookInput = true;
  }
  return CallNextHookEx(MouseHook, code, wParam, lParam);
}

// The later of two stamps, both taken within 2^31 ms of each other.
DWORD Later(DWORD a, DWORD b) { return static_cast<LONG>(a - b) > 0 ? a : b; }

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI StartHook() {
  if (StartCount++ == 0) {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&KeyboardProc), &self);
    KeyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, self, 0);
    MouseHook = SetWindowsHookExW(WH_MOUSE_LL, MouseProc, self, 0);
  }
  return KeyboardHook != nullptr || MouseHook != nullptr;
}

__declspec(dllexport) void WINAPI StopHook() {
  if (StartCount == 0 || --StartCount > 0) return;
  if (KeyboardHook) UnhookWindowsHookEx(KeyboardHook);
  if (MouseHook) UnhookWindowsHookEx(MouseHook);
  KeyboardHook = MouseHook = nullptr;
  SawHookInput = false;
}

__declspec(dllexport) DWORD WINAPI GetCurrentTime() { return GetTickCount(); }

__declspec(dllexport) DWORD WINAPI GetElapsedTimeEx(DWORD stamp) {
  DWORD now = GetTickCount();
  DWORD last = stamp;
  if (SawHookInput) last = Later(LastHookInput, last);
  LASTINPUTINFO info{sizeof info, 0};
  if (GetLastInputInfo(&info)) last = Later(info.dwTime, last);
  // An input stamped after now (the clock read a moment earlier) is no inactivity at all.
  return static_cast<LONG>(now - last) > 0 ? now - last : 0;
}

}  // extern "C"
