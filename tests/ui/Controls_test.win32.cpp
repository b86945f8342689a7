// Controls, list views, actions with menus and tool bars, the tray icon and the message box,
// driven through their windows.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "TabOrder.win32.h"
#include "UiTestSupport.win32.h"
#include "lib/Dialogs.h"
#include "ui/ComCtrls.win32.h"
#include "ui/FormTexts.h"
#include "ui/Hints.win32.h"
#include "ui/ImageLists.win32.h"
#include "ui/ListViews.win32.h"
#include "ui/Menus.win32.h"
#include "ui/StdCtrls.win32.h"
#include "ui/ToolBars.win32.h"
#include "ui/TrayIcon.win32.h"

namespace {

// GoogleTest builds a fresh fixture for each test, so each one starts with a new form that has not
// been shown. Controls declared in a test body are destroyed before Form, because locals of the
// body end before the fixture's members do.
class TControlsTest : public testing::Test {
protected:
  void SetUp() override {
    Application().Initialize();
    // The name is part of what is tested: the hint test expects it in upper case, TFORM_CONTROLS,
    // as the first part of the path given to the translator.
    Form.Create({.Name = "TForm_Controls", .Caption = "Controls", .ClientWidth = 400, .ClientHeight = 300});
  }
  TForm Form;
};

// Takes the row count from the native control by message, so the order compared is that of the
// window and not of a copy held by TListView.
std::vector<std::string> Captions(HWND list) {
  std::vector<std::string> captions;
  int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) captions.push_back(ListText(list, i, 0));
  return captions;
}

TEST_F(TControlsTest, ListViewShowsVisibleColumnsKeepsHiddenTextsSelectsAndMovesRows) {
  TListView list;
  list.Create({.Parent = &Form, .Name = "LV_Events", .Columns = {{"Event", 100}, {"Details", 200}, {"Status", 170}}});
  // Five texts go into a list of three columns, so those at indexes 3 and 4 have no column and can
  // be read back only through ItemText. Index -1 appends and 0 inserts in front, which gives CPU,
  // Countdown, Battery.
  list.InsertItem(-1, {"Countdown", "0:00:05", "", "Time=5;", "EventCountdown"});
  list.InsertItem(-1, {"Battery", "below 5%", "", "Level=5;", "EventBattery"});
  list.InsertItem(0, {"CPU", "below 5%", "", "Usage=5;", "EventCPUUsage"});
  HWND handle = list.Handle();
  EXPECT_EQ(Captions(handle), (std::vector<std::string>{"CPU", "Countdown", "Battery"}));
  EXPECT_EQ(ListText(handle, 1, 1), "0:00:05");
  EXPECT_EQ(list.ItemText(1, 3), "Time=5;");  // no column shows it
  EXPECT_EQ(list.ItemText(1, 4), "EventCountdown");

  list.SetItemText(1, 2, "Time left: 0:00:04");
  EXPECT_EQ(ListText(handle, 1, 2), "Time left: 0:00:04");

  list.SetSelected(1);
  EXPECT_EQ(list.Selected(), 1);
  EXPECT_EQ(list.Focused(), 1);
  // Row 1 goes to index 2, past Battery. The row must take its selection, its focus and its hidden
  // texts along, so each of them is checked at index 2 afterwards.
  ASSERT_TRUE(list.MoveItem(1, 2));
  EXPECT_EQ(Captions(handle), (std::vector<std::string>{"CPU", "Battery", "Countdown"}));
  EXPECT_EQ(list.Selected(), 2);  // the selection moves with the row
  EXPECT_EQ(list.Focused(), 2);
  EXPECT_EQ(list.ItemText(2, 3), "Time=5;");
  // With three rows the last index is 2: a move onto itself and a move past the end both answer
  // false. The order read after the next deletion shows that neither changed the rows.
  EXPECT_FALSE(list.MoveItem(2, 2));
  EXPECT_FALSE(list.MoveItem(2, 3));

  // Removing the first row shifts the others up by one, so Countdown is now at index 1 and its
  // hidden text has to be found there.
  list.DeleteItem(0);
  EXPECT_EQ(Captions(handle), (std::vector<std::string>{"Battery", "Countdown"}));
  EXPECT_EQ(list.ItemText(1, 4), "EventCountdown");
  // -1 clears the selection, and it is also what Selected() answers when no row is selected.
  list.SetSelected(-1);
  EXPECT_EQ(list.Selected(), -1);
}

