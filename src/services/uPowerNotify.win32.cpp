/*
 * Looks the register and unregister functions up in "user32.dll" at run time and calls them
 * through pointers. Register and Unregister do not test their pointers, so callers load the
 * library and ask HasRegister or HasUnregister first.
 */
#include "services/uPowerNotify.h"

#include <cstring>
#include <memory>

#include "lib/SystemLibrary.win32.h"
#include "services/uWinVersion.h"

namespace {

using TRegisterPowerSettingNotification = HANDLE(WINAPI*)(HANDLE recipient, LPCGUID setting, DWORD flags);
using TUnregisterPowerSettingNotification = BOOL(WINAPI*)(HANDLE handle);

// "user32.dll" stays loaded from the first load to the end of the program.
class TWin32PowerSettingFunctions : public IPowerSettingFunctions {
public:
  uint32_t WindowsMajorVersion() override { return GetWindowsVersionNumbers().Major; }
  bool LoadUser32() override {
    if (!FLibrary) {
      auto library = std::make_unique<TSystemLibrary>(L"user32.dll");
      // FLibrary stays empty on failure, so Loaded stays false and a later call tries again.
      if (!library->Loaded()) return false;
      FLibrary = std::move(library);
      FRegister = FLibrary->Function<TRegisterPowerSettingNotification>("RegisterPowerSettingNotification");
      FUnregister = FLibrary->Function<TUnregisterPowerSettingNotification>("UnregisterPowerSettingNotification");
    }
    // This speaks for the library alone; each function has its own query.
    return true;
  }
  bool Loaded() override { return FLibrary != nullptr; }
  bool HasRegister() override { return FRegister != nullptr; }
  bool HasUnregister() override { return FUnregister != nullptr; }
  uintptr_t Register(TWindowHandle window, const TGuid& setting) override {
    GUID guid;
    static_assert(sizeof guid == sizeof setting);
    // Copying the bytes converts between the two GUID types without a pointer cast; the assertion
    // keeps their sizes equal.
    memcpy(&guid, &setting, sizeof guid);
    return reinterpret_cast<uintptr_t>(FRegister(reinterpret_cast<HANDLE>(window), &guid, DEVICE_NOTIFY_WINDOW_HANDLE));
  }
  void Unregister(uintptr_t handle) override { FUnregister(reinterpret_cast<HANDLE>(handle)); }
  // Ask right after the refused call, before another system call replaces the code.
  uint32_t LastError() override { return GetLastError(); }

private:
  std::unique_ptr<TSystemLibrary> FLibrary;
  TRegisterPowerSettingNotification FRegister = nullptr;
  TUnregisterPowerSettingNotification FUnregister = nullptr;
};

}  // namespace

IPowerSettingFunctions& PlatformPowerSettingFunctions() {
  static TWin32PowerSettingFunctions functions;
  return functions;
}
