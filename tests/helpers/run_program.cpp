// A program for the package test: starts a program, waits up to a minute for its main window (a
// visible window of its process with a menu bar), prints that window's title in UTF-8, closes it
// and waits for the program to end; given a file, it first waits up to a minute for that file to
// exist, so that a test can use the running program meanwhile.
//   run_program PROGRAM [UNTIL_FILE]
// Exits with the program's exit code; 100 when it did not start, 101 when no main window
// appeared (the program is ended), 102 when it did not end within 30 seconds of being closed.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "MainWindowOf.h"

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments || count < 2 || count > 3) {
    std::fprintf(stderr, "usage: run_program PROGRAM [UNTIL_FILE]\n");
    return 100;
  }
  std::wstring command = L"\"" + std::wstring(arguments[1]) + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "cannot start the program (%lu)\n", GetLastError());
    return 100;
  }
  CloseHandle(process.hThread);
  HWND window = nullptr;
  for (int i = 0; i < 600 && !window; ++i) {
    if (WaitForSingleObject(process.hProcess, 100) != WAIT_TIMEOUT) break;
    window = MainWindowOf(process.dwProcessId);
  }
  if (!window) {
    std::fprintf(stderr, "no main window appeared\n");
    TerminateProcess(process.hProcess, 101);
    CloseHandle(process.hProcess);
    return 101;
  }
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  char utf8[1024] = {};
  WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("main window: %s\n", utf8);
  std::fflush(stdout);
  for (int i = 0; count == 3 && i < 600 && GetFileAttributesW(arguments[2]) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(100);
  PostMessageW(window, WM_CLOSE, 0, 0);
  DWORD code = 102;
  if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0) GetExitCodeProcess(process.hProcess, &code);
  else TerminateProcess(process.hProcess, 102);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}
