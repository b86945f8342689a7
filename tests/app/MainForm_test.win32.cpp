// The main window driven through its window messages: the rows of the live configuration, the
// logic, the list commands, the planner's callbacks with the status bar and the tray, showing
// and hiding, and the session's end.
#include <gtest/gtest.h>

#include "MainFormFixture.win32.h"
#include "core/uPresets.h"
#include "items/actions/uActionMessage.h"
#include "lib/Files.h"
#include "services/uWinUtils.h"
#include "ui/ControlHelpers.win32.h"

namespace {

TEST_F(MainFormTest, ANewWindowOffersTheEmptyConfiguration) {
  CreateForm();
  EXPECT_TRUE(Form->Panel_AddEvent.Visible());
  EXPECT_TRUE(Form->Panel_AddAction.Visible());
  EXPECT_EQ(WindowText(Form->CB_Logic.Handle()), "ALL");
  std::vector<std::string> logics;
  for (int i = 0; i < Form->CB_Logic.Count(); ++i) logics.push_back(Form->CB_Logic.ItemText(i));
  EXPECT_EQ(logics, (std::vector<std::string>{"ALL", "AND", "OR", "1BY1"}));
  EXPECT_EQ(Form->GetSelectedLogic(), zelALL);
  EXPECT_TRUE(Form->GetEvents().empty());
  EXPECT_TRUE(Form->GetActions().empty());
  EXPECT_EQ(Status(), "Ready");
  EXPECT_EQ(Form->TrayIcon.Hint(), "Ready");
  EXPECT_EQ(Form->ToolBar_Main.ButtonAction(2).Name(), "Action_StartEvents");
  EXPECT_TRUE(Form->MI_TrayStart->IsDefault());
}

// The launch adds the tray icon once the window has painted; a balloon of a session started
// before that still has its icon.
TEST_F(MainFormTest, TheTrayIconComesAfterTheFirstPaintOrWithTheFirstBalloon) {
  Items = std::make_unique<TForm_Items>();
  Form = std::make_unique<TForm_Main>(*Items, Tray);
  EXPECT_EQ(Tray.Added, 0);
  Form->Show();
  EXPECT_EQ(Tray.Added, 0);
  MessageLoop().ProcessMessages();
  EXPECT_EQ(Tray.Added, 1);
  MessageLoop().ProcessMessages();
  EXPECT_EQ(Tray.Added, 1);

  Form.reset();
  Tray.Added = 0;
  ShowTrayMessages = true;
  Form = std::make_unique<TForm_Main>(*Items, Tray);
  SetCountdown(3600);
  Form->Dispatcher().Start(sfQuiet);
  EXPECT_EQ(Tray.Added, 1);
  EXPECT_EQ(Tray.Balloons, (std::vector<std::string>{"Events have been started."}));
  Form->Dispatcher().Stop();
  MessageLoop().ProcessMessages();
  EXPECT_EQ(Tray.Added, 1);
}

// What the start-up does after the window is on the screen (building the dialogs it opens later)
// runs once, from the message loop, with the window painted; also when a balloon completed the
// launch sooner.
TEST_F(MainFormTest, TheWorkAfterTheFirstPaintRunsOnceWithTheWindowPainted) {
  Items = std::make_unique<TForm_Items>();
  for (bool balloonFirst : {false, true}) {
    Form.reset();
    ShowTrayMessages = balloonFirst;
    Form = std::make_unique<TForm_Main>(*Items, Tray);
    int calls = 0;
    bool paintPending = true;
    Form->OnLaunchPainted = [&] {
      ++calls;
      paintPending = GetUpdateRect(Form->Handle(), nullptr, FALSE);
    };
    Form->Show();
    if (balloonFirst) {
      SetCountdown(3600);
      Form->Dispatcher().Start(sfQuiet);
    }
    EXPECT_EQ(calls, 0) << balloonFirst;
    MessageLoop().ProcessMessages();
    EXPECT_EQ(calls, 1) << balloonFirst;
    EXPECT_FALSE(paintPending) << balloonFirst;
    MessageLoop().ProcessMessages();
    EXPECT_EQ(calls, 1) << balloonFirst;
    if (balloonFirst) Form->Dispatcher().Stop();
  }
}

TEST_F(MainFormTest, RowsHoldWhatRebuildsTheItems) {
  CreateForm();
  TZeEvents events;
  events.push_back(Countdown(3600));
  events.push_back(Countdown(90));
  TZeActions actions;
  actions.push_back(ActionOf("Lock"));
  actions.push_back(ActionOf("Message", "Text=Bye;Seconds=30;"));
  Form->SetEvents(events);
  Form->SetActions(actions);
  EXPECT_EQ(Rows(Form->LV_Events), "Countdown|Wait 1:00:00|/Countdown|Wait 0:01:30|");
  EXPECT_EQ(Form->LV_Actions.ItemText(1, 4), "Message");
  EXPECT_EQ(Form->LV_Actions.ItemText(1, 3), actions[1]->GetSettingsString());
  EXPECT_FALSE(Form->Panel_AddEvent.Visible());
  EXPECT_FALSE(Form->Panel_AddAction.Visible());

  // A row of a type that no registry knows is skipped.
  Form->LV_Events.InsertItem(1, {"Gone", "", "", "X=1;", "NoSuchEvent"});
  TZeEvents again = Form->GetEvents();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0]->GetSettingsString(), events[0]->GetSettingsString());
  EXPECT_EQ(again[1]->GetSettingsString(), events[1]->GetSettingsString());
  EXPECT_FALSE(again[0]->Active());
  EXPECT_EQ(Form->RowToEvent(1), nullptr);
  EXPECT_EQ(Form->RowToEvent(3), nullptr);
  EXPECT_EQ(Form->RowToEvent(2), FindEventType("Countdown"));  // the prototype, loaded with the row
  EXPECT_EQ(FindEventType("Countdown")->GetDescription(), "Wait 0:01:30");
  TZeActions actionsAgain = Form->GetActions();
  ASSERT_EQ(actionsAgain.size(), 2u);
  EXPECT_EQ(actionsAgain[1]->GetSettingsString(), actions[1]->GetSettingsString());

  // Remove All empties the list; the placeholder stays hidden.
  Form->LV_Events.SetFocus();
  PressKey(Form->LV_Events.Handle(), VK_DELETE, true);
  EXPECT_EQ(Form->EventRowCount(), 0);
  EXPECT_FALSE(Form->Panel_AddEvent.Visible());
  Form->SetActions({});
  EXPECT_EQ(Form->ActionRowCount(), 0);
}

