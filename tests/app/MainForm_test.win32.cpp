// The main window driven through its window messages: the rows of the live configuration, the
// logic, the list commands, the planner's callbacks with the status bar and the tray, showing
// and hiding, and the session's end.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainFormFixture.win32.h"
#include "app/uTranslationKit.h"
#include "core/uPresets.h"
#include "items/actions/uActionMessage.h"
#include "items/actions/uActionRunProgram.h"
#include "lib/Files.h"
#include "services/uWinUtils.h"
#include "support/HelperPrograms.h"
#include "ui/ControlHelpers.win32.h"
#include "ui/FormTexts.h"
#include "ui/TextFit.win32.h"
#include "ui/WindowPicture.win32.h"

namespace {

TEST_F(MainFormTest, ANewWindowOffersTheEmptyConfiguration) {
  CreateForm();
  EXPECT_TRUE(Form->Panel_AddEvent.Visible());
  EXPECT_TRUE(Form->Panel_AddAction.Visible());
  EXPECT_EQ(WindowText(Form->CB_Logic.Handle()), "ALL");
  std::vector<std::string> logics;
  for (int i = 0; i < Form->CB_Logic.Count(); ++i) logics.push_back(Form->CB_Logic.ItemText(i));
  EXPECT_EQ(logics, (std::vector<std::string>{"ALL", "AND", "OR", "1BY1"}));
  // The combo box already shows ALL on a new window, so the logic can be read without anything
  // having been selected first.
  EXPECT_EQ(Form->GetSelectedLogic(), zelALL);
  EXPECT_TRUE(Form->GetEvents().empty());
  EXPECT_TRUE(Form->GetActions().empty());
  EXPECT_EQ(Status(), "Ready");
  EXPECT_EQ(Form->TrayIcon.Hint(), "Ready");
  // Button 2 is shared by two actions: it carries Action_StartEvents while nothing runs and
  // Action_StopEvents during a run.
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
  AppSettings.ShowTrayMessages = true;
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
    AppSettings.ShowTrayMessages = balloonFirst;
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

  // Remove All empties the list; the placeholder stays hidden, in either list.
  Form->LV_Events.SetFocus();
  PressKey(Form->LV_Events.Handle(), VK_DELETE, true);
  EXPECT_EQ(Form->EventRowCount(), 0);
  EXPECT_FALSE(Form->Panel_AddEvent.Visible());
  Form->SetActions({});
  EXPECT_EQ(Form->ActionRowCount(), 0);
  EXPECT_FALSE(Form->Panel_AddAction.Visible());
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
  } catch (const Exception& e) { EXPECT_STREQ(e.what(), "Unknown logic selected: 4"); }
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
      {VK_UP, true, "123", 0},  // the first row does not move up
      {VK_DOWN, true, "213", 1}, {VK_DOWN, true, "231", 2},    {VK_DOWN, true, "231", 2},
      {VK_UP, true, "213", 1},   {VK_DELETE, false, "23", -1},
  };
  for (const auto& step : steps) {
    PressKey(list, step.key, step.ctrl);
    EXPECT_EQ(order(), step.order) << step.key;
    EXPECT_EQ(Form->LV_Events.Selected(), step.selected) << step.key;
  }
  // Removing the last row does not bring the placeholder back; only New Project does.
  for (int i = 0; i < 2; ++i) {
    SelectListViewItem(Form->LV_Events, 0, true);
    PressKey(list, VK_DELETE);
  }
  EXPECT_EQ(Form->EventRowCount(), 0);
  EXPECT_FALSE(Form->Panel_AddEvent.Visible());
}