TEST_F(TControlsTest, ListViewColumnWidthsAreReadAndSetInDesignedPixels) {
  TListView list;
  list.Create({.Parent = &Form, .Name = "LV_Actions", .Columns = {{"Action", 100}, {"Details", 200}}});
  EXPECT_EQ(list.ColumnWidth(0), 100);
  list.SetColumnWidth(1, 150);
  EXPECT_EQ(list.ColumnWidth(1), 150);
  PostMessageW(Form.Handle(), WM_NULL, 0, 0);
  // The message carries the new DPI in both halves of wParam and a suggested window rectangle in
  // lParam. It is sent, so the form has handled it before the widths are read.
  RECT doubled{0, 0, 800, 600};
  SendMessageW(Form.Handle(), WM_DPICHANGED, MAKEWPARAM(2 * Form.Dpi(), 2 * Form.Dpi()),
               reinterpret_cast<LPARAM>(&doubled));
  // The native control holds real pixels and ColumnWidth() answers in designed ones. After the
  // change the first must have grown with Form.Dpi(), while the second still reads the 150 that
  // was set.
  EXPECT_EQ(SendMessageW(list.Handle(), LVM_GETCOLUMNWIDTH, 1, 0), ScaleToDpi(150, Form.Dpi()));
  EXPECT_EQ(list.ColumnWidth(1), 150);
}

