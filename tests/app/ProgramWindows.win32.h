// The windows of a running program read and driven from another process, as a user sees and
// drives them: its dialogs, list rows, status text, tool buttons and tab pages, and input through
// its own message path (posted keys and clicks, the menu bar's access keys, real key chords).
// Control messages that hand over a pointer get memory inside the program's process.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ProgramRun.win32.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include <commctrl.h>

// Memory in the process of a window, for the control messages whose parameter points at a
// structure or a buffer.
class TRemoteMemory {
public:
  TRemoteMemory(HWND window, size_t size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    FProcess = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (FProcess) FAddress = static_cast<char*>(VirtualAllocEx(FProcess, nullptr, size, MEM_COMMIT, PAGE_READWRITE));
  }
  ~TRemoteMemory() {
    if (FAddress) VirtualFreeEx(FProcess, FAddress, 0, MEM_RELEASE);
    if (FProcess) CloseHandle(FProcess);
  }
  TRemoteMemory(const TRemoteMemory&) = delete;
  TRemoteMemory& operator=(const TRemoteMemory&) = delete;

  bool Valid() const { return FAddress != nullptr; }
  char* At(size_t offset) const { return FAddress + offset; }
  LPARAM Param(size_t offset = 0) const { return reinterpret_cast<LPARAM>(At(offset)); }
  void Write(size_t offset, const void* data, size_t size) const {
    WriteProcessMemory(FProcess, At(offset), data, size, nullptr);
  }
  void Read(size_t offset, void* data, size_t size) const {
    ReadProcessMemory(FProcess, At(offset), data, size, nullptr);
  }

private:
  HANDLE FProcess = nullptr;
  char* FAddress = nullptr;
};

inline LRESULT SendWithin(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, msg, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
  return static_cast<LRESULT>(result);
}

inline std::string TextOf(HWND window) {
  wchar_t text[1024] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, nullptr);
  return Narrow(text);
}

inline std::string ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return Narrow(name);
}

struct TWindowSearch {
  DWORD ProcessId = 0;  // top-level windows: of this process
  bool ShownOnly = true;
  std::string ClassName;  // children: of this class
  std::vector<HWND> Found;
};

inline BOOL CALLBACK AddChildOfClass(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TWindowSearch*>(data);
  if (ClassOf(window) == search->ClassName) search->Found.push_back(window);
  return TRUE;
}

inline BOOL CALLBACK AddTopLevelOfProcess(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TWindowSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == search->ProcessId && (!search->ShownOnly || IsWindowVisible(window))) search->Found.push_back(window);
  return TRUE;
}

