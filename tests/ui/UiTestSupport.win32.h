// Helpers of the widget tests: they drive real windows through window messages.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include <commctrl.h>
#include "ui/Application.win32.h"
#include "ui/Forms.win32.h"
#include "ui/TextFit.win32.h"

// Runs the action once the modal loop has settled (at its first idle pass), then shows the form
// modally and returns its result. A form that the action leaves open fails the test after 20 s
// instead of hanging it; a timer keeps the idle passes coming meanwhile. A form that closes before
// the action ran (one that has no window yet is never shown) fails the test too: its checks
// never ran.
inline int ShowModalAndThen(TForm& form, std::function<void()> action) {
  bool acted = false;
  ULONGLONG giveUp = 0;
  Application().OnIdle = [&form, &acted, &giveUp, action] {
    if (!IsWindowVisible(form.Handle())) return;
    if (acted) {
      if (GetTickCount64() < giveUp) return;
      Application().OnIdle = nullptr;
      ADD_FAILURE() << "the modal form was left open";
      form.SetModalResult(mrCancel);
      return;
    }
    acted = true;
    giveUp = GetTickCount64() + 20000;
    action();
  };
  UINT_PTR timer = SetTimer(nullptr, 0, 100, nullptr);
  int result = form.ShowModal();
  KillTimer(nullptr, timer);
  Application().OnIdle = nullptr;
  if (!acted) ADD_FAILURE() << "the modal form " << form.Name() << " closed before the test acted in it";
  return result;
}

// A key as the user would press it: posted to the focused window (or the given one), so it goes
// through the loop.
inline void PostKey(UINT key, HWND focus = GetFocus()) {
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

// A cell of a list view as the control shows it.
inline std::string ListText(HWND list, int row, int column) {
  wchar_t text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  return Narrow(text);
}

// A panel of a status bar as the control shows it.
inline std::string StatusBarText(HWND bar, int panel) {
  wchar_t text[256] = {};
  if (LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, panel, 0)) < 256)
    SendMessageW(bar, SB_GETTEXTW, panel, reinterpret_cast<LPARAM>(text));
  return Narrow(text);
}

inline std::string WindowText(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return Narrow(text);
}

struct TChildSearch {
  const wchar_t* ClassName;
  std::string Text;
  HWND Found = nullptr;
};

inline BOOL CALLBACK FindChildProc(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TChildSearch*>(data);
  wchar_t name[64];
  GetClassNameW(window, name, 64);
  if (lstrcmpiW(name, search->ClassName) == 0 && WindowText(window) == search->Text) {
    search->Found = window;
    return FALSE;
  }
  return TRUE;
}

// A child window of the given class whose text is the given one, anywhere below the parent.
inline HWND FindChild(HWND parent, const wchar_t* className, const std::string& text) {
  TChildSearch search{className, text};
  EnumChildWindows(parent, FindChildProc, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

inline RECT ClientRectIn(HWND window, HWND parent) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

inline bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The controls' rectangles in the form's client coordinates, each expected to lie inside the client
// area, clear of its edges, and apart from every control before it; every text of the form is
// shown whole.
inline std::vector<RECT> ExpectInsideAndApart(TForm& form, const std::vector<TWnd*>& controls) {
  RECT client;
  GetClientRect(form.Handle(), &client);
  std::vector<RECT> rects;
  for (TWnd* control : controls) {
    RECT rect = ClientRectIn(control->Handle(), form.Handle());
    EXPECT_GT(rect.left, 0) << control->Name();
    EXPECT_GT(rect.top, 0) << control->Name();
    EXPECT_LT(rect.right, client.right) << control->Name();
    EXPECT_LT(rect.bottom, client.bottom) << control->Name();
    for (size_t i = 0; i < rects.size(); ++i)
      EXPECT_FALSE(Overlap(rect, rects[i])) << control->Name() << " and " << controls[i]->Name();
    rects.push_back(rect);
  }
  ExpectTextsFit(form.Handle(), form.Name() + " at " + std::to_string(form.Dpi()) + " DPI");
  return rects;
}

// As when the window moves to a monitor of another DPI: WM_DPICHANGED with the size Windows
// suggests, the window's own scaled from its DPI to the new one.
inline void ChangeDpi(TForm& form, int dpi) {
  if (dpi == form.Dpi()) return;
  RECT window;
  GetWindowRect(form.Handle(), &window);
  RECT suggested{window.left, window.top, window.left + MulDiv(window.right - window.left, dpi, form.Dpi()),
                 window.top + MulDiv(window.bottom - window.top, dpi, form.Dpi())};
  SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}
