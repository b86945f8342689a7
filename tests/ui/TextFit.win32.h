// Whether a window shows its texts whole: each label, check box, radio button, button and
// captioned panel below it gets the room its caption needs in its own font, as the control itself
// measures it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include <commctrl.h>
#include "ui/StdCtrls.win32.h"

// The room the control's caption needs, or {0, 0} for a control that shows no text of its own.
inline SIZE NeededForText(HWND control) {
  int length = GetWindowTextLengthW(control);
  if (length == 0) return {};
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(control, text.data(), length + 1));
  wchar_t className[32] = {};
  GetClassNameW(control, className, 32);
  LONG style = GetWindowLongW(control, GWL_STYLE);
  RECT client;
  GetClientRect(control, &client);
  if (lstrcmpiW(className, WC_BUTTONW) == 0) {
    LONG type = style & BS_TYPEMASK;
    if (type == BS_OWNERDRAW) return {};
    if (type != BS_GROUPBOX) {
      // The control's own measure: its glyph, its margins and its caption in its font.
      SIZE ideal{};
      if (SendMessageW(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal))) return ideal;
    }
  }
  // A panel draws its caption itself, on one line in its middle, with no access key.
  auto* panel = dynamic_cast<TPanel*>(TWnd::FromHandle(control));
  bool button = lstrcmpiW(className, WC_BUTTONW) == 0;
  if (!button && !panel && lstrcmpiW(className, WC_STATICW) != 0) return {};
  LONG kind = style & SS_TYPEMASK;
  if (!button && !panel && kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_LEFTNOWORDWRAP)
    return {};
  bool oneLine = button || panel || kind == SS_LEFTNOWORDWRAP || (style & (SS_CENTERIMAGE | SS_ELLIPSISMASK));
  HDC dc = GetDC(control);
  HGDIOBJ old =
      SelectObject(dc, panel ? panel->Font() : reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT needed{0, 0, oneLine ? 0 : client.right, 0};
  UINT format = DT_CALCRECT | (oneLine ? DT_SINGLELINE : DT_WORDBREAK | DT_EDITCONTROL);
  // A label that ends in an ellipsis when it is too narrow is ellipsised with the "&" of its
  // access key counted (so Wine does): its whole caption needs that room.
  if (panel || (!button && (style & (SS_NOPREFIX | SS_ELLIPSISMASK)))) format |= DT_NOPREFIX;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  // A group box's caption sits in its frame, clear of both corners.
  if (button) needed.right += 2 * GetSystemMetrics(SM_CXEDGE) + 8;
  return {needed.right, needed.bottom};
}

inline BOOL CALLBACK CollectVisibleChild(HWND child, LPARAM data) {
  if (IsWindowVisible(child)) reinterpret_cast<std::vector<HWND>*>(data)->push_back(child);
  return TRUE;
}

// Every visible text control below the window shows its whole caption.
inline void ExpectTextsFit(HWND window, const std::string& where) {
  std::vector<HWND> children;
  EnumChildWindows(window, CollectVisibleChild, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    SIZE needed = NeededForText(child);
    RECT client;
    GetClientRect(child, &client);
    if (needed.cx <= client.right && needed.cy <= client.bottom) continue;
    wchar_t text[256] = {};
    GetWindowTextW(child, text, 256);
    TWnd* control = TWnd::FromHandle(child);
    ADD_FAILURE() << (control ? control->Name() : "?") << " \"" << Narrow(text) << "\" needs " << needed.cx << "x"
                  << needed.cy << " but has " << client.right << "x" << client.bottom << ", " << where;
  }
}