// The status column cuts a long error; resting on the cell shows its whole text, on a cell that
// shows all of its text (or on no cell) nothing, and a text that changes under the pointer
// changes the tip.
TEST_F(TControlsTest, ListViewCellWhoseTextIsCutShowsItsWholeTextAsATip) {
  TListView list;
  list.Create({.Parent = &Form, .Name = "LV_Actions", .Columns = {{"Action", 100}, {"Status", 80}}});
  // The list is made 380 by 200 designed pixels, larger than its two columns (100 + 80) and its
  // two rows need, so that there is an empty area to point at later.
  SetWindowPos(list.Handle(), nullptr, 0, 0, Form.Scale(380), Form.Scale(200), SWP_NOZORDER | SWP_NOACTIVATE);
  const std::string error = "Error: Could not run \"C:\\nowhere\\missing program.exe\": file not found";
  list.InsertItem(-1, {"Run Program", error});
  list.InsertItem(-1, {"Lock", "Finished"});
  // Moves the pointer to the middle of a cell and returns the tip. LVM_GETSUBITEMRECT expects the
  // wanted part in left and the column in top, then overwrites the rectangle with the cell. Its
  // columns count from 1, so column 0 is asked for with LVM_GETITEMRECT instead.
  auto restOn = [&](int row, int column) {
    RECT cell{};
    cell.left = LVIR_LABEL;
    cell.top = column;
    SendMessageW(list.Handle(), column ? LVM_GETSUBITEMRECT : LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    SendMessageW(list.Handle(), WM_MOUSEMOVE, 0,
                 MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    return list.CellTip();
  };
  EXPECT_EQ(restOn(0, 1), error);
  EXPECT_EQ(restOn(1, 1), "");
  EXPECT_EQ(restOn(0, 0), "");
  // Going back to the first cell after two cells without a tip checks that an emptied tip is
  // filled again.
  EXPECT_EQ(restOn(0, 1), error);
  // The point (370, 190) is inside the list but right of the columns, which end at 180, and below
  // both rows, so no cell lies under it.
  SendMessageW(list.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(Form.Scale(370), Form.Scale(190)));
  EXPECT_EQ(list.CellTip(), "");
  restOn(1, 1);
  // The pointer still rests on this cell and no further mouse move is sent, so SetItemText itself
  // has to bring the tip up to date, first to a cut text and then to one that fits.
  list.SetItemText(1, 1, "Error: " + error);
  EXPECT_EQ(list.CellTip(), "Error: " + error);
  list.SetItemText(1, 1, "Done");
  EXPECT_EQ(list.CellTip(), "");
}

// A bar at the right end of a row follows its button's caption: Start becomes a longer text and
// the bar widens to the left, its right edge where it was.
TEST_F(TControlsTest, ToolBarIsLaidOutAgainWhenAButtonCaptionChanges) {
  TAction start;
  start.Create({.Name = "Action_StartEvents", .Caption = "Start"});
  TToolBar toolBar;
  toolBar.Create({.Parent = &Form, .Name = "ToolBar_Main"});
  toolBar.AddButton({.Name = "ToolButton_Start", .Action = &start});
  TBox row(TBox::TDirection::Row, 6);
  // The stretch in front of the bar takes the free width and pushes the bar to the right end of
  // the row.
  row.AddStretch().Add(toolBar, {.Align = TAlign::Center});
  Form.SetLayout(&row);
  Form.Show();
  TRect before = toolBar.Bounds();
  // Nothing here asks for a layout: the new caption has to travel from the action to the button
  // and from there to the row. The bounds are read before and after, because only their difference
  // shows it.
  start.SetCaption("Stop the events that run now");
  TRect after = toolBar.Bounds();
  EXPECT_GT(after.Width, before.Width);
  EXPECT_EQ(after.Right(), before.Right());
  EXPECT_EQ(after.Right(), Form.ClientSize().Width);
  // Form belongs to the fixture and outlives the local row, so it must let go of the layout before
  // the row is destroyed.
  Form.SetLayout(nullptr);
}

TEST_F(TControlsTest, UpdatePassCarriesTheActionStateToMenuItemAndToolButton) {
  TImageList images;
  images.AddIconResource(1);
  TActionList actions;
  actions.Create({.Owner = &Form, .Name = "ActionList", .Images = &images});
  // OnUpdate reads this variable by reference, so the test changes the action's state by setting
  // it and then causing an update, without calling SetEnabled itself.
  bool canStart = false;
  int started = 0;
  TAction start;
  start.Create({.List = &actions,
                .Name = "Action_StartEvents",
                .Caption = "Start",
                .ShortCut = ShortCut(vk::F1 + 4),
                .ImageIndex = 0,
                .OnExecute = [&] { ++started; },
                .OnUpdate = [&](TAction& action) { action.SetEnabled(canStart); }});
  TMainMenu menu(Form, "MainMenu", &images);
  TMenuItem& file = menu.Items().Add({.Name = "MI_File", .Caption = "&File"});
  TMenuItem& item = file.Add({.Name = "MI_Start", .Action = &start});
  Form.SetMenu(&menu);
  TToolBar toolBar;
  toolBar.Create({.Parent = &Form, .Name = "ToolBar_Main", .Images = &images});
  // The first button of the bar has the command id 1; the tool bar messages and the WM_COMMAND
  // below address it by that number.
  toolBar.AddButton({.Name = "ToolButton_Start", .Action = &start});

  // Asks the native menu for the item's state and text. FALSE makes GetMenuItemInfoW take
  // item.Id() as a command id, not as a position. The text comes with the shortcut after a tab, so
  // F1 + 4 appears as "\tF5".
  auto menuState = [&] {
    MENUITEMINFOW info{sizeof info};
    wchar_t text[64] = {};
    info.fMask = MIIM_STATE | MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 64;
    GetMenuItemInfoW(file.SubMenu(), item.Id(), FALSE, &info);
    return std::make_pair((info.fState & MFS_DISABLED) == 0, Narrow(text));
  };
  auto buttonEnabled = [&] { return SendMessageW(toolBar.Handle(), TB_ISBUTTONENABLED, 1, 0) != 0; };

  // Off, on and off again covers both changes; an update pass that could only enable, or only
  // disable, would fail in one of the rounds.
  for (bool enabled : {false, true, false}) {
    canStart = enabled;
    actions.Update();
    EXPECT_EQ(menuState().first, enabled);
    EXPECT_EQ(buttonEnabled(), enabled);
  }
  // The menu gives the item an access key of its own.
  EXPECT_EQ(menuState().second, "&Start\tF5");

  // The idle pass updates the lists of visible forms only.
  canStart = true;
  // The loop above left the button disabled, and the form has not been shown yet. This pass must
  // therefore leave it disabled although canStart is true, and the same call after Show() enables
  // it.
  Application().Idle();
  EXPECT_FALSE(buttonEnabled());
  Form.Show();
  Application().Idle();
  EXPECT_TRUE(buttonEnabled());

  // The shortcut, the menu command and the tool button run the action while it is enabled.
  SendMessageW(Form.Handle(), WM_COMMAND, MAKEWPARAM(item.Id(), 0), 0);
  SendMessageW(toolBar.Handle(), TB_PRESSBUTTON, 1, FALSE);
  // A control's WM_COMMAND has the window handle in lParam, where a menu command has 0. With the
  // menu command sent above, this makes two runs of the action.
  SendMessageW(Form.Handle(), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), reinterpret_cast<LPARAM>(toolBar.Handle()));
  EXPECT_EQ(started, 2);
  canStart = false;
  // No update pass runs after canStart turns false, so the state from the last idle pass is out of
  // date. The count stays at 2 only if the command asks OnUpdate before it runs the action.
  SendMessageW(Form.Handle(), WM_COMMAND, MAKEWPARAM(item.Id(), 0), 0);
  EXPECT_EQ(started, 2);
  Form.Hide();
}

TEST_F(TControlsTest, MemoShowsItsScrollBarOnlyWhileTheTextNeedsIt) {
  TEdit memo;
  memo.Create({.Parent = &Form, .Name = "Memo_Text", .Multiline = true, .WantReturns = true});
  memo.SetBounds({0, 0, 200, 80});
  // The scroll bar is read from the window style, which the memo has to switch while it lives and
  // not only when it is created.
  auto scrolls = [&] { return (GetWindowLongW(memo.Handle(), GWL_STYLE) & WS_VSCROLL) != 0; };
  EXPECT_FALSE(scrolls());
  memo.SetText("One line");
  EXPECT_FALSE(scrolls());
  std::string many;
  // Each line ends with a line break, so the text takes 21 lines with the empty last one: too many
  // for a height of 80, but few enough for the 600 used at the end.
  for (int i = 0; i < 20; ++i) many += "Line " + std::to_string(i) + "\r\n";
  memo.SetText(many);
  EXPECT_TRUE(scrolls());
  memo.SetText("Short again");
  EXPECT_FALSE(scrolls());
  // Typed text, and a memo made higher than its text.
  SendMessageW(memo.Handle(), EM_SETSEL, -1, -1);
  // EM_REPLACESEL inserts at the caret the way typing does and goes past SetText, so the memo has
  // to notice the change by itself. The SETSEL before it drops any selection, so that nothing is
  // replaced.
  SendMessageW(memo.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Widen(many).c_str()));
  EXPECT_TRUE(scrolls());
  // The text stays the same here; only the height changes, and that alone must take the scroll bar
  // away.
  memo.SetBounds({0, 0, 200, 600});
  EXPECT_FALSE(scrolls());
}

