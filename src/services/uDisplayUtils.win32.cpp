#include "services/uDisplayUtils.win32.h"

#include "lib/Utf8.h"
#include "services/uProcessUtils.h"

namespace {

constexpr wchar_t kTemporaryWindowClass[] = L"ZentrioTemporaryWindow";

// The temporary window's class: every message goes to the default procedure, which carries out
// the system commands.
bool RegisterTemporaryWindowClass() {
  // Registration runs once and its result is kept, so a failure is not tried again.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{sizeof windowClass};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kTemporaryWindowClass;
    // A class that already exists under this name counts as success.
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

// The target of one command; a temporary window goes again with this object, also when sending
// raised.
class TCommandTarget {
public:
  explicit TCommandTarget(HWND target) : FHandle(target) {
    // FTemporary is set only for a window made here and stays null for the caller's, so the
    // destructor never destroys a window it was given.
    if (!FHandle) FHandle = FTemporary = CreateTemporaryWindow();
  }
  ~TCommandTarget() { DestroyTemporaryWindow(FTemporary); }
  TCommandTarget(const TCommandTarget&) = delete;
  TCommandTarget& operator=(const TCommandTarget&) = delete;
  HWND Handle() const { return FHandle; }

private:
  HWND FHandle = nullptr;
  HWND FTemporary = nullptr;
};

}  // namespace

HWND CreateTemporaryWindow() {
  if (!RegisterTemporaryWindowClass()) return nullptr;
  return CreateWindowExW(0, kTemporaryWindowClass, L"", 0, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

void DestroyTemporaryWindow(HWND& window) {
  if (window) DestroyWindow(window);
  // Clearing the caller's handle makes a second call do nothing.
  window = nullptr;
}

bool SendDisplayCommand(HWND target, WPARAM command, LPARAM parameter) {
  TCommandTarget window(target);
  if (!window.Handle()) return false;
  // SendMessageW returns only after the message was handled, so the temporary window lives long
  // enough; a posted message could lose its target.
  return SendMessageW(window.Handle(), WM_SYSCOMMAND, command, parameter) == 0;
}

bool SetMonitorPower(bool turnOn, HWND target) {
  TMonitorPowerCall call = MonitorPowerCall(GetWindowsVersion(), turnOn);
  // Comes before the power command, and moves by zero so the pointer stays where it is.
  if (call.WakeMouseMove) mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
  return SendDisplayCommand(target, SC_MONITORPOWER, call.PowerState);
}

bool StartScreenSaver(HWND target) { return SendDisplayCommand(target, SC_SCREENSAVE, 0); }

bool RunScreenSaverFile(const std::string& fileName) { return RunExecutable(fileName, "", {"/S"}, false) == 0; }

std::string GetSystemFolder() {
  wchar_t folder[MAX_PATH];
  UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // When the buffer is too small the result is the size needed, so a length of MAX_PATH or more
  // means there is no usable path.
  if (length == 0 || length >= MAX_PATH) return {};
  return Narrow(std::wstring_view(folder, length));
}

void ListScreenSavers(std::vector<std::string>& list) {
  std::string folder = GetSystemFolder();
  if (folder.empty()) return;
  if (folder.back() != '\\') folder += '\\';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Widen(folder + "*.scr").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do { list.push_back(folder + Narrow(found.cFileName)); } while (FindNextFileW(search, &found));
  FindClose(search);
}

// The :: selects the free function; the plain name would find this class's own method.
bool TWin32DisplayPower::SetMonitorPower(bool turnOn) { return ::SetMonitorPower(turnOn, Target()); }

bool TWin32DisplayPower::StartScreenSaver() { return ::StartScreenSaver(Target()); }

bool TWin32DisplayPower::RunScreenSaverFile(const std::string& fileName) { return ::RunScreenSaverFile(fileName); }
