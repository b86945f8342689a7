// Rows added and edited through the items dialog, as the user does it in the main window: the keys
// and menus of the lists, the placeholder panels and double-clicks, also while monitoring runs.
#include <gtest/gtest.h>

#include "MainFormFixture.win32.h"
#include "app/uGuiCommandQueue.h"
#include "core/uPresets.h"
#include "frames/FrameControls.win32.h"
#include "ui/ControlHelpers.win32.h"

namespace {

class MainFormItemsTest : public MainFormTest {
protected:
  MainFormItemsTest() { CreateForm().Show(); }
  ~MainFormItemsTest() override { Application().OnIdle = nullptr; }

  // In the open dialog: the type clicked, the frame's controls set, then Add or Save pressed.
  void Confirm(const std::string& type, const TControlValues& values) {
    InItemsDialog([this, type, values] {
      if (!type.empty()) PickType(type);
      SetControls(Items->GroupBox_Config.Handle(), values);
      Seen = WindowText(Items->Handle());
      SendMessageW(Items->BitBtn_Save.Handle(), BM_CLICK, 0, 0);
    });
  }
  void Cancel() {
    InItemsDialog([this] {
      Seen = WindowText(Items->Handle());
      PostKey(VK_ESCAPE);
    });
  }

  // The type picked in the dialog's list, which tells the dialog as a click would.
  void PickType(const std::string& name) {
    HWND list = Items->ListBox_Items.Handle();
    ASSERT_GE(
        SendMessageW(list, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Widen(name).c_str())), 0)
        << name;
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  }