TEST_F(MainFormTest, TheListMenuOffersWhatTheSelectionAllows) {
  CreateForm();
  auto enabled = [&](TPopupMenu& menu, const std::string& prefix) {
    // Windows sends this message before it opens a menu, and the form brings its items up to date
    // on it. Without it the loop below would read the states from before the rows or the selection
    // changed.
    SendMessageW(Form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.SubMenu()), 0);
    std::string names;
    for (int i = 0; i < menu.Count(); ++i) {
      const std::string& name = menu.Item(i).Name();
      // Names that start with the prefix lose it, so MI_ActionsEdit becomes Edit; the export item
      // starts differently and keeps its full name.
      if (!menu.Item(i).IsSeparator() && menu.Item(i).Action().Enabled())
        names += (name.starts_with(prefix) ? name.substr(prefix.size()) : name) + " ";
    }
    return names;
  };
  // An empty list leaves only AddNew. Rows without a selection add RemoveAll and the export, and a
  // selection adds the commands that need a row to work on.
  EXPECT_EQ(enabled(Form->PM_Events, "MI_Events"), "AddNew ");
  TZeActions actions;
  actions.push_back(ActionOf("Lock"));
  Form->SetActions(actions);
  EXPECT_EQ(enabled(Form->PM_Actions, "MI_Actions"), "AddNew RemoveAll MI_ExportActionsToClipboard ");
  // The only row is both first and last, yet MoveUp and MoveDown are offered: they depend on the
  // selection and not on the position.
  SelectListViewItem(Form->LV_Actions, 0, true);
  EXPECT_EQ(enabled(Form->PM_Actions, "MI_Actions"),
            "AddNew AddAbove AddBelow Edit Remove RemoveAll MoveUp MoveDown MI_ExportActionsToClipboard ");
}

TEST_F(MainFormTest, StartShowsTheRunAndStopEndsIt) {
  AppSettings.PreventSystemSleepWhileRunning = true;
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
  AppSettings.PreventSystemSleepWhileRunning = true;
  CreateForm().Show();
  SetCountdownAndLock(1);
  for (const auto& c : cases) {
    AppSettings.ShowTrayMessages = c.balloons;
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

// Run Program of a program that does not exist: the run ends, and it does not read as a success.
TEST_F(MainFormTest, ARunInWhichAnActionFailedSaysSoInTheStatusBarTheTrayAndTheBalloon) {
  AppSettings.ShowTrayMessages = true;
  CreateForm().Show();
  auto missing = TZeActionObject::Create<TZeActionRunProgram>();
  missing->SetConfig({.Command = "C:\\nowhere\\missing.exe"});
  TZeActions actions;
  actions.push_back(std::move(missing));
  actions.push_back(ActionOf("Lock"));
  Form->SetActions(actions);
  PressKey(Form->LV_Actions.Handle(), VK_F7);
  const std::string failed = "Finished, but an action ended with an error.";
  ASSERT_TRUE(PumpUntil([&] { return Status() == failed; })) << Status();
  EXPECT_EQ(ListText(Form->LV_Actions.Handle(), 0, 2).substr(0, 7), "Error: ");
  EXPECT_EQ(ListText(Form->LV_Actions.Handle(), 1, 2), "Finished");
  EXPECT_EQ(Form->TrayIcon.Hint(), failed);
  EXPECT_EQ(Tray.Balloons, (std::vector<std::string>{failed}));
}

TEST_F(MainFormTest, ExitFromTheTrayDuringAnActionsDialogCancelsTheRest) {
  // Takes the place of the message dialog and picks Exit while the planner is still inside the
  // first action, which is the moment the test is about.
  class TExitingDialog : public IMessageActionDialog {
  public:
    uint8_t ShowMessageDialog(const TMessageDialogOptions&) override {
      // The user picks Exit in the tray menu while the dialog is open.
      PostMessageW(Window, WM_COMMAND, MAKEWPARAM(ExitCommand, 0), 0);
      MessageLoop().ProcessMessages();
      Quit = DropQuitRequest();
      // This answer alone would let the next action run, so if Lock is left out, that is due to
      // Exit.
      return mcContinue;
    }
    HWND Window = nullptr;
    UINT ExitCommand = 0;
    bool Quit = false;
  } dialog;
  // The dialog is a local object, so the previous one has to be installed again before this test
  // returns; otherwise a pointer to a destroyed object would stay behind.
  IMessageActionDialog* previous = SetMessageActionDialog(&dialog);
  CreateForm().Show();
  dialog.Window = Form->Handle();
  // Exit is the last item of the tray menu, and its id is what WM_COMMAND carries in the low word.
  dialog.ExitCommand = Form->PM_Tray.Item(Form->PM_Tray.Count() - 1).Id();
  TZeActions actions;
  actions.push_back(ActionOf("Message", "Text=Bye;Seconds=30;"));
  actions.push_back(ActionOf("Lock"));
  Form->SetActions(actions);
  PressKey(Form->LV_Actions.Handle(), VK_F7);
  SetMessageActionDialog(previous);
  EXPECT_TRUE(dialog.Quit);
  // Lock stood second in the list and must not have run.
  EXPECT_TRUE(Power.Calls.empty());
  EXPECT_FALSE(Planner->IsActive());
  // Leaving through the tray also saves the current configuration as the default preset.
  EXPECT_TRUE(FileExists(GetPresetFileName("[default]")));
}

TEST_F(MainFormTest, MinimisingHidesAndTheTrayBringsBackThePreviousState) {
  CreateForm().Show();
  Form->SetWindowState(TWindowState::Maximized);
  ASSERT_TRUE(PumpUntil([&] { return IsZoomed(Form->Handle()) != 0; }));
  Form->SetWindowState(TWindowState::Minimized);
  // Minimising ends with a hidden window, not with one that is merely iconic; the two values are
  // printed to tell these apart when the wait fails.
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(Form->Handle()); }))
      << IsIconic(Form->Handle()) << " " << int(Form->WindowState());
  // The caption is worked out in Update, so it has to be called before the caption is read.
  Form->Action_RestoreHide.Update();
  EXPECT_EQ(Form->Action_RestoreHide.Caption(), "Restore");

  // A double click on the tray icon arrives as this message at the icon's own window. It works as
  // a switch: the first one shows the window and the second hides it.
  PostMessageW(Form->TrayIcon.Handle(), WM_UI_TRAYICON, 1, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(Form->Handle()) != 0; }));
  // The window was maximised before it was minimised, and it must come back that way rather than
  // at its normal size.
  EXPECT_TRUE(IsZoomed(Form->Handle()));
  EXPECT_FALSE(IsIconic(Form->Handle()));
  Form->Action_RestoreHide.Update();
  EXPECT_EQ(Form->Action_RestoreHide.Caption(), "Hide");

  PostMessageW(Form->TrayIcon.Handle(), WM_UI_TRAYICON, 1, WM_LBUTTONDBLCLK);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(Form->Handle()); }));
}