TEST_F(MainFormTest, SelectLogicFindsTheLineThatCarriesIt) {
  CreateForm();
  for (TZeLogic logic : {zel1BY1, zelAND, zelOR, zelALL}) {
    Form->SelectLogic(logic);
    EXPECT_EQ(Form->GetSelectedLogic(), logic);
    EXPECT_EQ(WindowText(Form->CB_Logic.Handle()), GetLogicName(logic));
  }
  try {
    Form->SelectLogic(static_cast<TZeLogic>(4));
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Unknown logic selected: 4");
  }
  EXPECT_EQ(Form->GetSelectedLogic(), zelALL);
}

TEST_F(MainFormTest, ListKeysMoveAndRemoveTheSelectedRow) {
  CreateForm();
  TZeEvents events;
  for (int seconds : {1, 2, 3}) events.push_back(Countdown(seconds));
  Form->SetEvents(events);
  HWND list = Form->LV_Events.Handle();
  auto order = [&] {
    std::string text;
    for (int i = 0; i < Form->EventRowCount(); ++i) text += ListText(list, i, 1).back();
    return text;
  };
  SelectListViewItem(Form->LV_Events, 0, true);
  struct {
    UINT key;
    bool ctrl;
    const char* order;
    int selected;
  } steps[] = {
      {VK_UP, true, "123", 0},   // the first row does not move up
      {VK_DOWN, true, "213", 1}, {VK_DOWN, true, "231", 2}, {VK_DOWN, true, "231", 2},
      {VK_UP, true, "213", 1},   {VK_DELETE, false, "23", -1},
  };
  for (const auto& step : steps) {
    PressKey(list, step.key, step.ctrl);
    EXPECT_EQ(order(), step.order) << step.key;
    EXPECT_EQ(Form->LV_Events.Selected(), step.selected) << step.key;
  }
}