TEST_F(TControlsTest, SpinEditHoldsTheWholeSigned32BitRange) {
  TSpinEdit spin;
  spin.Create({.Parent = &Form, .Name = "SpinEdit_Value", .MinValue = INT32_MIN, .MaxValue = INT32_MAX, .Value = 0});
  // The cases run in order on one control. Numbers beyond 32 bits end at the nearer limit, and
  // "not a number" expects 42 because text that cannot be read as a number leaves the value of the
  // case before it.
  struct {
    std::string typed;
    int32_t expected;
  } cases[] = {
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
      {"42", 42},
      {"not a number", 42},
  };
  for (const auto& c : cases) {
    // The edit is the first child of the spin control. Setting its text directly stands for
    // typing; the number is then taken from it when Value() is read.
    SetWindowTextW(GetWindow(spin.Handle(), GW_CHILD), Widen(c.typed).c_str());
    EXPECT_EQ(spin.Value(), c.expected) << c.typed;
  }
  spin.SetValue(INT32_MAX);
  // The window after the edit is the up-down control. It reports a step to its parent with
  // UDN_DELTAPOS, which the test sends itself in place of a click on an arrow.
  HWND buttons = GetWindow(GetWindow(spin.Handle(), GW_CHILD), GW_HWNDNEXT);
  NMUPDOWN step{};
  step.hdr = {buttons, 0, static_cast<UINT>(UDN_DELTAPOS)};
  // One step up from INT32_MAX has no 32-bit result, so the value has to stay where it is. The
  // same holds for a step of -1 from INT32_MIN, while +1 from there is an ordinary step.
  step.iDelta = 1;
  SendMessageW(spin.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&step));
  EXPECT_EQ(spin.Value(), INT32_MAX);  // no wrap at the top
  spin.SetValue(INT32_MIN);
  step.iDelta = -1;
  SendMessageW(spin.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&step));
  EXPECT_EQ(spin.Value(), INT32_MIN);
  step.iDelta = 1;
  SendMessageW(spin.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&step));
  EXPECT_EQ(spin.Value(), INT32_MIN + 1);

  // The value is INT32_MIN + 1 at this point, below the new minimum, so it becomes 0.
  spin.SetRange(0, 9999);  // a value outside the new range is pulled in
  EXPECT_EQ(spin.Value(), 0);

  // A number typed beyond the range reads as the range's end, and the edit shows that end as soon
  // as the value is read (Enter in a dialog reads it) and when the edit loses the focus.
  HWND edit = GetWindow(spin.Handle(), GW_CHILD);
  SetWindowTextW(edit, L"99999");
  // Setting the text alone corrects nothing: a user who is still typing must not have the digits
  // changed under the caret.
  EXPECT_EQ(WindowText(edit), "99999");
  EXPECT_EQ(spin.Value(), 9999);
  EXPECT_EQ(WindowText(edit), "9999");
  TEdit other;
  // A second control that can take the focus, so that the edit can lose it. The form has to be
  // visible for SetFocus to work.
  other.Create({.Parent = &Form, .Name = "Edit_Other"});
  Form.Show();
  SetFocus(edit);
  SetWindowTextW(edit, L"-5");
  // Value() is not read between the typing and this line, so the change from -5 to 0 can only come
  // from the loss of the focus.
  SetFocus(other.Handle());
  EXPECT_EQ(WindowText(edit), "0");
  Form.Hide();
}