TEST_F(MainFormTest, StartingHidesTheWindowWhenTheSettingAsks) {
  AppSettings.MinimizeOnEventsStart = true;
  CreateForm().Show();
  SetCountdown(3600);
  PressKey(Form->LV_Events.Handle(), VK_F5);
  EXPECT_TRUE(Planner->IsActive());
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));
  Planner->Stop();
}

TEST_F(MainFormTest, ThePlacementComesFromTheSettingsAndGoesBackOnClose) {
  AppSettings.MainPosX = 60;
  AppSettings.MainPosY = 70;
  AppSettings.MainWidth = 700;
  AppSettings.MainHeight = 520;
  AppSettings.EventsListColumnWidths = "120|210|90|";
  AppSettings.ActionsListColumnWidths = "130|x|";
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
  EXPECT_EQ(AppSettings.MainPosX, 90);
  EXPECT_EQ(AppSettings.MainPosY, 80);
  EXPECT_EQ(AppSettings.MainWidth, 640);
  EXPECT_EQ(AppSettings.MainHeight, 500);
  EXPECT_EQ(AppSettings.EventsListColumnWidths, "120|210|150|");
  EXPECT_EQ(AppSettings.ActionsListColumnWidths, "130|200|170|");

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
    AppSettings.MinimizeOnCloseClick = c.minimizeOnClose;
    AppSettings.MainPosX = -1;
    DeleteFileW(Widen(GetPresetFileName("[default]")).c_str());
    CreateForm().Show();
    SendMessageW(Form->Handle(), c.msg, c.wParam, 0);
    MessageLoop().ProcessMessages();
    EXPECT_EQ(!IsWindowVisible(Form->Handle()), c.hidden) << c.how;
    EXPECT_EQ(DropQuitRequest(), c.quits) << c.how;
    EXPECT_EQ(AppSettings.MainPosX > 0, c.saved) << c.how;
    EXPECT_EQ(FileExists(GetPresetFileName("[default]")), c.saved) << c.how;
    Form.reset();
  }
}

