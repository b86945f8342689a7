// Chores on the controls that several windows share: selecting and moving list-view rows, the
// status-bar panel under a point, a window's font size in points, access keys of captions.
#pragma once
#include <vector>

class TListView;
class TStatusBar;
class TWnd;

// Within one update of the list: the row becomes the only selected and the focused one and, with
// MakeVisible, is scrolled fully into view. A row outside the list only clears the selection.
void SelectListViewItemObject(TListView& listView, int item, bool makeVisible);
// As SelectListViewItemObject; nothing at all for an index outside the list.
void SelectListViewItem(TListView& listView, int index, bool makeVisible);
// Moves a row with its texts and its selected and focused states; false, changing nothing, when
// the indexes are equal or either is outside the list.
bool MoveListViewItem(TListView& listView, int fromIndex, int toIndex, bool makeVisible);
// The panel under a point of the bar's client area, or -1 outside the bar and its panels.
int StatusBarPanelAt(const TStatusBar& statusBar, int x, int y);
// The panel under the mouse cursor, or -1.
int StatusBarPanelAtCursor(const TStatusBar& statusBar);
// The size in points of the window's font, from its height in pixels at the window's DPI.
int GetFontPointSize(const TWnd& window);
// Each label, check box, radio button and button in the list, and below the windows in it, whose
// caption has no access key of its own gets the first letter or digit that none before it uses
// (ui/AccessKeys.h), so each can be reached from the keyboard in any language; one whose letters
// are all taken, and a label that shows "&" as it is, keeps its caption.
void GiveAccessKeys(const std::vector<TWnd*>& windows);