TEST_F(MainFormTest, TheListMenuOffersWhatTheSelectionAllows) {
  CreateForm();
  auto enabled = [&](TPopupMenu& menu, const std::string& prefix) {
    SendMessageW(Form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.SubMenu()), 0);
    std::string names;
    for (int i = 0; i < menu.Count(); ++i) {
      const std::string& name = menu.Item(i).Name();
      if (!menu.Item(i).IsSeparator() && menu.Item(i).Action().Enabled())
        names += (name.starts_with(prefix) ? name.substr(prefix.size()) : name) + " ";
    }
    return names;
  };
  EXPECT_EQ(enabled(Form->PM_Events, "MI_Events"), "AddNew ");
  TZeActions actions;
  actions.push_back(ActionOf("Lock"));
  Form->SetActions(actions);
  EXPECT_EQ(enabled(Form->PM_Actions, "MI_Actions"), "AddNew RemoveAll MI_ExportActionsToClipboard ");
  SelectListViewItem(Form->LV_Actions, 0, true);
  EXPECT_EQ(enabled(Form->PM_Actions, "MI_Actions"),
            "AddNew AddAbove AddBelow Edit Remove RemoveAll MoveUp MoveDown MI_ExportActionsToClipboard ");
}

TEST_F(MainFormTest, StartShowsTheRunAndStopEndsIt) {
  PreventSystemSleepWhileRunning = true;
  CreateForm().Show();
  SetCountdownAndLock(3600);
  HWND list = Form->LV_Events.Handle();

  PressKey(list, VK_F5);
  EXPECT_TRUE(Planner->IsActive());
  EXPECT_EQ(Status(), "Started");
  EXPECT_TRUE(KeepAwakeActive());
  ASSERT_TRUE(PumpUntil([&] { return Status() == "Running for 0:00:01"; })) << Status();
  EXPECT_EQ(ListText(list, 0, 2).substr(0, 16), "Time left: 0:59:");
  EXPECT_EQ(Form->TrayIcon.Hint(), "Countdown\r\n" + ListText(list, 0, 2));
  EXPECT_EQ(Form->ToolBar_Main.ButtonAction(2).Name(), "Action_StopEvents");
  EXPECT_TRUE(Form->MI_TrayStop->IsDefault());
  EXPECT_FALSE(IsWindowEnabled(Form->CB_Logic.Handle()));
  EXPECT_FALSE(IsWindowEnabled(Form->ToolBar_Actions.Handle()));
  EXPECT_EQ(Form->LV_Events.PopupMenu(), nullptr);

  // While it runs the keys of the lists do nothing.
  SelectListViewItem(Form->LV_Events, 0, true);
  PressKey(list, VK_DELETE);
  EXPECT_EQ(Form->EventRowCount(), 1);

  PressKey(list, VK_F6);
  EXPECT_FALSE(Planner->IsActive());
  EXPECT_EQ(Status(), "Stopped");
  EXPECT_EQ(Form->TrayIcon.Hint(), "Stopped");
  EXPECT_EQ(ListText(list, 0, 2), "");
  EXPECT_FALSE(KeepAwakeActive());
  EXPECT_TRUE(IsWindowEnabled(Form->CB_Logic.Handle()));
  EXPECT_EQ(Form->LV_Events.PopupMenu(), &Form->PM_Events);
  EXPECT_EQ(Form->ToolBar_Main.ButtonAction(2).Name(), "Action_StartEvents");
  EXPECT_EQ(Tray.Balloons, (std::vector<std::string>{"Events have been started.", "Events have been stopped."}));
  EXPECT_TRUE(Power.Calls.empty());
}

