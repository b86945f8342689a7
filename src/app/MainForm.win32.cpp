// The main window's construction: its controls, their layout and its set-up at start.
#include "app/MainForm.win32.h"

#include <algorithm>
#include <memory>

#include "app/MainForm_Shared.win32.h"
#include "app/uGuiCommandQueue.h"
#include "app/uLanguages.h"
#include "app/uSettings.h"
#include "core/uPlanner.h"
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uFolders.h"
#include "services/uWinUtils.h"
#include "ui/Application.win32.h"

// Set by the constructor once the window exists and cleared by the destructor, so it is null
// before and after the form's life.
TForm_Main* Form_Main = nullptr;

namespace {

constexpr TResourceString swindowhide{"ustrings.swindowhide", "Hide"};
constexpr TResourceString swindowrestore{"ustrings.swindowrestore", "Restore"};

const COLORREF clNavy = RGB(0, 0, 128);

}  // namespace

using namespace mainform;

// The two lists share the room below the top row in equal heights, with the action tool bar
// above the action list; a visible placeholder panel lies centred across its list, which is never
// narrower than the panel's caption needs.
class TForm_Main::TListsLayout : public ILayoutItem {
public:
  explicit TListsLayout(TForm_Main& form) : FForm(form) {}

  // The smallest useful size: the tool bar, two lists of 100 and the gap of 10. At 96 DPI a bar 24
  // high gives 24 + 200 + 10 = 234. A hidden panel does not count towards the width.
  TSize IdealSize(int dpi) override {
    TSize bar = FForm.ToolBar_Actions.IdealSize(dpi);
    int width = std::max(bar.Width, ScaleToDpi(300, dpi));
    for (TPanel* panel : {&FForm.Panel_AddEvent, &FForm.Panel_AddAction})
      if (panel->Visible()) width = std::max(width, panel->IdealSize(dpi).Width);
    return {width, bar.Height + 2 * ScaleToDpi(100, dpi) + ScaleToDpi(kGap, dpi)};
  }

  // Works from both ends: the event list hangs from the top, the action list stands on the bottom,
  // and the bar sits directly on the action list. With a height of 334, a bar of 24 and a gap of
  // 10, each list gets 150, the bar starts at 160 and the action list at 184. At 335 the odd pixel
  // goes into the gap.
  void Place(const TRect& bounds, int dpi) override {
    int bar = FForm.ToolBar_Actions.IdealSize(dpi).Height;
    // Kept from going negative when the window is lower than the bar and the gap together.
    int half = std::max(0, (bounds.Height - bar - ScaleToDpi(kGap, dpi)) / 2);
    FForm.LV_Events.SetBounds({bounds.Left, bounds.Top, bounds.Width, half});
    int actionsTop = bounds.Bottom() - half;
    FForm.LV_Actions.SetBounds({bounds.Left, actionsTop, bounds.Width, half});
    FForm.ToolBar_Actions.SetBounds({bounds.Left, actionsTop - bar, bounds.Width, bar});
    // The panels come after the lists, because their place is worked out from the lists' new
    // client sizes.
    PlacePanel(FForm.Panel_AddEvent, FForm.LV_Events, dpi);
    PlacePanel(FForm.Panel_AddAction, FForm.LV_Actions, dpi);
  }

private:
  static constexpr int kGap = 10;

  static void PlacePanel(TPanel& panel, TListView& list, int dpi) {
    if (!panel.Visible()) return;
    TSize client = list.ClientSize();
    int height = panel.IdealSize(dpi).Height;
    // The panel is a child of its list, so these are the list's own client coordinates and the
    // left edge is 0. It lies 10 scaled pixels below the middle: at 96 DPI a client height of 150
    // and a panel of 30 give a top of 60 + 10 = 70.
    panel.SetBounds({0, (client.Height - height) / 2 + ScaleToDpi(10, dpi), client.Width, height});
  }

  TForm_Main& FForm;
};

