// Reading and setting the controls of frames and dialogs through their windows, by the names the
// widget layer gives them: a check box or radio button reads "1" or "0", an edit, memo or spin edit
// its text.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "ui/Wnd.win32.h"

using TControlValues = std::map<std::string, std::string>;

struct TNamedSearch {
  std::string Name;
  HWND Found = nullptr;
};

inline BOOL CALLBACK FindNamedProc(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TNamedSearch*>(data);
  TWnd* object = TWnd::FromHandle(window);
  wchar_t className[64];
  GetClassNameW(window, className, 64);
  // A spin edit is a container named like the edit inside it: the edit is what the user types in.
  if (object && object->Name() == search->Name && lstrcmpiW(className, L"ZentrioContainer") != 0) {
    search->Found = window;
    return FALSE;
  }
  return TRUE;
}

// The standard control of that name below the root, or nullptr.
inline HWND NamedControl(HWND root, const std::string& name) {
  TNamedSearch search{name};
  EnumChildWindows(root, FindNamedProc, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

inline bool IsButton(HWND control) {
  wchar_t className[64];
  GetClassNameW(control, className, 64);
  return lstrcmpiW(className, L"Button") == 0;
}

inline std::string ControlValue(HWND control) {
  if (IsButton(control)) return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
  int length = GetWindowTextLengthW(control);
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(control, text.data(), length + 1));
  return Narrow(text);
}

// As the user would: a click on a button whose state differs, a new text typed into an edit.
inline void SetControlValue(HWND control, const std::string& value) {
  if (IsButton(control)) {
    if (ControlValue(control) != value) SendMessageW(control, BM_CLICK, 0, 0);
    return;
  }
  SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widen(value).c_str()));
}

// The values of the named controls, read under the root; a missing control reads "<missing>".
inline TControlValues ReadControls(HWND root, const TControlValues& names) {
  TControlValues values;
  for (const auto& [name, unused] : names) {
    HWND control = NamedControl(root, name);
    values[name] = control ? ControlValue(control) : "<missing>";
  }
  return values;
}

inline void SetControls(HWND root, const TControlValues& values) {
  for (const auto& [name, value] : values) {
    if (HWND control = NamedControl(root, name)) SetControlValue(control, value);
    else ADD_FAILURE() << "No control " << name;
  }
}