TEST_F(MainFormTest, AFinishedRunKeepsTheActionStatusesAndLetsTheComputerSleep) {
  struct {
    bool balloons;
    const char* now;  // how the run starts
    std::vector<std::string> shown;
  } cases[] = {
      {true, "start", {"Events have been started.", "Actions have been executed."}},
      {false, "start", {}},
      {true, "now", {"Actions have been executed."}},
  };
  PreventSystemSleepWhileRunning = true;
  CreateForm().Show();
  SetCountdownAndLock(1);
  for (const auto& c : cases) {
    ShowTrayMessages = c.balloons;
    Tray.Balloons.clear();
    PressKey(Form->LV_Events.Handle(), std::string(c.now) == "now" ? VK_F7 : VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return Status() == "Finished"; })) << c.now;
    EXPECT_FALSE(Planner->IsActive());
    EXPECT_FALSE(KeepAwakeActive()) << c.now;
    EXPECT_EQ(ListText(Form->LV_Actions.Handle(), 0, 2), "Finished");
    EXPECT_EQ(ListText(Form->LV_Events.Handle(), 0, 2), "");
    EXPECT_EQ(Form->TrayIcon.Hint(), "Finished");
    EXPECT_EQ(Tray.Balloons, c.shown) << c.now << c.balloons;
  }
  EXPECT_EQ(Power.Calls.size(), 3u);
}

TEST_F(MainFormTest, ExitFromTheTrayDuringAnActionsDialogCancelsTheRest) {
  class TExitingDialog : public IMessageActionDialog {
  public:
    uint8_t ShowMessageDialog(const TMessageDialogOptions&) override {
      // The user picks Exit in the tray menu while the dialog is open.
      PostMessageW(Window, WM_COMMAND, MAKEWPARAM(ExitCommand, 0), 0);
      MessageLoop().ProcessMessages();
      Quit = DropQuitRequest();
      return mcContinue;
    }
    HWND Window = nullptr;
    UINT ExitCommand = 0;
    bool Quit = false;
  } dialog;
  IMessageActionDialog* previous = SetMessageActionDialog(&dialog);
  CreateForm().Show();
  dialog.Window = Form->Handle();
  dialog.ExitCommand = Form->PM_Tray.Item(Form->PM_Tray.Count() - 1).Id();
  TZeActions actions;
  actions.push_back(ActionOf("Message", "Text=Bye;Seconds=30;"));
  actions.push_back(ActionOf("Lock"));
  Form->SetActions(actions);
  PressKey(Form->LV_Actions.Handle(), VK_F7);
  SetMessageActionDialog(previous);
  EXPECT_TRUE(dialog.Quit);
  EXPECT_TRUE(Power.Calls.empty());
  EXPECT_FALSE(Planner->IsActive());
  EXPECT_TRUE(FileExists(GetPresetFileName("[default]")));
}

TEST_F(MainFormTest, MinimisingHidesAndTheTrayBringsBackThePreviousState) {
  CreateForm().Show();
  Form->SetWindowState(TWindowState::Maximized);
  ASSERT_TRUE(PumpUntil([&] { return IsZoomed(Form->Handle()) != 0; }));
  Form->SetWindowState(TWindowState::Minimized);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(Form->Handle()); }))
      << IsIconic(Form->Handle()) << " " << int(Form->WindowState());
  Form->Action_RestoreHide.Update();
  EXPECT_EQ(Form->Action_RestoreHide.Caption(), "Restore");

  PostMessageW(Form->TrayIcon.Handle(), WM_UI_TRAYICON, 1, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Form->Handle()) != 0; }));
  EXPECT_TRUE(IsZoomed(Form->Handle()));
  EXPECT_FALSE(IsIconic(Form->Handle()));
  Form->Action_RestoreHide.Update();
  EXPECT_EQ(Form->Action_RestoreHide.Caption(), "Hide");

  PostMessageW(Form->TrayIcon.Handle(), WM_UI_TRAYICON, 1, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(Form->Handle()); }));
}

TEST_F(MainFormTest, StartingHidesTheWindowWhenTheSettingAsks) {
  MinimizeOnEventsStart = true;
  CreateForm().Show();
  SetCountdown(3600);
  PressKey(Form->LV_Events.Handle(), VK_F5);
  EXPECT_TRUE(Planner->IsActive());
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));
  Planner->Stop();
}