// FDispatcher is bound to *Planner here and the destructor uses Planner again, so the global
// planner has to exist before the form and outlive it. The menus receive only the address of the
// image list, which is filled in the body.
TForm_Main::TForm_Main(TForm_Items& items, ITrayShell& trayShell)
    : MainMenu(*this, "MainMenu", &ImageList_Icons),
      PM_Events(*this, "PM_Events", &ImageList_Icons),
      PM_Actions(*this, "PM_Actions", &ImageList_Icons),
      PM_Tray(*this, "PM_Tray", &ImageList_Icons),
      TrayIcon(trayShell),
      FItems(items),
      FDispatcher(*Planner) {
  // Laid out once when it is built, not again for every control added.
  TLayoutHold hold;
  // Loaded before the controls and menus use image numbers such as imgStart; those numbers have to
  // match the order of kIconResources.
  for (int resource : kIconResources) ImageList_Icons.AddIconResource(resource);
  Create({.Name = "TForm_Main",
          .Caption = "Zentrio",
          .ClientWidth = kDesignedWidth,
          .ClientHeight = kDesignedHeight,
          .ShowInTaskBar = true,
          .TopMost = AppSettings.AlwaysOnTop});
  Form_Main = this;
  Application().SetMainForm(this);
  // The order matters: the menus can refer to the actions made in CreateControls, and InitForm
  // works on the finished controls and menus.
  CreateControls();
  CreateMenus();
  InitForm();
  // Sized before the hold ends, so the one layout of the build is the one shown.
  EnsurePlaced();
}

TForm_Main::~TForm_Main() {
  // The layout's boxes go before the controls and the form: a control that asks for a layout
  // while they go must find none.
  SetLayout(nullptr);
  // The queue, the language manager and the planner are not owned by the form, and most of these
  // callbacks capture it or its window handle. Each is cleared so that none runs once the form is
  // gone; a callback added in InitForm or HookPlanner needs its counterpart here.
  GuiCommands().SetWakeUp(nullptr);
  LanguageManager.OnLanguageSelected = nullptr;
  LanguageManager.OnHowToTranslate = nullptr;
  Planner->OnMessage = nullptr;
  Planner->OnBeforeStart = nullptr;
  Planner->OnStarted = nullptr;
  Planner->OnStopped = nullptr;
  Planner->OnFinished = nullptr;
  Planner->OnExitRequest = nullptr;
  // Puts back the holder that InitForm replaced.
  SetConfigurationHolder(FPreviousHolder);
  // Left alone when another form has taken over the pointer in the meantime.
  if (Form_Main == this) Form_Main = nullptr;
}

