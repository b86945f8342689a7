#include "services/uMiscUtils.h"

#include <cstring>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uWinVersion.h"

namespace {

int GBusyCount = 0;

// Closes the clipboard and frees the window that owned it while it was open.
class TOpenClipboard {
public:
  TOpenClipboard() {
    // A clipboard opened without a window cannot take data after EmptyClipboard.
    FOwner =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    FOpen = FOwner && OpenClipboard(FOwner);
  }
  ~TOpenClipboard() {
    if (FOpen) CloseClipboard();
    if (FOwner) DestroyWindow(FOwner);
  }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
  bool IsOpen() const { return FOpen; }

private:
  HWND FOwner = nullptr;
  bool FOpen = false;
};

}  // namespace

int BusyCount() { return GBusyCount; }

void BeginBusyCursor() {
  ++GBusyCount;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void EndBusyCursor() {
  if (GBusyCount <= 0) return;
  // Only the outermost call restores the arrow: after two begins, the first end leaves the count
  // at 1 and the hourglass showing.
  if (--GBusyCount == 0) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

void CopyTextToClipboard(std::string_view text) {
  TOpenClipboard clipboard;
  if (!clipboard.IsOpen()) throw Exception("Cannot open the clipboard");
  std::wstring wide = Widen(text);
  // The extra character is the terminating null that CF_UNICODETEXT requires: "abc" takes 8 bytes.
  size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  // Memory handed to the clipboard must be allocated as movable.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  void* target = memory ? GlobalLock(memory) : nullptr;
  if (!target) {
    if (memory) GlobalFree(memory);
    throw Exception("Not enough memory for the clipboard");
  }
  std::memcpy(target, wide.c_str(), bytes);
  GlobalUnlock(memory);
  // EmptyClipboard makes the window that opened the clipboard its owner, so it comes first. Once
  // SetClipboardData succeeds the system owns the memory, and it must not be freed here.
  if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory)) {
    GlobalFree(memory);  // still ours: the clipboard did not take it
    throw Exception("Cannot put the text on the clipboard");
  }
}

std::string GetCurrentUserName() {
  wchar_t name[258];
  DWORD size = 258;
  if (!GetUserNameW(name, &size)) return "";
  return Narrow(name);
}

// Whole seconds, rounded down: 1999 milliseconds give 1.
int64_t GetSecondsSinceBoot() { return static_cast<int64_t>(GetTickCount64() / 1000); }

// Vista is version 6.0, while Windows XP is 5.1.
bool IsWindowsVistaOrLater() { return GetWindowsVersionNumbers().Major > 5; }
