// A program for the tests that stands in for the media player: a hidden top-level window of the
// player's window class that answers the play-status query.
//   media_player [--hang] STATUS
// answers the query (WM_USER with LParam 104) with STATUS (1 playing, 3 paused, 0 stopped) until
// a posted WM_APP sets a new one from its WParam. --hang handles no message at all once the window
// exists, so a query never gets an answer (the program then runs until it is killed). WM_CLOSE
// ends the program with 0.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>

namespace {

constexpr LPARAM kPlayStatusQuery = 104;
LRESULT g_status = 0;

LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER && lParam == kPlayStatusQuery) return g_status;
  if (msg == WM_APP) {
    g_status = static_cast<LRESULT>(wParam);
    return 0;
  }
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, msg, wParam, lParam);
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return 100;
  bool hang = false;
  for (int i = 1; i < count; ++i) {
    if (wcscmp(arguments[i], L"--hang") == 0) hang = true;
    else g_status = static_cast<LRESULT>(wcstol(arguments[i], nullptr, 10));
  }
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"Winamp v1.x";
  if (!RegisterClassW(&windowClass)) return 101;
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Test player", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 102;
  if (hang) Sleep(INFINITE);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
