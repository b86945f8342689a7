/*
 * Finds top-level windows by title or mask and closes them or ends their process. The close, quit
 * and kill routines all go through FindWindowByTitle and act on the single window it returns, or
 * report false when it returns 0. A mask walks the visible windows and reads each title under a
 * time limit, while a plain title goes straight to the system. Strings are converted to and from
 * UTF-16 at the API calls.
 */
#include "services/uWindowTools.h"

#include <exception>

#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"

namespace {

// WM_GETTEXT is given this many UTF-16 units, the terminating zero included.
constexpr size_t kTitleBufferUnits = 256;

HWND ToWindow(TWindowHandle handle) { return reinterpret_cast<HWND>(handle); }

struct TEnumeration {
  TWindowList* List;
  std::exception_ptr Failure;
};

BOOL CALLBACK AddVisibleWindow(HWND window, LPARAM data) {
  auto& enumeration = *reinterpret_cast<TEnumeration*>(data);
  // Nothing may leave the callback; a failure ends the walk and is raised after it.
  try {
    // TRUE here skips the window and goes on with the walk; FALSE would end it.
    if (!IsWindowVisible(window) || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0) return TRUE;
    auto handle = reinterpret_cast<TWindowHandle>(window);
    std::string title = GetWindowTitle(handle, kWindowTitleTimeoutMs);
    // Trim only decides whether the title is blank; the list gets the title untrimmed.
    if (!Trim(title).empty()) enumeration.List->push_back({std::move(title), handle});
    return TRUE;
  } catch (...) {
    enumeration.Failure = std::current_exception();
    return FALSE;
  }
}

// Posts Message to the window that Title finds; true when it was queued.
bool PostToWindowByTitle(const std::string& title, UINT message) {
  HWND window = ToWindow(FindWindowByTitle(title));
  return window && PostMessageW(window, message, 0, 0);
}

}  // namespace

std::string GetWindowTitle(TWindowHandle window, uint32_t timeoutMs) {
  wchar_t buffer[kTitleBufferUnits] = {};
  DWORD_PTR copied = 0;
  // A zero return covers a timeout as well as a failure. Both give an empty title, so the listing
  // leaves out a window that does not answer.
  if (!SendMessageTimeoutW(ToWindow(window), WM_GETTEXT, kTitleBufferUnits, reinterpret_cast<LPARAM>(buffer),
                           SMTO_NORMAL, timeoutMs, &copied))
    return "";
  buffer[kTitleBufferUnits - 1] = L'\0';  // whatever the window wrote
  return Narrow(buffer);
}

void ListVisibleWindows(TWindowList& list) {
  list.clear();
  TEnumeration enumeration{&list, nullptr};
  EnumWindows(AddVisibleWindow, reinterpret_cast<LPARAM>(&enumeration));
  if (enumeration.Failure) std::rethrow_exception(enumeration.Failure);
}

// A blank title finds nothing, which keeps the close and kill routines away from some untitled
// window. A mask sees only what ListVisibleWindows lists; a plain title is compared whole by
// FindWindowW, without regard to case, and can also hit a hidden window.
TWindowHandle FindWindowByTitle(const std::string& title) {
  if (Trim(title).empty()) return 0;
  if (IsWindowTitleMask(title)) {
    TWindowList list;
    ListVisibleWindows(list);
    return FirstMatchingWindow(list, title);
  }
  return reinterpret_cast<TWindowHandle>(FindWindowW(nullptr, Widen(title).c_str()));
}

bool WindowExistsByTitle(const std::string& title) { return FindWindowByTitle(title) != 0; }

// True means only that the message was queued: the window may still ask its user or refuse.
bool CloseWindowByTitle(const std::string& title) { return PostToWindowByTitle(title, WM_CLOSE); }

bool QuitWindowByTitle(const std::string& title) { return PostToWindowByTitle(title, WM_QUIT); }

// Goes from the window to the process that owns it, so the other windows of that process are
// affected too.
bool KillWindowByTitle(const std::string& title) {
  HWND window = ToWindow(FindWindowByTitle(title));
  if (!window) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return KillProcessById(processId);
}