// Built from the outside in: the action list before its actions, parents before their children,
// and the layout once everything it places exists. The handlers capture this, so they are valid
// only as long as the form.
void TForm_Main::CreateControls() {
  ActionList.Create({.Owner = this, .Name = "ActionList", .Images = &ImageList_Icons});
  CreateCommandActions();
  // FShowStart chooses between Start and Stop: Start needs it true and Stop needs it false, so at
  // most one of the two is enabled. The dispatcher then has to agree as well.
  Action_StartEvents.Create({.List = &ActionList,
                             .Name = "Action_StartEvents",
                             .Caption = "Start",
                             .ShortCut = ShortCut(kF5),
                             .ImageIndex = imgStart,
                             .OnExecute = [this] { ActionStartEventsExecute(); },
                             .OnUpdate = [this](TAction& a) { a.SetEnabled(FShowStart && FDispatcher.MayStart()); }});
  Action_StopEvents.Create({.List = &ActionList,
                            .Name = "Action_StopEvents",
                            .Caption = "Stop",
                            .ShortCut = ShortCut(kF6),
                            .ImageIndex = imgStop,
                            .OnExecute = [this] { FDispatcher.Stop(); },
                            .OnUpdate = [this](TAction& a) { a.SetEnabled(!FShowStart && FDispatcher.MayStop()); }});
  Action_Now.Create({.List = &ActionList,
                     .Name = "Action_Now",
                     .Caption = "Now",
                     .ShortCut = ShortCut(kF7),
                     .ImageIndex = imgNow,
                     .OnExecute = [this] { FDispatcher.ExecuteNow(); },
                     .OnUpdate = [this](TAction& a) { a.SetEnabled(FDispatcher.MayExecuteNow()); }});
  // The caption given here is a placeholder; each update replaces it with Hide or Restore
  // according to whether the window is visible at that moment.
  Action_RestoreHide.Create(
      {.List = &ActionList,
       .Name = "Action_RestoreHide",
       .Caption = "Restore/Hide",
       .OnExecute = [this] { ToggleWindow(); },
       .OnUpdate =
           [this](TAction& a) { a.SetCaption(IsWindowVisible(Handle()) ? swindowhide.Str() : swindowrestore.Str()); }});
  // Also run when the planner asks for the program's exit, see HookPlanner. The dispatcher and
  // then the form are prepared while everything still works, and the message loop is told to end
  // last.
  Action_Exit.Create({.List = &ActionList, .Name = "Action_Exit", .Caption = "Exit", .OnExecute = [this] {
                        FDispatcher.PrepareExit();
                        PrepareExit();
                        LeaveScreen();
                        Application().Terminate();
                      }});

  Panel_EventsCtrls.Create({.Parent = this, .Name = "Panel_EventsCtrls"});
  ToolBar_Events.Create(
      {.Parent = &Panel_EventsCtrls, .Name = "ToolBar_Events", .Images = &ImageList_Icons, .ShowCaptions = false});
  // The add, remove and move buttons carry their own OnClick instead of a TAction, so unlike those
  // on ToolBar_Main they get no enabled state from an OnUpdate.
  ToolBar_Events.AddButton(
      {.Name = "ToolButton_EventAdd", .Caption = "Add", .ImageIndex = imgAdd, .OnClick = [this] { AddEvent(rpEnd); }});
  ToolBar_Events.AddButton(
      {.Name = "ToolButton_EventRemove", .Caption = "Remove", .ImageIndex = imgRemove, .OnClick = [this] {
         RemoveSelectedEvent();
       }});
  ToolBar_Events.AddButton(
      {.Name = "ToolButton_EventUp", .Caption = "Up", .ImageIndex = imgUp, .OnClick = [this] { MoveEventUp(); }});
  ToolBar_Events.AddButton(
      {.Name = "ToolButton_EventDown", .Caption = "Down", .ImageIndex = imgDown, .OnClick = [this] {
         MoveEventDown();
       }});
  Label_Logic.Create({.Parent = &Panel_EventsCtrls, .Name = "Label_Logic", .Caption = "Logic:"});
  CB_Logic.Create({.Parent = &Panel_EventsCtrls, .Name = "CB_Logic"});
  ToolBar_LogicHelp.Create(
      {.Parent = &Panel_EventsCtrls, .Name = "ToolBar_LogicHelp", .Images = &ImageList_Icons, .ShowCaptions = false});
  ToolBar_LogicHelp.AddButton({.Name = "SB_LogicHelp", .ImageIndex = imgLogicHelp, .Hint = "Logic", .OnClick = [] {
                                 MessageDlg(txt_logic_hint, TMsgDlgType::mtInformation, mbOK);
                               }});
  FEventsControls.Add(ToolBar_Events, {.Align = TAlign::Center})
      .AddSpace(6)
      .Add(Label_Logic, {.Align = TAlign::Center})
      .Add(CB_Logic, {.Align = TAlign::Center})
      .Add(ToolBar_LogicHelp, {.Align = TAlign::Center});
  // The layout is handed over by address, so the box has to be a member that lives as long as the
  // panel uses it.
  Panel_EventsCtrls.SetLayout(&FEventsControls);

  ToolBar_Main.Create({.Parent = this, .Name = "ToolBar_Main", .Images = &ImageList_Icons});
  ToolBar_Main.AddButton({.Name = "ToolButton_Settings", .Action = &Action_Settings});
  ToolBar_Main.AddButton({.Name = "ToolButton_Now", .Action = &Action_Now});
  FStartButton = ToolBar_Main.AddButton({.Name = "ToolButton_Start", .Action = &Action_StartEvents});
  // The stretch takes up the free width, which keeps the event controls at the left and the main
  // tool bar at the right.
  FTopRow.Add(Panel_EventsCtrls, {.Align = TAlign::Center}).AddStretch().Add(ToolBar_Main, {.Align = TAlign::Center});

  // Both lists use the same widths, 100 + 200 + 170 = 470, so their columns start out in line with
  // each other.
  const std::vector<TListView::TColumnArgs> eventColumns{{"Event", 100}, {"Details", 200}, {"Status", 170}};
  const std::vector<TListView::TColumnArgs> actionColumns{{"Action", 100}, {"Details", 200}, {"Status", 170}};
  LV_Events.Create({.Parent = this, .Name = "LV_Events", .Columns = eventColumns});
  ToolBar_Actions.Create(
      {.Parent = this, .Name = "ToolBar_Actions", .Images = &ImageList_Icons, .ShowCaptions = false});
  ToolBar_Actions.AddButton({.Name = "ToolButton_ActionAdd", .Caption = "Add", .ImageIndex = imgAdd, .OnClick = [this] {
                               AddAction(rpEnd);
                             }});
  ToolBar_Actions.AddButton(
      {.Name = "ToolButton_ActionRemove", .Caption = "Remove", .ImageIndex = imgRemove, .OnClick = [this] {
         RemoveSelectedAction();
       }});
  ToolBar_Actions.AddButton(
      {.Name = "ToolButton_ActionUp", .Caption = "Up", .ImageIndex = imgUp, .OnClick = [this] { MoveActionUp(); }});
  ToolBar_Actions.AddButton(
      {.Name = "ToolButton_ActionDown", .Caption = "Down", .ImageIndex = imgDown, .OnClick = [this] {
         MoveActionDown();
       }});
  LV_Actions.Create({.Parent = this, .Name = "LV_Actions", .Columns = actionColumns});
  // The panels are painted in the system's window colour, so that their captions seem to stand in
  // the empty list itself.
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  for (TListView* list : {&LV_Events, &LV_Actions}) {
    // The placeholder panel lies inside the list; the list must not paint over it.
    SetWindowLongW(list->Handle(), GWL_STYLE, GetWindowLongW(list->Handle(), GWL_STYLE) | WS_CLIPCHILDREN);
  }
  Panel_AddEvent.Create({.Parent = &LV_Events,
                         .Name = "Panel_AddEvent",
                         .Caption = "Click here to add event",
                         .BackColor = window,
                         .TextColor = clNavy,
                         .OnClick = [this] {
                           // The panel can be clicked while the planner is active, so the handler
                           // itself has to refuse to add a row then; the action panel below does
                           // the same.
                           if (!Planner->IsActive()) AddEvent(rpEnd);
                         }});
  Panel_AddAction.Create({.Parent = &LV_Actions,
                          .Name = "Panel_AddAction",
                          .Caption = "Click here to add action",
                          .BackColor = window,
                          .TextColor = clNavy,
                          .OnClick = [this] {
                            if (!Planner->IsActive()) AddAction(rpEnd);
                          }});
  // Both lists share their handlers; the flag says which one was used, true for events and false
  // for actions.
  LV_Events.OnClick = [this] { ListClick(Panel_AddEvent, true); };
  LV_Actions.OnClick = [this] { ListClick(Panel_AddAction, false); };
  LV_Events.OnDblClick = [this] { ListDblClick(LV_Events, true); };
  LV_Actions.OnDblClick = [this] { ListDblClick(LV_Actions, false); };

  StatusBar.Create({.Parent = this, .Name = "StatusBar", .Panels = {{25, true}, {25, true}, {50}}});
  StatusBar.OnDrawPanel = [this](int panel, HDC dc, const RECT& rect) { StatusBarDrawPanel(panel, dc, rect); };
  StatusBar.OnClick = [this](int x, int y) { StatusBarClick(x, y); };
  StatusBar.OnMouseMove = [this](int x, int y) { StatusBarMouseMove(x, y); };

  // Made after the tool bar, lists and panels, since it measures and places them through its
  // reference to the form.
  FLists = std::make_unique<TListsLayout>(*this);
  // Only the lists stretch: extra height goes to them, while the top row and the status bar keep
  // their own.
  FColumn.Add(FTopRow).Add(*FLists, {.Stretch = 1}).Add(StatusBar);
  SetLayout(&FColumn);
  SetActiveControl(&LV_Events);
  OnWindowStateChange = [this] { FormWindowStateChange(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

// Runs once, as the last step of the build before the window is placed. Settings, languages and
// menus come first, then the planner's callbacks and the outside services, and only then the
// default preset, so that loading it finds the window ready to respond.
void TForm_Main::InitForm() {
  FExitPrepared = false;
  FPromptOpen = false;
  RememberWindowState();
  // Two ways lead to a hidden start: the setting to minimize at launch, or events that start at
  // launch together with the setting to minimize when they start. Either one of the latter pair
  // alone still shows the window.
  FShowOnLaunch = !AppSettings.MinimizeOnProgramLaunch &&
                  !(AppSettings.MinimizeOnEventsStart && AppSettings.StartEventsOnProgramLaunch);
  // Protected: without the password the program starts in the tray.
  if (FShowOnLaunch && !AskProtectionPassword()) FShowOnLaunch = false;
  LanguageManager.OnLanguageSelected = [this](const std::string& code) { LanguageSelected(code); };
  LanguageManager.OnHowToTranslate = [] { ShellOpenWithErrorMessage(kTranslatePage); };
  // The folder names are simply appended, so GetExeFolder has to end in a backslash. Starting from
  // the program's folder makes the search independent of the current directory. The scan comes
  // before BuildLanguageMenu, which needs its result.
  LanguageManager.Scan(GetExeFolder() + "Languages", GetExeFolder() + "Languages\\Flags");
  BuildLanguageMenu();
  BuildPresetsMenu();
  BuildQuickActionsMenu();
  FillLogicCombo();
  // The lists are made in the window's font: only the larger one needs applying.
  if (AppSettings.IncreaseTablesFontSize) ApplyTablesFontSize(true);
  // Only prepared here: the timer stays off until it is enabled elsewhere, and then refreshes the
  // status once a second, in step with the whole seconds of the running time.
  Timer_Status.SetEnabled(false);
  Timer_Status.SetInterval(1000);
  Timer_Status.SetOnTimer([this] { RefreshStatus(); });
  // Set before the placement is restored, so that the lower limit is already known when a stored
  // size is applied.
  SetMinClientSize(kDesignedWidth, kDesignedHeight);
  RestoreWindowPlacement();
  StartPowerMonitor();
  // Done before the default preset is loaded, so that messages and state changes the planner
  // reports from then on reach the window.
  HookPlanner();
  TrayIcon.SetHint(Application().Title());
  SetTrayPicture(imgIdle);
  // The tray icon costs the shell a round of work the user cannot see before the window shows:
  // it is added once the window has painted.
  PostMessageW(Handle(), kMsgCompleteLaunch, 0, 0);
  GetEnvironmentVariableExpander().SetEnabled(AppSettings.ExpandEnvironmentVariablesSetting);
  // The handle is captured by value and the message is only posted, so the caller does not wait
  // for the window to handle it. A post that Windows refuses, for instance because the message
  // queue is full, is returned as false.
  GuiCommands().SetWakeUp([window = Handle()] { return PostMessageW(window, kMsgGuiCommands, 0, 0) != FALSE; });
  // The earlier holder is kept because the destructor has to put it back.
  FPreviousHolder = SetConfigurationHolder(this);
  LoadDefaultPreset(AppSettings.SaveAndLoadDefaultPreset);
  // Comes after the preset has filled the lists, so that the idle state and the ready text are set
  // for the configuration actually shown.
  SetRunningState(false);
  ShowReadyStatus();
}

// Each slot holds a single handler, and all of them capture this; the destructor clears the same
// six.
void TForm_Main::HookPlanner() {
  Planner->OnMessage = [this](TPlannerMessageKind kind, const std::string& text) { PlannerMessage(kind, text); };
  Planner->OnBeforeStart = [this] { PlannerBeforeStart(); };
  Planner->OnStarted = [this] { PlannerStarted(); };
  Planner->OnStopped = [this] { PlannerStopped(); };
  Planner->OnFinished = [this] { PlannerFinished(); };
  // Goes through the exit action, so that an exit asked for by the planner takes the same steps as
  // one chosen by the user.
  Planner->OnExitRequest = [this] { Action_Exit.Execute(); };
}