TEST_F(MainFormTest, WithoutAPositionTheWindowOpensCentredAtItsDesignedSize) {
  AppSettings.MainPosX = 0;
  AppSettings.MainPosY = 70;
  AppSettings.MainWidth = 900;
  AppSettings.MainHeight = 700;
  CreateForm().Show();
  TSize client = Form->ClientSize();
  EXPECT_EQ(client.Width, Form->Scale(500));
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  TRect bounds = Form->Bounds();
  EXPECT_NEAR(bounds.Left + bounds.Width / 2, (work.left + work.right) / 2, 1);
}

// Dragging the size grip resizes the window step by step; after each step the screen shows what a
// window drawn afresh shows: no rows, column dividers or size grips left where they were before.
TEST_F(MainFormTest, ResizingRedrawsTheWindowAndItsListsWhole) {
  AppSettings.MainPosX = 40;
  AppSettings.MainPosY = 40;
  AppSettings.MainWidth = 620;
  AppSettings.MainHeight = 480;
  CreateForm().Show();
  TZeEvents events;
  TZeActions actions;
  for (int i = 0; i < 3; ++i) {
    events.push_back(Countdown(60 + i));
    actions.push_back(ActionOf("Lock"));
  }
  Form->SetEvents(events);
  Form->SetActions(actions);
  HWND window = Form->Handle();
  MessageLoop().ProcessMessages();
  UpdateWindow(window);
  const int steps[][2] = {{660, 520}, {700, 560}, {640, 600}, {600, 470}, {720, 500}};
  for (const auto& step : steps) {
    SetWindowPos(window, nullptr, 0, 0, step[0], step[1], SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    MessageLoop().ProcessMessages();
    UpdateWindow(window);
    TRgbImage shown = ScreenPictureOf(window);
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    TRgbImage afresh = ScreenPictureOf(window);
    EXPECT_TRUE(shown.Pixels == afresh.Pixels) << "at " << step[0] << "x" << step[1];
    SaveWindowPictureIfAsked(window, "main-resized-" + std::to_string(step[0]) + "x" + std::to_string(step[1]));
  }
}

// The hides of the watched window that a hook sees.
HWND hideWatched = nullptr;
int hidesSeen = 0;
LRESULT CALLBACK CountHides(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->hwnd == hideWatched && message->message == WM_WINDOWPOSCHANGING &&
      (reinterpret_cast<const WINDOWPOS*>(message->lParam)->flags & SWP_HIDEWINDOW))
    ++hidesSeen;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Exit and the close button take the window off the screen at once, keeping the placement it had:
// it is hidden and destroyed without the window system's hide, the step in which Wine, for a window
// that expects a window manager and finds none, holds it frozen in view for two seconds.
TEST_F(MainFormTest, EndingTheProgramTakesTheWindowOffTheScreenWithoutAHide) {
  AppSettings.MinimizeOnCloseClick = false;
  for (bool byExit : {true, false}) {
    AppSettings.MainPosX = 80;
    AppSettings.MainPosY = 90;
    CreateForm().Show();
    hideWatched = Form->Handle();
    hidesSeen = 0;
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CountHides, nullptr, GetCurrentThreadId());
    if (byExit) Form->Action_Exit.Execute();
    else SendMessageW(hideWatched, WM_CLOSE, 0, 0);
    EXPECT_TRUE(DropQuitRequest()) << byExit;
    EXPECT_FALSE(IsWindowVisible(hideWatched)) << byExit;
    EXPECT_EQ(AppSettings.MainPosX, 80) << byExit;
    EXPECT_EQ(AppSettings.MainPosY, 90) << byExit;
    Form.reset();
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(hidesSeen, 0) << byExit;
  }
}

