#include "items/actions/uSystemPower.h"

#include "lib/SystemLibrary.win32.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

namespace {

using TInitiateShutdown = DWORD(WINAPI*)(LPWSTR machine, LPWSTR message, DWORD gracePeriod, DWORD flags, DWORD reason);
using TInitiateSystemShutdownEx = BOOL(WINAPI*)(LPWSTR machine, LPWSTR message, DWORD timeout, BOOL forceAppsClosed,
                                                BOOL rebootAfterShutdown, DWORD reason);
using TSetSuspendState = BOOLEAN(WINAPI*)(BOOLEAN hibernate, BOOLEAN forceCritical, BOOLEAN disableWakeEvent);
using TLockWorkStation = BOOL(WINAPI*)();

// Loads the library, calls the function through Call and frees the library again; false when
// the library or the function is missing.
template <typename TFunction, typename TCall>
bool CallLibraryFunction(const wchar_t* library, const char* name, TCall&& call) {
  // The function pointer is valid only while module lives, so call must use it at once and not
  // keep it.
  TSystemLibrary module(library);
  auto function = module.Function<TFunction>(name);
  return function && call(function);
}

// The shutdown functions take no message as a null pointer.
LPWSTR MessageOrNone(std::wstring& message) { return message.empty() ? nullptr : message.data(); }

// BOOLEAN is one byte and any nonzero value counts as true; true is passed with all eight bits
// set.
BOOLEAN SuspendFlag(bool value) { return value ? 255 : 0; }

void QuitShellWindows() {
  for (const wchar_t* className : {L"Progman", L"Shell_TrayWnd"}) {
    // The message is posted, not sent, so this does not wait for the shell to close. A window that
    // is not found is skipped.
    if (HWND window = FindWindowW(className, nullptr)) PostMessageW(window, WM_QUIT, 0, 0);
  }
}

bool CallPowerFunction(const TPowerCall& call) {
  // The system functions take a writable pointer, so they get this local copy. The lambdas below
  // capture it by reference and run before the method returns.
  std::wstring message = Widen(call.Message);
  switch (call.Function) {
    case pfInitiateShutdown:
      return CallLibraryFunction<TInitiateShutdown>(L"advapi32.dll", "InitiateShutdownW", [&](auto initiate) {
        // This function returns an error code, so success is zero, the reverse of the != 0 tests
        // in the other cases. The null machine means the local one.
        return initiate(nullptr, MessageOrNone(message), 0, call.Flags, call.Reason) == ERROR_SUCCESS;
      });
    case pfInitiateSystemShutdownEx:
      return CallLibraryFunction<TInitiateSystemShutdownEx>(
          L"advapi32.dll", "InitiateSystemShutdownExW", [&](auto initiate) {
            return initiate(nullptr, MessageOrNone(message), 0, call.ForceAppsClosed, call.RebootAfterShutdown,
                            call.Reason) != 0;
          });
    case pfExitWindowsEx:
      // Only this case looks at QuitShellWindows, and it must come before the exit request.
      if (call.QuitShellWindows) QuitShellWindows();
      return ExitWindowsEx(call.Flags, call.Reason) != 0;
    case pfSetSuspendState:
      return CallLibraryFunction<TSetSuspendState>(L"powrprof.dll", "SetSuspendState", [&](auto suspend) {
        return suspend(SuspendFlag(call.Hibernate), SuspendFlag(call.ForceCritical),
                       SuspendFlag(call.DisableWakeEvent)) != 0;
      });
    case pfLockWorkStation:
      // The lock is asynchronous: true means that it was started, not that the desktop is already
      // locked.
      return CallLibraryFunction<TLockWorkStation>(L"user32.dll", "LockWorkStation",
                                                   [](auto lock) { return lock() != 0; });
    default:
      return false;
  }
}

class TWin32SystemPower : public ISystemPower {
public:
  bool ShutdownSystem(TShutdownKind kind, TShutdownOptions options, const std::string& message) override {
    return ExecutePowerCall(ShutdownSystemCall(GetWindowsVersionNumbers(), kind, options, message));
  }
  bool SuspendSystem(bool hibernate, bool force, bool disableWakeEvent) override {
    return ExecutePowerCall(SuspendSystemCall(GetWindowsVersionNumbers(), hibernate, force, disableWakeEvent));
  }
  bool LockComputer() override {
    TPowerCall call;
    call.Function = pfLockWorkStation;
    return ExecutePowerCall(call);
  }
};

}  // namespace

ISystemPower& Win32SystemPower() {
  // Created at the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static TWin32SystemPower power;
  return power;
}

bool ExecutePowerCall(const TPowerCall& call) {
  // Windows decides whether a call without the privilege goes through.
  if (call.EnableShutdownPrivilege) EnableShutdownPrivilege();
  return CallPowerFunction(call);
}

// Changes the token of the whole process, so the privilege stays as set after the return.
bool EnablePrivilege(const std::string& name, bool enable) {
  HANDLE token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  // The 1 is the privilege count and matches the single array entry filled in below.
  TOKEN_PRIVILEGES privileges = {1};
  bool result = LookupPrivilegeValueW(nullptr, Widen(name).c_str(), &privileges.Privileges[0].Luid);
  if (result) {
    privileges.Privileges[0].Attributes = enable ? SE_PRIVILEGE_ENABLED : 0;
    // The call also succeeds when the token does not hold the privilege; ERROR_NOT_ALL_ASSIGNED
    // then tells that nothing was enabled.
    result = AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) && GetLastError() == ERROR_SUCCESS;
  }
  // Reached on success and on failure, so the token handle does not leak. The last error has
  // already been read into result, so closing cannot disturb it.
  CloseHandle(token);
  return result;
}

bool EnableShutdownPrivilege() { return EnablePrivilege("SeShutdownPrivilege", true); }
