/*
 * Stateless operations on list views, status bars and fonts. The list-view functions bracket their
 * changes with BeginUpdate and EndUpdate, and SelectListViewItem is the range-checked way into
 * SelectListViewItemObject. The status-bar lookup adds up panel widths from the left, and its
 * cursor variant converts the screen position to client coordinates first.
 */
#include "ui/ControlHelpers.win32.h"

#include "ui/ComCtrls.win32.h"
#include "ui/ListViews.win32.h"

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