TEST_F(TControlsTest, RadioGroupMayHaveNoneSelectedAndKeepsAtMostOne) {
  TRadioGroup group;
  TRadioButton a, b, c;
  int changes = 0;
  // Three changes are expected in all: the click on B (-1 to 1), the check of C (1 to 2) and the
  // clearing (2 to -1). Unchecking B as a result of checking C must not count as a change of its
  // own.
  group.OnChange = [&] { ++changes; };
  // The index in the group follows the order of creation: A is 0, B is 1 and C is 2.
  a.Create({.Parent = &Form, .Group = &group, .Name = "RB_A", .Caption = "A"});
  b.Create({.Parent = &Form, .Group = &group, .Name = "RB_B", .Caption = "B"});
  c.Create({.Parent = &Form, .Group = &group, .Name = "RB_C", .Caption = "C"});
  EXPECT_EQ(group.ItemIndex(), -1);
  // What the button tells its parent when the user clicks it.
  SendMessageW(Form.Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(b.Handle()));
  EXPECT_EQ(group.ItemIndex(), 1);
  c.SetChecked(true);
  EXPECT_EQ(group.ItemIndex(), 2);
  EXPECT_EQ(SendMessageW(b.Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // Clearing the index must also uncheck the button that was selected, which is why the native
  // state of C is read below.
  group.SetItemIndex(-1);
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_EQ(SendMessageW(c.Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(changes, 3);
}

TEST_F(TControlsTest, DisablingAPanelDisablesWhatIsInsideAndEnablingRestoresTheirOwnState) {
  TPanel panel;
  panel.Create({.Parent = &Form, .Name = "Panel_Options"});
  TCheckBox free, ownDisabled;
  free.Create({.Parent = &panel, .Name = "CheckBox_Free", .Caption = "Free"});
  ownDisabled.Create({.Parent = &panel, .Name = "CheckBox_Off", .Caption = "Off"});
  // Switched off on its own, before the panel is, so that the two reasons for being disabled can
  // be told apart when the panel is enabled again.
  ownDisabled.SetEnabled(false);
  panel.SetEnabled(false);
  // IsWindowEnabled tells the native state, which the panel changes; Enabled() tells what was
  // asked of the control itself, which the panel must leave alone.
  EXPECT_FALSE(IsWindowEnabled(free.Handle()));
  EXPECT_TRUE(free.Enabled());  // its own wish stays
  panel.SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(free.Handle()));
  EXPECT_FALSE(IsWindowEnabled(ownDisabled.Handle()));
}

// Records what the tray icon would hand to the shell.
struct TFakeTrayShell : ITrayShell {
  // Keeps the order of the requests and a copy of the latest data, so that a test can read the tip
  // after the call has returned. The return value plays the shell's answer.
  bool NotifyIcon(DWORD message, NOTIFYICONDATAW& data) override {
    Messages.push_back(message);
    Last = data;
    return Accept;
  }
  std::vector<DWORD> Messages;
  NOTIFYICONDATAW Last{};
  bool Accept = true;
};

TEST_F(TControlsTest, TrayHintIsCutAtTheLimitWithoutSplittingACharacter) {
  TFakeTrayShell shell;
  TTrayIcon tray(shell);
  // Four bytes in UTF-8 and, as a character outside the Basic Multilingual Plane, two units in
  // UTF-16; the limit of the tip counts the latter.
  const std::string emoji = "\xF0\x9F\x98\x80";
  // The tip has room for 128 units, the last being the terminator, so 127 remain. 126 letters and
  // a pair need 128, so the whole pair is dropped and 126 are left; 125 and a pair fill 127
  // exactly. The last text is short enough to pass whole: 19 + 2 + 21 = 42.
  struct {
    std::string hint;
    size_t units;
  } cases[] = {
      {std::string(126, 'a') + emoji, 126},  // the pair would need units 127 and 128
      {std::string(125, 'a') + emoji, 127},
      {std::string(200, 'b'), 127},
      {"Running for 0:00:05\r\nMonitoring 1 event(s)", 42},
  };
  // The icon has to be visible first: each SetHint below is then passed on to the shell, and
  // shell.Last holds its text.
  ASSERT_TRUE(tray.SetVisible(true));
  for (const auto& c : cases) {
    tray.SetHint(c.hint);
    EXPECT_EQ(wcslen(shell.Last.szTip), c.units);
    // Hint() answers with the text after the cut, not with the one asked for, and the next line
    // checks that it is an unchanged beginning of it.
    EXPECT_EQ(Narrow(shell.Last.szTip), tray.Hint());
    EXPECT_EQ(c.hint.compare(0, tray.Hint().size(), tray.Hint()), 0);
  }
}

TEST_F(TControlsTest, TrayIconIsAddedAgainWhenTheTaskBarRestarts) {
  TFakeTrayShell shell;
  TTrayIcon tray(shell);
  tray.SetHint("Zentrio");
  tray.SetVisible(true);
  // The shell broadcasts this registered message when it has created its task bar, which holds
  // none of the earlier icons. The icon must therefore be added with NIM_ADD, not modified, and
  // with its hint in the data.
  SendMessageW(tray.Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  // Exactly two messages also shows that the hint set before the icon was visible caused no
  // request of its own.
  EXPECT_EQ(shell.Messages, (std::vector<DWORD>{NIM_ADD, NIM_ADD}));
  EXPECT_STREQ(shell.Last.szTip, L"Zentrio");
  tray.SetVisible(false);
  // A hidden icon must stay away when the task bar restarts, so the removal remains the last
  // request.
  SendMessageW(tray.Handle(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  EXPECT_EQ(shell.Messages.back(), static_cast<DWORD>(NIM_DELETE));
}

TEST_F(TControlsTest, TrayIconReachesTheShellAndReportsClicks) {
  // Without an argument the icon talks to the real shell. Whether it was accepted is not checked;
  // the clicks below are sent to its window and do not depend on it.
  TTrayIcon tray;
  TImageList images;
  images.AddIconResource(2);
  tray.SetIcon(images.Icon(0, SystemMetricForDpi(SM_CXSMICON, SystemDpi())));
  tray.SetHint("Zentrio");
  tray.SetVisible(true);  // the shell may have no notification area to show it in
  std::vector<TMouseButton> ups;
  int doubleClicks = 0;
  tray.OnMouseUp = [&](TMouseButton button, int, int) { ups.push_back(button); };
  tray.OnDblClick = [&] { ++doubleClicks; };
  // The notification carries the mouse message in lParam. The double-click must arrive through
  // OnDblClick alone, so ups holds two buttons after three events.
  for (UINT event : {WM_LBUTTONUP, WM_RBUTTONUP, WM_LBUTTONDBLCLK})
    SendMessageW(tray.Handle(), WM_UI_TRAYICON, 1, event);
  EXPECT_EQ(ups, (std::vector<TMouseButton>{TMouseButton::Left, TMouseButton::Right}));
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(TControlsTest, MessageBoxOfEachButtonSetGivesEachResult) {
  // With a null caption the box is closed from its title bar: that gives mrCancel where the set
  // has a Cancel button, and mrOK for the box whose only button is OK.
  struct {
    TMsgDlgButtons buttons;
    const char* caption;  // the button pressed, or nullptr for the caption's close button
    TModalResult expected;
  } cases[] = {
      {mbOK, "&OK", mrOK},
      {mbOK, nullptr, mrOK},
      {mbYes | mbCancel, "&Yes", mrYes},
      {mbYes | mbCancel, "Cancel", mrCancel},
      {mbYes | mbCancel, nullptr, mrCancel},
      {mbYes | mbNo | mbCancel, "&Yes", mrYes},
      {mbYes | mbNo | mbCancel, "&No", mrNo},
      {mbYes | mbNo | mbCancel, "Cancel", mrCancel},
      {mbCancel | mbRetry, "&Retry", mrRetry},
      {mbCancel | mbRetry, "Cancel", mrCancel},
  };
  for (const auto& c : cases) {
    std::string title, text;
    // MessageDlg returns only when the box is closed, so the test acts from the idle handler,
    // which the box's own message loop calls. Passes that come before the box is active and
    // visible are left to go by.
    Application().OnIdle = [&] {
      HWND box = GetActiveWindow();
      if (!box || !IsWindowVisible(box)) return;
      Application().OnIdle = nullptr;
      title = WindowText(box);
      text = WindowText(FindChild(box, L"Static", "Incorrect password. Please try again."));
      if (c.caption) SendMessageW(FindChild(box, L"Button", c.caption), BM_CLICK, 0, 0);
      else PostMessageW(box, WM_CLOSE, 0, 0);
    };
    // The call blocks here while the handler above reads the texts and presses the button; title
    // and text are therefore filled when it returns.
    EXPECT_EQ(MessageDlg("Incorrect password. Please try again.", TMsgDlgType::mtWarning, c.buttons), c.expected)
        << c.buttons << " " << (c.caption ? c.caption : "close");
    EXPECT_EQ(title, "Zentrio");
    EXPECT_EQ(text, "Incorrect password. Please try again.");
  }
}

TEST_F(TControlsTest, MessageBoxEnterPressesTheFirstButtonAndEscTheCancelButton) {
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    Application().OnIdle = [&] {
      HWND box = GetActiveWindow();
      if (!box || !IsWindowVisible(box)) return;
      Application().OnIdle = nullptr;
      // Both keys go to the Yes button. Enter presses it, but Esc must give mrCancel from there
      // too, so it cannot depend on Cancel having the focus.
      PostKey(key, FindChild(box, L"Button", "&Yes"));
    };
    EXPECT_EQ(MessageDlg("Save current preset?", TMsgDlgType::mtConfirmation, mbYes | mbCancel),
              key == VK_RETURN ? mrYes : mrCancel);
  }
}

// The shown page lies over the tabs' display area and is painted there; Tab reaches the tabs, then
// the shown page's controls.
TEST_F(TControlsTest, PageControlShowsAndPaintsOnlyTheActivePageBelowItsTabs) {
  TPageControl pages;
  pages.Create({.Parent = &Form, .Name = "PageControl"});
  pages.SetAlignClient(true);
  TCheckBox boxes[2];
  for (int i = 0; i < 2; ++i) {
    TPanel& page = pages.AddPage("TS_" + std::to_string(i), "Page " + std::to_string(i));
    // Each box is a child of its page, not of the page control, so it is shown, hidden and reached
    // by Tab together with that page.
    boxes[i].Create({.Parent = &page, .Name = "CB_" + std::to_string(i), .Caption = "Box " + std::to_string(i)});
    boxes[i].SetBounds({10, 10, 100, 20});
  }
  Form.Show();
  // Returning to page 0 checks a page that has been hidden once, not only pages shown for the
  // first time.
  for (int active : {0, 1, 0}) {
    SCOPED_TRACE(active);
    pages.SetActivePageIndex(active);
    EXPECT_EQ(pages.ActivePageIndex(), active);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(IsWindowVisible(pages.Page(i).Handle()) != 0, i == active);
    HDC dc = GetDC(boxes[active].Handle());
    RECT box;
    // SIMPLEREGION means that one whole rectangle of the box can be painted. A box covered by a
    // sibling window would give an empty region, although IsWindowVisible would still be true.
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);  // not hidden behind the tabs
    ReleaseDC(boxes[active].Handle(), dc);
    std::vector<HWND> cycle = TabCycle(Form.Handle());
    // The tabs and the box of the shown page make two stops; a third would mean that the box of
    // the hidden page can still be reached.
    ASSERT_EQ(cycle.size(), 2u);
    EXPECT_EQ(cycle[1], boxes[active].Handle());
  }
  Form.Hide();
}

TEST_F(TControlsTest, HintIsTheControlsTooltipAndIsTranslatedByItsPath) {
  TButton plain, translated;
  plain.Create({.Parent = &Form, .Name = "SB_Plain", .Caption = "*"});
  translated.Create({.Parent = &Form, .Name = "SB_Translated", .Caption = "?"});
  EXPECT_EQ(GetHint(plain), "");
  // The path is made of the form's name, the control's name and the property, in upper case and
  // joined by dots. An empty answer means there is no translation, so the designed text is kept.
  SetFormTextTranslator([](std::string_view path, std::string_view) -> std::string {
    return path == "TFORM_CONTROLS.SB_TRANSLATED.HINT" ? "Mehr erfahren" : "";
  });
  SetHint(plain, "Check the port");
  SetHint(translated, "Find out more");
  // The translator is set for all forms, so it is removed before the checks. The translated hint
  // is still there afterwards, which shows that SetHint asks for the translation at once and not
  // when the hint is read.
  SetFormTextTranslator(nullptr);
  EXPECT_EQ(GetHint(plain), "Check the port");
  EXPECT_EQ(GetHint(translated), "Mehr erfahren");
  SetHint(plain, "Another hint");
  EXPECT_EQ(GetHint(plain), "Another hint");
}

}  // namespace