TEST_F(MainFormTest, ThePlacementComesFromTheSettingsAndGoesBackOnClose) {
  MainPosX = 60;
  MainPosY = 70;
  MainWidth = 700;
  MainHeight = 520;
  EventsListColumnWidths = "120|210|90|";
  ActionsListColumnWidths = "130|x|";
  CreateForm().Show();
  TRect bounds = Form->Bounds();
  EXPECT_EQ(bounds.Left, 60);
  EXPECT_EQ(bounds.Top, 70);
  EXPECT_EQ(bounds.Width, 700);
  EXPECT_EQ(bounds.Height, 520);
  EXPECT_EQ(Form->LV_Events.ColumnWidth(1), 210);
  EXPECT_EQ(Form->LV_Actions.ColumnWidth(0), 130);
  EXPECT_EQ(Form->LV_Actions.ColumnWidth(1), 200);  // the designed width stays
  // Both lists share the room equally.
  EXPECT_EQ(Form->LV_Events.Bounds().Height, Form->LV_Actions.Bounds().Height);

  SetCountdown(77);
  Form->SetBounds({90, 80, 640, 500});
  Form->LV_Events.SetColumnWidth(2, 150);
  PostMessageW(Form->Handle(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(Form->Handle()); }));
  EXPECT_TRUE(DropQuitRequest());
  EXPECT_EQ(MainPosX, 90);
  EXPECT_EQ(MainPosY, 80);
  EXPECT_EQ(MainWidth, 640);
  EXPECT_EQ(MainHeight, 500);
  EXPECT_EQ(EventsListColumnWidths, "120|210|150|");
  EXPECT_EQ(ActionsListColumnWidths, "130|200|170|");

  // The next window opens where this one was, with its rows.
  Form.reset();
  CreateForm().Show();
  EXPECT_EQ(Form->Bounds().Left, 90);
  EXPECT_EQ(Rows(Form->LV_Events), "Countdown|Wait 0:01:17|");
}

TEST_F(MainFormTest, ClosingHidesWhenTheSettingAsksAndTheSessionsEndSavesAtOnce) {
  struct {
    const char* how;
    bool minimizeOnClose;
    UINT msg;
    WPARAM wParam;
    bool hidden, quits, saved;
  } cases[] = {
      {"close button, hiding", true, WM_CLOSE, 0, true, false, false},
      {"close button", false, WM_CLOSE, 0, true, true, true},
      {"end of the session", false, WM_ENDSESSION, TRUE, false, false, true},
      {"session goes on", false, WM_ENDSESSION, FALSE, false, false, false},
  };
  for (const auto& c : cases) {
    MinimizeOnCloseClick = c.minimizeOnClose;
    MainPosX = -1;
    DeleteFileW(Widen(GetPresetFileName("[default]")).c_str());
    CreateForm().Show();
    SendMessageW(Form->Handle(), c.msg, c.wParam, 0);
    MessageLoop().ProcessMessages();
    EXPECT_EQ(!IsWindowVisible(Form->Handle()), c.hidden) << c.how;
    EXPECT_EQ(DropQuitRequest(), c.quits) << c.how;
    EXPECT_EQ(MainPosX > 0, c.saved) << c.how;
    EXPECT_EQ(FileExists(GetPresetFileName("[default]")), c.saved) << c.how;
    Form.reset();
  }
}

TEST_F(MainFormTest, WithoutAPositionTheWindowOpensCentredAtItsDesignedSize) {
  MainPosX = 0;
  MainPosY = 70;
  MainWidth = 900;
  MainHeight = 700;
  CreateForm().Show();
  TSize client = Form->ClientSize();
  EXPECT_EQ(client.Width, Form->Scale(500));
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  TRect bounds = Form->Bounds();
  EXPECT_NEAR(bounds.Left + bounds.Width / 2, (work.left + work.right) / 2, 1);
}

TEST_F(MainFormTest, TheListFontIsOnePointLargerWhenTheSettingAsks) {
  CreateForm();
  int larger = GetFontPointSize(Form->LV_Events);
  EXPECT_EQ(larger, GetFontPointSize(*Form) + 1);
  Form->ApplyTablesFontSize(false);
  EXPECT_EQ(GetFontPointSize(Form->LV_Actions), GetFontPointSize(*Form));
}

}  // namespace
