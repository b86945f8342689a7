// The top-level window of the window helpers (show_window, stubborn_window):
//   <helper> [--hidden] [--hang] [--] TITLE
// shows a window titled TITLE (UTF-16 from the command line) and handles its messages until it
// is destroyed or the thread is told to quit; then the program exits with 0. --hidden creates the
// window without showing it; --hang stops handling messages once the window is shown, so that
// the window never answers (the program then runs until it is killed).
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

namespace test_window {

// Whether WM_CLOSE reaches the default handling, which destroys the window.
inline bool g_closeDestroys = true;

inline LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CLOSE && !g_closeDestroys) return 0;
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, msg, wParam, lParam);
}

inline int Run(bool closeDestroys) {
  g_closeDestroys = closeDestroys;
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return 100;
  bool hidden = false, hang = false;
  int first = 1;
  for (; first < count; ++first) {
    if (wcscmp(arguments[first], L"--hidden") == 0) {
      hidden = true;
    } else if (wcscmp(arguments[first], L"--hang") == 0) {
      hang = true;
    } else {
      if (wcscmp(arguments[first], L"--") == 0) ++first;
      break;
    }
  }
  const wchar_t* title = first < count ? arguments[first] : L"";
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"ZentrioTestWindow";
  if (!RegisterClassW(&windowClass)) return 101;
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, 10, 10, 300, 120, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  if (!window) return 102;
  if (!hidden) ShowWindow(window, SW_SHOWNOACTIVATE);
  // Not one message is handled, so whoever asks the window anything waits in vain.
  if (hang) Sleep(INFINITE);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace test_window