// A placement stored at another DPI or for a larger screen, or the designed size at a high DPI,
// is brought into the work area: every edge, the status bar's among them, stays within reach.
TEST_F(MainFormTest, TheWindowOpensInsideTheWorkArea) {
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
  const struct {
    const char* how;
    int x, y, width, height;
  } cases[] = {
      {"bottom edge below the screen", 100, work.bottom - 200, 752, 639},
      {"right edge beyond the screen", work.right - 300, 100, 752, 639},
      {"larger than the work area", 10, 10, workWidth + 400, workHeight + 300},
  };
  for (const auto& c : cases) {
    AppSettings.MainPosX = c.x;
    AppSettings.MainPosY = c.y;
    AppSettings.MainWidth = c.width;
    AppSettings.MainHeight = c.height;
    CreateForm().Show();
    TRect bounds = Form->Bounds();
    EXPECT_GE(bounds.Left, work.left) << c.how;
    EXPECT_GE(bounds.Top, work.top) << c.how;
    EXPECT_LE(bounds.Right(), work.right) << c.how;
    EXPECT_LE(bounds.Bottom(), work.bottom) << c.how;
    EXPECT_EQ(bounds.Width, std::min(c.width, workWidth)) << c.how;
    EXPECT_EQ(bounds.Height, std::min(c.height, workHeight)) << c.how;
    Form.reset();
  }
}

TEST_F(MainFormTest, TheListFontIsOnePointLargerWhenTheSettingAsks) {
  CreateForm();
  int larger = GetFontPointSize(Form->LV_Events);
  EXPECT_EQ(larger, GetFontPointSize(*Form) + 1);
  // Switching the setting off takes the lists back to the form's own size, so the larger size is
  // not a lasting change.
  Form->ApplyTablesFontSize(false);
  EXPECT_EQ(GetFontPointSize(Form->LV_Actions), GetFontPointSize(*Form));
}

// The window's texts outside its tool bars, lists and menus (the logic's label, the add panels'
// captions) show whole at 96 DPI and at 144 (reached as a move to a monitor of that DPI), in
// English and in the shipped German. With ZENTRIO_SCREENSHOTS naming a folder, its pictures are saved there
// (texts-main-<language>-<dpi>.png).
TEST_F(MainFormTest, ShowsItsWholeTextsAtEachDpiAndLanguage) {
  struct TEnglishAfterwards {
    ~TEnglishAfterwards() { ClearTranslation(); }
  } english;
  for (std::string language : {"en", "de"}) {
    if (language == "de") SetTranslation(ShippedCatalog("de"));
    // Made in the language, so that the window is built in it.
    CreateForm().Show();
    for (int dpi : {96, 144}) {
      ChangeDpi(*Form, dpi);
      MessageLoop().ProcessMessages();
      std::string where = "texts-main-" + language + "-" + std::to_string(dpi);
      ExpectTextsFit(Form->Handle(), where);
      SaveWindowPictureIfAsked(Form->Handle(), where);
    }
    Form.reset();
  }
}

// An add panel's caption longer than the window is wide (as a translation may make it) widens the
// window instead of being cut.
TEST_F(MainFormTest, ALongerCaptionOfAnAddPanelWidensTheWindow) {
  const std::string caption =
      "Click here to add the first of the items that this list is to hold, each one in a row of its own with its "
      "details and its status";
  for (const char* path : {"TFORM_MAIN.PANEL_ADDEVENT.CAPTION", "TFORM_MAIN.PANEL_ADDACTION.CAPTION"}) {
    SetFormTextTranslator(
        [path, caption](std::string_view asked, std::string_view) { return asked == path ? caption : std::string(); });
    CreateForm().Show();
    SetFormTextTranslator(nullptr);
    MessageLoop().ProcessMessages();
    ExpectTextsFit(Form->Handle(), path);
    Form.reset();
  }
}

}  // namespace