// The child windows of a class, in the order of their creation.
inline std::vector<HWND> ChildrenOfClass(HWND parent, const std::string& className) {
  TWindowSearch search{.ClassName = className};
  EnumChildWindows(parent, AddChildOfClass, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// The top-level windows of a process, shown ones only when asked.
inline std::vector<HWND> TopLevelsOf(DWORD processId, bool shownOnly = true) {
  TWindowSearch search{.ProcessId = processId, .ShownOnly = shownOnly};
  EnumWindows(AddTopLevelOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// Checks Condition every 50 ms until it holds or the time has passed; whether it held.
inline bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 20000) {
  for (ULONGLONG end = GetTickCount64() + timeoutMs;;) {
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(50);
  }
}

// A shown top-level window of the process whose caption is Caption, or nullptr after the wait.
inline HWND WaitForCaption(DWORD processId, const std::string& caption, DWORD timeoutMs = 20000) {
  HWND found = nullptr;
  WaitFor(
      [&] {
        for (HWND window : TopLevelsOf(processId))
          if (TextOf(window) == caption) found = window;
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

// The open menu of the process (the window Windows shows a popup menu in), or nullptr.
inline HWND OpenMenuOf(DWORD processId) {
  for (HWND window : TopLevelsOf(processId))
    if (ClassOf(window) == "#32768") return window;
  return nullptr;
}

inline void PostKeyTo(HWND window, WORD key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// Real keyboard input, as from the keyboard: the keys pressed in order and released in reverse
// (Ctrl, Shift and then the key, for a shortcut). It goes to the foreground window.
inline void PressChord(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *key;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Chooses items of a menu that the process has open (or is opening) by their access keys, one
// key per level; a key of 0 moves up to the last item of the level (wrapping round) and chooses it.
inline bool ChooseInOpenMenu(DWORD processId, HWND owner, const std::string& keys) {
  if (!WaitFor([&] { return OpenMenuOf(processId) != nullptr; }, 5000)) return false;
  for (char key : keys) {
    if (key) {
      PostMessageW(owner, WM_CHAR, static_cast<WPARAM>(key), 1);
    } else {
      PostKeyTo(owner, VK_UP);
      PostKeyTo(owner, VK_RETURN);
    }
    Sleep(200);
  }
  return true;
}

// A menu bar command as the keyboard gives it: Alt and the menu's access key open the menu (as
// WM_SYSCOMMAND SC_KEYMENU), then the items' access keys choose the command.
inline bool ChooseFromMenuBar(DWORD processId, HWND window, char menuKey, const std::string& itemKeys) {
  PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(menuKey));
  // Under Wine the first menu opened after the start may show only as the bar's selection: Enter
  // opens it then.
  if (!WaitFor([&] { return OpenMenuOf(processId) != nullptr; }, 3000)) PostKeyTo(window, VK_RETURN);
  return ChooseInOpenMenu(processId, window, itemKeys);
}

// A click on a tool bar's button (by index) as the mouse gives it.
inline bool ClickToolButton(HWND bar, int index) {
  TRemoteMemory memory(bar, sizeof(RECT));
  if (!memory.Valid() || !SendWithin(bar, TB_GETITEMRECT, index, memory.Param())) return false;
  RECT rect{};
  memory.Read(0, &rect, sizeof rect);
  LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  PostMessageW(bar, WM_MOUSEMOVE, 0, at);
  PostMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(bar, WM_LBUTTONUP, 0, at);
  return true;
}

inline int ListRowCount(HWND list) { return static_cast<int>(SendWithin(list, LVM_GETITEMCOUNT, 0, 0)); }

inline std::string ListCellText(HWND list, int row, int column) {
  constexpr size_t kChars = 512;
  TRemoteMemory memory(list, sizeof(LVITEMW) + kChars * sizeof(wchar_t));
  if (!memory.Valid()) return "<no memory>";
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(memory.At(sizeof item));
  item.cchTextMax = kChars;
  memory.Write(0, &item, sizeof item);
  SendWithin(list, LVM_GETITEMTEXTW, row, memory.Param());
  wchar_t text[kChars] = {};
  memory.Read(sizeof item, text, sizeof text - sizeof(wchar_t));
  return Narrow(text);
}

// The first column of every row, joined by "/".
inline std::string ListNames(HWND list) {
  std::string names;
  for (int row = 0; row < ListRowCount(list); ++row) names += (row ? "/" : "") + ListCellText(list, row, 0);
  return names;
}

// Selects and focuses one row, as a click on it would.
inline void SelectListRow(HWND list, int row) {
  TRemoteMemory memory(list, sizeof(LVITEMW));
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  memory.Write(0, &item, sizeof item);
  SendWithin(list, LVM_SETITEMSTATE, row, memory.Param());
}

inline int SelectedListRow(HWND list) {
  return static_cast<int>(SendWithin(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

inline std::string StatusText(HWND window, int panel) {
  std::vector<HWND> bars = ChildrenOfClass(window, Narrow(STATUSCLASSNAMEW));
  if (bars.empty()) return "<no status bar>";
  constexpr size_t kChars = 1024;
  TRemoteMemory memory(bars[0], kChars * sizeof(wchar_t));
  if (LOWORD(SendWithin(bars[0], SB_GETTEXTLENGTHW, panel, 0)) >= kChars) return "<too long>";
  SendWithin(bars[0], SB_GETTEXTW, panel, memory.Param());
  wchar_t text[kChars] = {};
  memory.Read(0, text, sizeof text - sizeof(wchar_t));
  return Narrow(text);
}

// The index of the page a dialog's page control shows, or -1.
inline int ShownPage(HWND dialog) {
  std::vector<HWND> tabs = ChildrenOfClass(dialog, Narrow(WC_TABCONTROLW));
  return tabs.empty() ? -1 : static_cast<int>(SendWithin(tabs[0], TCM_GETCURSEL, 0, 0));
}

inline std::string ClipboardText() {
  std::string text;
  for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(50);
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Narrow(chars);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

inline void ClearClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

// What the process shows, for a failure's message: each shown top-level window's caption and
// the texts inside it.
inline std::string ShownWindowsOf(DWORD processId) {
  std::string shown;
  for (HWND window : TopLevelsOf(processId)) {
    std::string texts;
    EnumChildWindows(window, AddChildText, reinterpret_cast<LPARAM>(&texts));
    shown += "[" + TextOf(window) + "] " + texts.substr(0, 300) + "\n";
  }
  return shown;
}
