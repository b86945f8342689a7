#include "ui/ControlHelpers.win32.h"

#include <string>

#include "ui/AccessKeys.h"
#include "ui/ComCtrls.win32.h"
#include "ui/ListViews.win32.h"
#include "ui/StdCtrls.win32.h"

namespace {

bool TakesAccessKey(TWnd& window) {
  if (dynamic_cast<TLabel*>(&window)) return !(GetWindowLongW(window.Handle(), GWL_STYLE) & SS_NOPREFIX);
  return dynamic_cast<TButton*>(&window) || dynamic_cast<TCheckBox*>(&window) || dynamic_cast<TRadioButton*>(&window);
}

// The captioned controls among the windows and below them, in their order.
void CollectCaptioned(TWnd& window, std::vector<TWnd*>& captioned) {
  if (TakesAccessKey(window)) captioned.push_back(&window);
  for (TWnd* child : window.Children()) CollectCaptioned(*child, captioned);
}

}  // namespace

void GiveAccessKeys(const std::vector<TWnd*>& windows) {
  std::vector<TWnd*> captioned;
  for (TWnd* window : windows) CollectCaptioned(*window, captioned);
  std::string used;
  for (TWnd* control : captioned)
    if (char key = AccessKeyOf(control->Text())) used += key;
  for (TWnd* control : captioned) {
    if (AccessKeyOf(control->Text())) continue;
    std::string caption = WithAccessKey(control->Text(), used);
    // A caption whose letters are all taken stays as it is: a key shared would reach only one.
    if (char key = AccessKeyOf(caption); key && used.find(key) == std::string::npos) {
      used += key;
      control->SetText(caption);
    }
  }
}

void SelectListViewItemObject(TListView& listView, int item, bool makeVisible) {
  listView.BeginUpdate();
  listView.SetSelected(item);
  if (makeVisible) listView.MakeVisible(item);
  listView.EndUpdate();
}

void SelectListViewItem(TListView& listView, int index, bool makeVisible) {
  if (index >= 0 && index < listView.ItemCount()) SelectListViewItemObject(listView, index, makeVisible);
}

bool MoveListViewItem(TListView& listView, int fromIndex, int toIndex, bool makeVisible) {
  listView.BeginUpdate();
  bool moved = listView.MoveItem(fromIndex, toIndex);
  if (moved && makeVisible) listView.MakeVisible(toIndex);
  listView.EndUpdate();
  return moved;
}

int StatusBarPanelAt(const TStatusBar& statusBar, int x, int y) {
  TSize client = statusBar.ClientSize();
  if (x < 0 || y < 0 || x >= client.Width || y >= client.Height) return -1;
  int right = 0;
  for (int i = 0; i < statusBar.PanelCount(); ++i) {
    right += statusBar.PanelWidth(i);
    // The first right edge beyond x wins: with widths 100 and 50, x = 99 gives 0, x = 100 gives 1.
    if (right > x) return i;
  }
  return -1;
}

int StatusBarPanelAtCursor(const TStatusBar& statusBar) {
  POINT cursor{};
  if (!GetCursorPos(&cursor) || !ScreenToClient(statusBar.Handle(), &cursor)) return -1;
  return StatusBarPanelAt(statusBar, cursor.x, cursor.y);
}

int GetFontPointSize(const TWnd& window) {
  LOGFONTW font{};
  if (!GetObjectW(window.Font(), sizeof font, &font)) return 0;
  // A height of -16 at 96 DPI gives 16 * 72 / 96 = 12 points.
  return MulDiv(-font.lfHeight, 72, window.Dpi());
}
