/*
 * Keeps one tooltip window per top-level window and registers controls with it as tools. The
 * tooltip's handle is stored as a property of the top-level window, so setting and reading a hint
 * find the same one without a table here. A subclass procedure drops that property when the window
 * is destroyed.
 */
#include "ui/Hints.win32.h"

#include "lib/Utf8.h"
#include "ui/FormTexts.h"
#include "ui/Tooltips.win32.h"
#include "ui/Wnd.win32.h"

namespace {

constexpr const wchar_t* kTooltipProperty = L"Zentrio.Hints";

// The window lets go of its tooltip's property as it goes (the tooltip, which it owns, goes with it).
LRESULT CALLBACK ForgetTooltipProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
  if (msg == WM_NCDESTROY) {
    RemovePropW(window, kTooltipProperty);
    RemoveWindowSubclass(window, ForgetTooltipProc, id);
  }
  // The message still goes on after the removal, so the window's remaining procedures finish their
  // own teardown.
  return DefSubclassProc(window, msg, wParam, lParam);
}

// The tooltip of the top-level window, made at its first hint.
HWND TooltipOf(HWND root, bool create) {
  HWND tooltip = static_cast<HWND>(GetPropW(root, kTooltipProperty));
  // Reading a hint passes false, so a mere query leaves no tooltip behind.
  if (tooltip || !create) return tooltip;
  tooltip = CreateTooltip(root);
  SetPropW(root, kTooltipProperty, tooltip);
  SetWindowSubclass(root, ForgetTooltipProc, 1, 0);
  return tooltip;
}

}  // namespace

void SetHint(TWnd& control, const std::string& designed) {
  TWnd* root = control.NameRoot();
  std::wstring text = Widen(ComponentText(root ? root->Name() : "", control.Name(), "Hint", designed));
  HWND tooltip = TooltipOf(GetAncestor(control.Handle(), GA_ROOT), true);
  TOOLINFOW tool = ControlTool(control.Handle());
  tool.lpszText = text.data();
  // Removing the control's earlier tool first makes a second call replace the hint instead of
  // registering the control twice.
  SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::string GetHint(const TWnd& control) {
  HWND tooltip = TooltipOf(GetAncestor(control.Handle(), GA_ROOT), false);
  if (!tooltip) return "";
  wchar_t text[512] = {};
  TOOLINFOW tool = ControlTool(control.Handle());
  tool.lpszText = text;
  if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return "";
  SendMessageW(tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
  return Narrow(text);
}
