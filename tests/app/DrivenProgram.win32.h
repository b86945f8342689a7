// The real program started from a copy and driven as a user drives it, with the windows a user
// acts on: the main window, its two lists and its four tool bars, the tray icon and the menus.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/ProgramRun.win32.h"
#include "app/ProgramWindows.win32.h"
#include "lib/WinApi.win32.h"

// The tray icon's callback message (ui/Wnd.win32.h).
constexpr UINT kTrayIconMessage = WM_APP + 0x3000;

// The program under test with the windows a user acts on.
class TDrivenProgram {
public:
  TDrivenProgram(const std::string& settings, const std::string& defaultPreset) : Copy(settings, defaultPreset) {}

  void Start() {
    Launch();
    FindMainWindow();
  }
  // The program started, its window not looked for (a prompt may come first).
  void Launch() { Program.emplace(Copy.Exe, std::vector<std::string>{}); }
  void FindMainWindow() {
    Main = WaitForMainWindow(Program->Id());
    ASSERT_NE(Main, nullptr);
    std::vector<HWND> lists = ChildrenOfClass(Main, "SysListView32");
    std::vector<HWND> bars = ChildrenOfClass(Main, "ToolbarWindow32");
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(bars.size(), 4u);
    Events = lists[0], Actions = lists[1];
    EventsBar = bars[0], LogicBar = bars[1], MainBar = bars[2], ActionsBar = bars[3];
  }
  DWORD Id() const { return Program->Id(); }

  // The main window in front, so that real key presses reach it.
  void ToFront() const {
    SetForegroundWindow(Main);
    WaitFor([&] { return GetForegroundWindow() == Main; }, 5000);
  }
  void Keys(const std::vector<WORD>& keys) const {
    ToFront();
    PressChord(keys);
  }
  // A click on a row of a list: it selects the row and gives the list the focus.
  void ClickRow(HWND list, int row) const {
    TRemoteMemory memory(list, sizeof(RECT));
    RECT rect{LVIR_LABEL};
    memory.Write(0, &rect, sizeof rect);
    SendWithin(list, LVM_GETITEMRECT, row, memory.Param());
    memory.Read(0, &rect, sizeof rect);
    LPARAM at = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    WaitFor([&] { return SelectedListRow(list) == row; }, 5000);
  }
  // The list's context menu, as the menu key opens it, and its items chosen by their keys.
  void ListMenu(HWND list, const std::string& keys) const {
    PostMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(-1, -1));
    EXPECT_TRUE(ChooseInOpenMenu(Id(), Main, keys)) << "no context menu";
  }
  // The tray icon's notifications as the shell posts them to the icon's window.
  void TrayNotify(UINT mouseMessage) const {
    for (HWND window : TopLevelsOf(Id(), false))
      if (ClassOf(window) == "ZentrioHiddenWindow") PostMessageW(window, kTrayIconMessage, 1, mouseMessage);
  }
  void TrayMenu(const std::string& keys) const {
    TrayNotify(WM_RBUTTONUP);
    EXPECT_TRUE(ChooseInOpenMenu(Id(), Main, keys)) << "no tray menu";
  }
  void Menu(char menuKey, const std::string& itemKeys) const {
    EXPECT_TRUE(ChooseFromMenuBar(Id(), Main, menuKey, itemKeys)) << "no menu " << menuKey;
  }
  void ClickStatusPanel(int panel) const {
    HWND bar = ChildrenOfClass(Main, Narrow(STATUSCLASSNAMEW))[0];
    TRemoteMemory memory(bar, sizeof(RECT));
    SendWithin(bar, SB_GETRECT, panel, memory.Param());
    RECT rect{};
    memory.Read(0, &rect, sizeof rect);
    POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    POINT screen = at;
    ClientToScreen(bar, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }

  // The rows of a list: each row's name and details joined by ": ", rows by "/".
  std::string Rows(HWND list) const {
    std::string rows;
    for (int row = 0; row < ListRowCount(list); ++row)
      rows += (row ? "/" : "") + ListCellText(list, row, 0) + ": " + ListCellText(list, row, 1);
    return rows;
  }

  ProgramCopy Copy;
  std::optional<ProgramRun> Program;
  HWND Main = nullptr, Events = nullptr, Actions = nullptr;
  HWND EventsBar = nullptr, LogicBar = nullptr, MainBar = nullptr, ActionsBar = nullptr;
};
