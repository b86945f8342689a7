/*
 * Exercises the helpers for list views, status bars, fonts and the busy cursor on real windows.
 * SetUp gives each test a new form holding a list with the rows a, b and c. Most tests then run a
 * helper and read the result back from the control, through its wrapper or by window messages, and
 * the table-driven ones name the failing case in the message.
 */
#include "ui/ControlHelpers.win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/uMiscUtils.h"
#include "ui/Application.win32.h"
#include "ui/ComCtrls.win32.h"
#include "ui/Forms.win32.h"
#include "ui/ListViews.win32.h"
#include "ui/StdCtrls.win32.h"

namespace {

class ControlHelpers : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    Form.Create({.Name = "TForm_Chores", .Caption = "Chores", .ClientWidth = 400, .ClientHeight = 300});
    List.Create({.Parent = &Form, .Name = "LV_Rows", .Columns = {{"Name", 100}}});
    List.SetBounds({0, 0, 300, 200});
    // Index -1 appends. The fourth text ties an id to the name, although the list shows one
    // column, so that a move can be checked for texts beyond the first.
    for (const char* name : {"a", "b", "c"}) List.InsertItem(-1, {name, "", "", std::string("id-") + name});
  }

  // Joins the names so that the row order compares as one string, such as "bca".
  std::string Names() const {
    std::string names;
    for (int i = 0; i < List.ItemCount(); ++i) names += List.ItemText(i, 0);
    return names;
  }

  // Declared before the list, so the form is destroyed after its child.
  TForm Form;
  TListView List;
};

TEST_F(ControlHelpers, SelectingARowMakesItTheOnlySelectedAndFocusedOne) {
  // The two helpers differ for a row that does not exist: an index outside the list leaves row 2
  // selected, while passing no row clears the selection.
  struct {
    const char* how;
    void (*select)(TListView&, int, bool);
    int index;
    int selected;  // expected afterwards, starting from row 2
  } cases[] = {
      {"by index", SelectListViewItem, 1, 1},
      {"by index, below the list", SelectListViewItem, -1, 2},
      {"by index, past the list", SelectListViewItem, 3, 2},
      {"the row itself", SelectListViewItemObject, 0, 0},
      {"no row", SelectListViewItemObject, -1, -1},
  };
  for (const auto& c : cases) {
    // Starting from row 2 shows both an untouched selection and one that failed to go away.
    List.SetSelected(2);
    c.select(List, c.index, true);
    EXPECT_EQ(List.Selected(), c.selected) << c.how;
    if (c.selected >= 0) { EXPECT_EQ(List.Focused(), c.selected) << c.how; }
  }
}

TEST_F(ControlHelpers, SelectingScrollsTheRowIntoView) {
  // With the three rows of SetUp this makes 63, so 62 is the last index.
  for (int i = 0; i < 60; ++i) List.InsertItem(-1, {"more"});
  SelectListViewItem(List, 62, true);
  int top = static_cast<int>(SendMessageW(List.Handle(), LVM_GETTOPINDEX, 0, 0));
  // This counts only fully visible rows, so the check below allows for one more that is partly
  // shown.
  int page = static_cast<int>(SendMessageW(List.Handle(), LVM_GETCOUNTPERPAGE, 0, 0));
  EXPECT_GT(top, 0);
  EXPECT_LE(62, top + page);
}

TEST_F(ControlHelpers, MovingARowCarriesItsTextsAndSelection) {
  // The target is the row's index after the move: taking a from 0 to 2 gives "bca". A move onto
  // itself or with an index outside the list returns false and changes nothing.
  struct {
    int from, to;
    bool moved;
    const char* names;
  } cases[] = {
      {0, 2, true, "bca"},  {2, 0, true, "cab"},  {1, 0, true, "bac"},
      {2, 2, false, "abc"}, {0, 3, false, "abc"}, {-1, 0, false, "abc"},
  };
  for (const auto& c : cases) {
    // Built anew for each case, because the case before may have changed the order.
    List.Clear();
    for (const char* name : {"a", "b", "c"}) List.InsertItem(-1, {name, "", "", std::string("id-") + name});
    if (c.from >= 0 && c.from < 3) List.SetSelected(c.from);
    EXPECT_EQ(MoveListViewItem(List, c.from, c.to, true), c.moved) << c.from << "->" << c.to;
    EXPECT_EQ(Names(), c.names) << c.from << "->" << c.to;
    if (!c.moved) continue;
    EXPECT_EQ(List.Selected(), c.to);
    EXPECT_EQ(List.Focused(), c.to);
    // The id must still match the name: the row called b has to carry "id-b".
    EXPECT_EQ(List.ItemText(c.to, 3), std::string("id-") + List.ItemText(c.to, 0));
  }
}

TEST_F(ControlHelpers, StatusBarPanelUnderAPoint) {
  TStatusBar bar;
  bar.Create({.Parent = &Form, .Name = "StatusBar", .Panels = {{25, true}, {25, true}, {50}}});
  static_cast<TWnd&>(bar).SetBounds({0, 250, 400, 22});
  // The widths are read from the bar, so the edges below hold at any scaling. If the first panel
  // were 100 wide, x = 99 would be its last pixel and x = 100 the first of the next.
  int first = bar.PanelWidth(0), second = bar.PanelWidth(1);
  TSize client = bar.ClientSize();
  struct {
    int x, y, panel;
  } cases[] = {
      {-1, 5, -1},
      {0, 5, 0},
      {first - 1, 5, 0},
      {first, 5, 1},
      {first + second, 5, 2},
      {client.Width - 1, client.Height - 1, 2},
      {client.Width, 5, -1},
      {5, client.Height, -1},
      {5, -1, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(StatusBarPanelAt(bar, c.x, c.y), c.panel) << c.x << "," << c.y;

  RECT rect;
  GetWindowRect(bar.Handle(), &rect);
  // Moves the real mouse pointer, in screen coordinates, to a point just inside the second panel.
  SetCursorPos(rect.left + first + 2, rect.top + 3);
  EXPECT_EQ(StatusBarPanelAtCursor(bar), 1);
}

TEST_F(ControlHelpers, FontPointSizeFollowsTheStyle) {
  // The size is compared with the form's own default, so the test does not depend on a particular
  // font setting.
  int plain = GetFontPointSize(List);
  EXPECT_GE(plain, 6);
  List.SetFontStyle({.SizeDelta = 1});
  EXPECT_EQ(GetFontPointSize(List), plain + 1);
}

// The busy cursor is the message loop's; the windows keep it over them.
TEST_F(ControlHelpers, TheBusyCursorStaysOverWindowsWithACursorOfTheirOwn) {
  TPanel panel;
  panel.Create({.Parent = &Form, .Name = "Panel_Link"});
  panel.SetCursor(IDC_HAND);
  // The cursor a window sets when the mouse moves over its client area.
  auto cursorOver = [](TWnd& window) {
    // Cleared first, so that the cursor read back is one set in answer to the message.
    SetCursor(nullptr);
    SendMessageW(window.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(window.Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
  };
  // System cursors are shared, so loading one again gives the same handle and handles can be
  // compared.
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  EXPECT_EQ(cursorOver(panel), LoadCursorW(nullptr, IDC_HAND));
  BeginBusyCursor();
  EXPECT_EQ(cursorOver(panel), wait);
  EXPECT_EQ(cursorOver(List), wait);
  // Ending the busy state must bring back the panel's own cursor, not the plain arrow.
  EndBusyCursor();
  EXPECT_EQ(cursorOver(panel), LoadCursorW(nullptr, IDC_HAND));
}

}  // namespace