  // A double-click on a row of the list (-1: below the rows).
  static void DoubleClick(const TListView& list, int row) {
    RECT rect{LVIR_BOUNDS};
    if (row >= 0) {
      SendMessageW(list.Handle(), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
    } else {
      GetClientRect(list.Handle(), &rect);
      rect.top = rect.bottom - 10;
    }
    LPARAM at = MAKELPARAM(rect.left + 20, (rect.top + rect.bottom) / 2);
    PostMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list.Handle(), WM_LBUTTONUP, 0, at);
    PostMessageW(list.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(list.Handle(), WM_LBUTTONUP, 0, at);
    MessageLoop().ProcessMessages();
  }

  std::string Seen;  // the dialog's caption
};

TEST_F(MainFormItemsTest, AddingACountdownThroughTheDialogAndRunningIt) {
  HWND events = Form->LV_Events.Handle();
  Confirm("Countdown", {{"SpinEdit_Hours", "1"}, {"SpinEdit_Minutes", "0"}, {"SpinEdit_Seconds", "0"}});
  PressKey(events, VK_F2);
  EXPECT_EQ(Seen, "Add Event");
  EXPECT_EQ(Rows(Form->LV_Events), "Countdown|Wait 1:00:00|");
  EXPECT_EQ(Form->LV_Events.ItemText(0, 3), "TIME=1:00:00;");
  EXPECT_EQ(Form->LV_Events.Selected(), 0);
  EXPECT_FALSE(Form->Panel_AddEvent.Visible());

  PressKey(events, VK_F5);
  ASSERT_TRUE(PumpUntil([&] { return Status() == "Running for 0:00:01"; })) << Status();
  EXPECT_EQ(ListText(events, 0, 2).substr(0, 16), "Time left: 0:59:");
  EXPECT_EQ(Form->TrayIcon.Hint(), "Countdown\r\n" + ListText(events, 0, 2));

  // F2 still adds while monitoring runs; what the planner monitors stays as it was.
  Confirm("", {{"SpinEdit_Hours", "0"}, {"SpinEdit_Minutes", "0"}, {"SpinEdit_Seconds", "5"}});
  PressKey(events, VK_F2);
  EXPECT_EQ(Form->EventRowCount(), 2);
  EXPECT_EQ(Planner->Events().size(), 1u);
  Form->RefreshStatus();
  EXPECT_EQ(Form->TrayIcon.Hint().substr(0, 12), "Running for ");
  EXPECT_NE(Form->TrayIcon.Hint().find("Monitoring 2 event(s)"), std::string::npos);

  PressKey(events, VK_F6);
  EXPECT_EQ(Status(), "Stopped");
  EXPECT_EQ(Form->TrayIcon.Hint(), "Stopped");
  EXPECT_EQ(Rows(Form->LV_Events), "Countdown|Wait 1:00:00|/Countdown|Wait 0:00:05|");
}

TEST_F(MainFormItemsTest, TheAddCommandsPutTheRowWhereTheyAsk) {
  struct {
    const char* command;  // "key" (Insert), "above", "below", "panel"
    int selected;         // before the command
    const char* order;    // the seconds of the rows afterwards
    int row;              // the new row, selected
  } cases[] = {
      {"panel", -1, "1", 0},   {"key", 0, "12", 1},      {"above", 0, "312", 0},
      {"below", 2, "3124", 3}, {"below", 0, "35124", 1},
  };
  int seconds = 0;
  for (const auto& c : cases) {
    SelectListViewItemObject(Form->LV_Actions, c.selected, false);
    Confirm("Utilities", {{"SpinEdit_PauseSeconds", std::to_string(++seconds)}});
    std::string command = c.command;
    if (command == "panel") {
      PostMessageW(Form->Panel_AddAction.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
      MessageLoop().ProcessMessages();
    } else if (command == "key") {
      PressKey(Form->LV_Actions.Handle(), VK_INSERT);
    } else {
      Command(Form->PM_Actions.Item(command == "above" ? 1 : 2));
    }
    EXPECT_EQ(Seen, "Add Action") << command;
    std::string order;
    for (int i = 0; i < Form->ActionRowCount(); ++i) {
      std::string settings = Form->LV_Actions.ItemText(i, 3);
      order += settings.substr(settings.find("PAUSESECONDS=") + 13, 1);
    }
    EXPECT_EQ(order, c.order) << command << c.selected;
    EXPECT_EQ(Form->LV_Actions.Selected(), c.row) << command << c.selected;
  }
  EXPECT_FALSE(Form->Panel_AddAction.Visible());
}

TEST_F(MainFormItemsTest, EditingReplacesTheRowInPlaceAndCancelLeavesIt) {
  TZeEvents events;
  for (int seconds : {10, 20, 30, 40}) events.push_back(Countdown(seconds));
  Form->SetEvents(events);
  HWND list = Form->LV_Events.Handle();

  // A double-click below the rows, with none selected, adds one. First, before any click on a
  // row: a list view still busy with an earlier click may select that row again.
  SelectListViewItemObject(Form->LV_Events, -1, false);
  Cancel();
  DoubleClick(Form->LV_Events, -1);
  EXPECT_EQ(Seen, "Add Event");
  EXPECT_EQ(Form->EventRowCount(), 4);

  SelectListViewItem(Form->LV_Events, 2, true);
  Confirm("", {{"SpinEdit_Minutes", "2"}});
  PressKey(list, VK_RETURN);
  EXPECT_EQ(Seen, "Edit Event");
  EXPECT_EQ(ListText(list, 2, 1), "Wait 0:02:30");
  EXPECT_EQ(Form->LV_Events.ItemText(2, 3), "TIME=0:02:30;");
  EXPECT_EQ(Form->LV_Events.Selected(), 2);
  EXPECT_EQ(Form->EventRowCount(), 4);

  Cancel();
  DoubleClick(Form->LV_Events, 1);
  EXPECT_EQ(Seen, "Edit Event");
  EXPECT_EQ(Rows(Form->LV_Events),
            "Countdown|Wait 0:00:10|/Countdown|Wait 0:00:20|/Countdown|Wait 0:02:30|/Countdown|Wait 0:00:40|");
}

// Keys after an add or edit act on the list of the new row: Delete right after F3 from the event
// list removes the new action, not the event that was selected.
TEST_F(MainFormItemsTest, AfterAnAddOrEditTheListOfTheNewRowHasTheFocus) {
  SetCountdown(10);
  SelectListViewItem(Form->LV_Events, 0, true);
  Form->LV_Events.SetFocus();

  Confirm("Utilities", {});
  PressKey(Form->LV_Events.Handle(), VK_F3);
  EXPECT_EQ(Seen, "Add Action");
  ASSERT_EQ(Form->ActionRowCount(), 1);
  EXPECT_EQ(GetFocus(), Form->LV_Actions.Handle());
  PressKey(GetFocus(), VK_DELETE);
  EXPECT_EQ(Form->ActionRowCount(), 0);
  EXPECT_EQ(Form->EventRowCount(), 1);

  // The tool bar's button, and an edit started from the other list.
  Confirm("Utilities", {});
  HWND bar = Form->ToolBar_Actions.Handle();
  SendMessageW(GetParent(bar), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), reinterpret_cast<LPARAM>(bar));
  ASSERT_EQ(Form->ActionRowCount(), 1);
  EXPECT_EQ(GetFocus(), Form->LV_Actions.Handle());
  Confirm("", {{"SpinEdit_Seconds", "20"}});
  DoubleClick(Form->LV_Events, 0);
  EXPECT_EQ(Seen, "Edit Event");
  EXPECT_EQ(GetFocus(), Form->LV_Events.Handle());

  // A cancelled dialog leaves the focus where it was.
  Form->LV_Actions.SetFocus();
  Cancel();
  PressKey(Form->LV_Actions.Handle(), VK_F2);
  EXPECT_EQ(Seen, "Add Event");
  EXPECT_EQ(GetFocus(), Form->LV_Actions.Handle());
}

// A preset asked for from the web while a row is edited: loaded at once, it was corrupted by the
// Save (the edited item of the old lists put in place of the new preset's row at the same index)
// and then saved as the default. It loads once the dialog has closed, whole.
TEST_F(MainFormItemsTest, APresetAskedForWhileARowIsEditedLoadsWholeOnceTheDialogHasClosed) {
  SetCountdown(3600);
  SavePreset("Work", false);
  CurrentPresetName.clear();
  TZeEvents events;
  for (int seconds : {10, 20, 30, 40}) events.push_back(Countdown(seconds));
  Form->SetEvents(events);
  SelectListViewItem(Form->LV_Events, 2, true);
  bool loadedWhileOpen = true;
  InItemsDialog([&] {
    GuiCommands().Post(TGuiCommandKind::StartPreset, "Work");
    MessageLoop().ProcessMessages();
    loadedWhileOpen = Form->EventRowCount() != 4 || Planner->IsActive();
    SetControls(Items->GroupBox_Config.Handle(), {{"SpinEdit_Minutes", "2"}});
    SendMessageW(Items->BitBtn_Save.Handle(), BM_CLICK, 0, 0);
  });
  PressKey(Form->LV_Events.Handle(), VK_RETURN);
  MessageLoop().ProcessMessages();
  EXPECT_FALSE(loadedWhileOpen);
  ASSERT_EQ(Form->EventRowCount(), 1);
  EXPECT_EQ(Form->LV_Events.ItemText(0, 3), "TIME=1:00:00;");
  EXPECT_EQ(CurrentPresetName, "Work");
  EXPECT_TRUE(Planner->IsActive());
  Form->Dispatcher().Stop();
  CurrentPresetName.clear();
}

TEST_F(MainFormItemsTest, WhileMonitoringRunsTheListsOpenNoDialog) {
  SetCountdown(3600);
  PressKey(Form->LV_Events.Handle(), VK_F5);
  ASSERT_TRUE(Planner->IsActive());
  SelectListViewItem(Form->LV_Events, 0, true);
  Cancel();
  DoubleClick(Form->LV_Events, 0);
  PressKey(Form->LV_Events.Handle(), VK_RETURN);
  PostMessageW(Form->Panel_AddAction.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  MessageLoop().ProcessMessages();
  EXPECT_EQ(Seen, "");
  Application().OnIdle = nullptr;
  PressKey(Form->LV_Events.Handle(), VK_F6);
}

}  // namespace
