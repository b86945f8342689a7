// The main window of a process as a user sees it: a visible top-level window of the process with
// a menu bar (a message box of the program has the same title, but no menu). Shared by the
// program tests and the run_program helper.
#pragma once
#include <windows.h>

namespace main_window_search {

struct TSearch {
  DWORD ProcessId;
  HWND Found = nullptr;
};

inline BOOL CALLBACK Visit(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->ProcessId && IsWindowVisible(window) && GetMenu(window)) {
    search->Found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace main_window_search

// The process's main window now, or 0.
inline HWND MainWindowOf(DWORD processId) {
  main_window_search::TSearch search{processId};
  EnumWindows(main_window_search::Visit, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}
