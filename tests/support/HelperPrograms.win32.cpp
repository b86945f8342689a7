/*
 * Starts the window helpers for a test, waits until they are ready and ends them again, and builds
 * the paths they need from environment variables. Both path functions go through PathVariable,
 * which throws when a variable gives no usable path. Starting and ending rely on WaitUntil, so a
 * slow program delays a test by a bounded number of checks and then shows up in the return value.
 */
#include "support/HelperPrograms.h"

#include <algorithm>
#include <stdexcept>

#include "lib/SysUtils.h"

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"

namespace {

std::string PathVariable(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(name, path, MAX_PATH);
  // On success the count leaves out the terminating null; a count of MAX_PATH or more means the
  // path did not fit.
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error(Narrow(name) + " is not set");
  return Narrow(path);
}

}  // namespace

std::string HelperProgramPath(const std::string& name) {
  return PathVariable(L"ZENTRIO_TEST_HELPERS") + "\\" + name + ".exe";
}

std::string ProgramPath() { return PathVariable(L"ZENTRIO_PROGRAM"); }

std::string ShippedCatalog(const std::string& code) {
  std::string program = ProgramPath();
  // Keeps the last backslash: C:\app\zentrio.exe with "de" gives C:\app\Languages\zentrio.de.po.
  return program.substr(0, program.find_last_of('\\') + 1) + "Languages\\zentrio." + code + ".po";
}

bool WaitUntil(const std::function<bool()>& condition) {
  for (int i = 0; i < 400; ++i) {
    if (condition()) return true;
    Sleep(25);
  }
  // One last check, for a condition that came true during the final sleep.
  return condition();
}

std::string UniqueWindowTitle(const std::string& words) {
  return words + " " + IntToStr(static_cast<long long>(GetCurrentProcessId()));
}

uintptr_t StartWindowHelper(const std::string& helper, const std::string& title,
                            const std::vector<std::string>& options) {
  std::vector<std::string> parameters = options;
  parameters.push_back("--");
  parameters.push_back(title);
  RunExecutable(HelperProgramPath(helper), "", parameters, false);
  // The exact lookup sends the window nothing, so it also finds a window that does not answer.
  HWND window = nullptr;
  if (!WaitUntil([&] { return (window = FindWindowW(nullptr, Widen(title).c_str())) != nullptr; })) return 0;
  // The window exists before it shows and before its loop runs: searches by mask look only at
  // visible windows that answer.
  auto has = [&](const char* option) { return std::find(options.begin(), options.end(), option) != options.end(); };
  if (!has("--hidden")) WaitUntil([&] { return IsWindowVisible(window) != FALSE; });
  // A hanging window is not asked, since each attempt could block for a second.
  if (!has("--hang")) {
    WaitUntil([&] {
      DWORD_PTR result = 0;
      return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result) != 0;
    });
  }
  return reinterpret_cast<uintptr_t>(window);
}

uint32_t WindowProcessId(uintptr_t window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(reinterpret_cast<HWND>(window), &processId);
  return processId;
}

bool EndWindowHelpers() {
  bool gone = true;
  for (const char* name : {"show_window.exe", "stubborn_window.exe"}) {
    KillProcessesByName(name);
    // The wait stands left of && so that it runs even when the first helper did not go.
    gone = WaitUntil([&] { return !IsProcessRunning(name, 0); }) && gone;
  }
  return gone;
}
