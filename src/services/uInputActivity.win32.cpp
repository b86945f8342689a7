/*
 * Implements the input engines on Windows. GetLastInputInfo is looked up on first use, the two
 * low-level hooks live in globals because their procedures are plain callbacks without an object,
 * and the library's module and entry points are stored together once all four are found.
 * LoadInactivityLibrary must succeed before StartHook, StopHook or the two time calls, which go
 * through the pointers it fills.
 */
#include "services/uInputActivity.h"

#include <memory>

#include "lib/SysUtils.h"
#include "lib/SystemLibrary.win32.h"
#include "lib/Utf8.h"
#include "services/uFolders.h"

namespace {

HHOOK KeyboardHook = nullptr;
HHOOK MouseHook = nullptr;

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
  // A negative code must be passed on without being processed, so only 0 and above count as input.
  if (code >= 0) ReportInputActivity(TInputActivityKind::iakKeyboard);
  // Passing the event on lets other hooks and the target window still receive it.
  return CallNextHookEx(KeyboardHook, code, wParam, lParam);
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0) ReportInputActivity(TInputActivityKind::iakMouse);
  return CallNextHookEx(MouseHook, code, wParam, lParam);
}

using TGetLastInputInfo = BOOL(WINAPI*)(PLASTINPUTINFO info);
using TStartHook = BOOL(WINAPI*)();
using TStopHook = void(WINAPI*)();
using TGetCurrentTime = DWORD(WINAPI*)();
using TGetElapsedTimeEx = DWORD(WINAPI*)(DWORD stamp);

// The outside library, loaded from the program's folder and kept until the program ends.
class TInactivityLibrary {
public:
  ~TInactivityLibrary() {
    // Runs for the temporary in LoadInactivityLibrary too, and so unloads a module that lacks an
    // entry point.
    if (Module) FreeLibrary(Module);
  }
  HMODULE Module = nullptr;
  TStartHook StartHook = nullptr;
  TStopHook StopHook = nullptr;
  TGetCurrentTime CurrentTime = nullptr;
  TGetElapsedTimeEx ElapsedTimeEx = nullptr;
};

template <typename TFunction>
TFunction Entry(HMODULE module, const char* name) {
  return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class TWin32InputActivitySystem : public IInputActivitySystem {
public:
  bool GetLastInputTick(uint32_t& tick) override {
    if (!FUser32Tried) {
      // Set before the attempt, so that a missing function is not searched for again on each call.
      FUser32Tried = true;
      FUser32 = std::make_unique<TSystemLibrary>(L"user32.dll");
      FGetLastInputInfo = FUser32->Function<TGetLastInputInfo>("GetLastInputInfo");
    }
    if (!FGetLastInputInfo) return false;
    // The API requires the structure's size to be filled in before the call.
    LASTINPUTINFO info{sizeof info, 0};
    if (!FGetLastInputInfo(&info)) return false;
    tick = info.dwTime;
    return true;
  }

  void InstallHooks() override {
    // The system calls a low-level hook in the context of the thread that installed it, so that
    // thread must keep a message loop running.
    if (!KeyboardHook) KeyboardHook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, nullptr, 0);
    if (!MouseHook) MouseHook = SetWindowsHookExW(WH_MOUSE_LL, MouseProc, nullptr, 0);
  }

  void RemoveHooks() override {
    if (KeyboardHook) UnhookWindowsHookEx(KeyboardHook);
    // Cleared so that InstallHooks, which skips a hook whose handle is set, can install it again.
    KeyboardHook = nullptr;
    if (MouseHook) UnhookWindowsHookEx(MouseHook);
    MouseHook = nullptr;
  }

  void LoadInactivityLibrary() override {
    if (FLibrary.Module) return;
    // Beside the program, by full path: never a file of that name found through the search path.
    std::wstring path = Widen(GetExeFolder() + "Inactivity.dll");
    // With this flag and a full path, the search for the library's own dependencies starts in the
    // library's folder.
    HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    TInactivityLibrary found;
    found.Module = module;
    // After a failed load the four pointers stay null, and the check below raises for that case
    // too.
    if (module) {
      found.StartHook = Entry<TStartHook>(module, "StartHook");
      found.StopHook = Entry<TStopHook>(module, "StopHook");
      found.CurrentTime = Entry<TGetCurrentTime>(module, "GetCurrentTime");
      found.ElapsedTimeEx = Entry<TGetElapsedTimeEx>(module, "GetElapsedTimeEx");
    }
    // A library without one of the four entry points counts as missing: none of them is called.
    if (!found.StartHook || !found.StopHook || !found.CurrentTime || !found.ElapsedTimeEx)
      throw Exception(Format("Failed to load %s. File might be missing", {"INACTIVITY.DLL"}));
    FLibrary = found;
    // FLibrary owns the module from here on; without this line the destructor of found would
    // unload it and leave FLibrary's pointers dangling.
    found.Module = nullptr;
  }

  bool InactivityLibraryLoaded() override { return FLibrary.Module != nullptr; }
  void StartHook() override { FLibrary.StartHook(); }
  void StopHook() override { FLibrary.StopHook(); }
  uint32_t LibraryCurrentTime() override { return FLibrary.CurrentTime(); }
  uint32_t LibraryElapsedTime(uint32_t stamp) override { return FLibrary.ElapsedTimeEx(stamp); }

private:
  bool FUser32Tried = false;
  std::unique_ptr<TSystemLibrary> FUser32;
  TGetLastInputInfo FGetLastInputInfo = nullptr;
  TInactivityLibrary FLibrary;
};

}  // namespace

IInputActivitySystem& PlatformInputActivitySystem() {
  static TWin32InputActivitySystem system;
  return system;
}
