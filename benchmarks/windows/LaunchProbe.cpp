// Starts a program and reports how long it took until its first window was shown, then lets it run
// for the given seconds, reports the processor time it used meanwhile and its private memory (as
// Windows tells them) and closes it.
//   LaunchProbe SECONDS PROGRAM
// prints "shown_ms N" as soon as the window shows, "cpu_ms N" and "private_kb N" at the end.
#include <cstdio>
#include <cwchar>
#include <string>

#include "lib/WinApi.win32.h"
// After windows.h, which it needs.
#include <psapi.h>

namespace {

struct TSearch {
  DWORD ProcessId;
  HWND Found = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM data) {
  auto* search = static_cast<TSearch*>(reinterpret_cast<void*>(data));
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->ProcessId && IsWindowVisible(window) &&
      (GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
    search->Found = window;
    return FALSE;
  }
  return TRUE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

ULONGLONG ProcessorTime100ns(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  auto value = [](FILETIME time) { return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
  return value(kernel) + value(user);
}

SIZE_T PrivateBytes(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) return 0;
  // Wine leaves PrivateUsage at 0 and reports the process's private bytes as PagefileUsage, which
  // Windows also counts as the private commit.
  return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: LaunchProbe SECONDS PROGRAM\n");
    return 2;
  }
  int seconds = _wtoi(argv[1]);
  std::wstring command = L"\"" + std::wstring(argv[2]) + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  LARGE_INTEGER launched, shown;
  QueryPerformanceCounter(&launched);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "cannot start the program (%lu)\n", GetLastError());
    return 1;
  }
  TSearch search{process.dwProcessId};
  for (;;) {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (search.Found || WaitForSingleObject(process.hProcess, 1) != WAIT_TIMEOUT) break;
  }
  QueryPerformanceCounter(&shown);
  if (!search.Found) {
    std::fprintf(stderr, "the program ended without showing a window\n");
    return 1;
  }
  std::printf("shown_ms %.1f\n", 1000 * Seconds(launched, shown));
  std::fflush(stdout);
  ULONGLONG before = ProcessorTime100ns(process.hProcess);
  Sleep(static_cast<DWORD>(seconds) * 1000);
  std::printf("cpu_ms %.1f\n", (ProcessorTime100ns(process.hProcess) - before) / 10000.0);
  std::printf("private_kb %lu\n", static_cast<unsigned long>(PrivateBytes(process.hProcess) / 1024));
  std::fflush(stdout);
  PostMessageW(search.Found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
