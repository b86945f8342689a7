#include "app/MainForm.win32.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/ItemsForm.win32.h"
#include "app/uSettings.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPlanner.h"
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uMiscUtils.h"
#include "services/uWinUtils.h"
#include "ui/Application.win32.h"
#include "ui/ControlHelpers.win32.h"

TForm_Main* Form_Main = nullptr;

namespace {

constexpr TResourceString msg_status_ready{"ustrings.msg_status_ready", "Ready"};
constexpr TResourceString msg_status_started{"ustrings.msg_status_started", "Started"};
constexpr TResourceString msg_status_stopped{"ustrings.msg_status_stopped", "Stopped"};
constexpr TResourceString msg_status_finished{"ustrings.msg_status_finished", "Finished"};
constexpr TResourceString msg_balloon_started{"ustrings.msg_balloon_started", "Started"};
constexpr TResourceString msg_balloon_started_text{"ustrings.msg_balloon_started_text", "Events have been started."};
constexpr TResourceString msg_balloon_stopped{"ustrings.msg_balloon_stopped", "Stopped"};
constexpr TResourceString msg_balloon_stopped_text{"ustrings.msg_balloon_stopped_text", "Events have been stopped."};
constexpr TResourceString msg_balloon_finished{"ustrings.msg_balloon_finished", "Finished"};
constexpr TResourceString msg_balloon_finished_text{"ustrings.msg_balloon_finished_text",
                                                    "Actions have been executed."};
constexpr TResourceString swindowhide{"ustrings.swindowhide", "Hide"};
constexpr TResourceString swindowrestore{"ustrings.swindowrestore", "Restore"};

// The pictures of ImageList_Icons, by the program's icon resources.
constexpr int kIconResources[] = {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
enum : int {
  imgIdle = 0, imgRunning = 1, imgWebInterface = 3, imgLogicHelp = 4, imgProtection = 5, imgStart = 6,
  imgStop = 7, imgNow = 8, imgAdd = 9, imgRemove = 10, imgUp = 11, imgDown = 12
};

// The hidden texts of a row, after the three shown columns.
constexpr int kSettingsColumn = 3;
constexpr int kTypeColumn = 4;

// Posted by the constructor to finish the launch once the message loop runs.
constexpr UINT kMsgCompleteLaunch = WM_APP + 1;

constexpr int kDesignedWidth = 500;
constexpr int kDesignedHeight = 400;

const COLORREF clNavy = RGB(0, 0, 128);

constexpr uint32_t kF2 = vk::F1 + 1, kF3 = vk::F1 + 2, kF5 = vk::F1 + 4, kF6 = vk::F1 + 5, kF7 = vk::F1 + 6;

template <typename TItem>
std::vector<std::string> RowTexts(const TItem& item) {
  return {item.Name(), item.GetDescription(), item.GetStatusText(), item.GetSettingsString(), item.ID()};
}

template <typename TItem, typename TFind>
TItem* LoadRow(TListView& list, int index, TFind find) {
  if (index < 0 || index >= list.ItemCount()) return nullptr;
  TItem* prototype = find(list.ItemText(index, kTypeColumn));
  if (prototype) prototype->SetSettingsString(list.ItemText(index, kSettingsColumn));
  return prototype;
}

// Writes the planner's statuses into the status column; only cells that change are touched, so
// a refresh repaints no more than what it changed.
void SetStatusColumn(TListView& list, const std::function<std::string(int)>& status) {
  for (int i = 0; i < list.ItemCount(); ++i) {
    std::string text = status(i);
    if (list.ItemText(i, 2) != text) list.SetItemText(i, 2, text);
  }
}

}  // namespace

// The two lists share the room below the top row in equal heights, with the action tool bar
// above the action list; a visible placeholder panel lies centred across its list.
class TForm_Main::TListsLayout : public ILayoutItem {
public:
  explicit TListsLayout(TForm_Main& form) : FForm(form) {}

  TSize IdealSize(int dpi) override {
    TSize bar = FForm.ToolBar_Actions.IdealSize(dpi);
    return {std::max(bar.Width, ScaleToDpi(300, dpi)), bar.Height + 2 * ScaleToDpi(100, dpi) + ScaleToDpi(kGap, dpi)};
  }

  void Place(const TRect& bounds, int dpi) override {
    int bar = FForm.ToolBar_Actions.IdealSize(dpi).Height;
    int half = std::max(0, (bounds.Height - bar - ScaleToDpi(kGap, dpi)) / 2);
    FForm.LV_Events.SetBounds({bounds.Left, bounds.Top, bounds.Width, half});
    int actionsTop = bounds.Bottom() - half;
    FForm.LV_Actions.SetBounds({bounds.Left, actionsTop, bounds.Width, half});
    FForm.ToolBar_Actions.SetBounds({bounds.Left, actionsTop - bar, bounds.Width, bar});
    PlacePanel(FForm.Panel_AddEvent, FForm.LV_Events, dpi);
    PlacePanel(FForm.Panel_AddAction, FForm.LV_Actions, dpi);
  }

private:
  static constexpr int kGap = 10;

  static void PlacePanel(TPanel& panel, TListView& list, int dpi) {
    if (!panel.Visible()) return;
    TSize client = list.ClientSize();
    int height = panel.IdealSize(dpi).Height;
    panel.SetBounds({0, (client.Height - height) / 2 + ScaleToDpi(10, dpi), client.Width, height});
  }

  TForm_Main& FForm;
};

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
  for (int resource : kIconResources) ImageList_Icons.AddIconResource(resource);
  Create({.Name = "TForm_Main",
          .Caption = "Zentrio",
          .ClientWidth = kDesignedWidth,
          .ClientHeight = kDesignedHeight,
          .ShowInTaskBar = true,
          .TopMost = AlwaysOnTop});
  Form_Main = this;
  Application().SetMainForm(this);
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
  Planner->OnMessage = nullptr;
  Planner->OnBeforeStart = nullptr;
  Planner->OnStarted = nullptr;
  Planner->OnStopped = nullptr;
  Planner->OnFinished = nullptr;
  Planner->OnExitRequest = nullptr;
  SetConfigurationHolder(FPreviousHolder);
  if (Form_Main == this) Form_Main = nullptr;
}

void TForm_Main::CreateControls() {
  ActionList.Create({.Owner = this, .Name = "ActionList", .Images = &ImageList_Icons});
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
  Action_RestoreHide.Create({.List = &ActionList,
                             .Name = "Action_RestoreHide",
                             .Caption = "Restore/Hide",
                             .OnExecute = [this] { ToggleWindow(); },
                             .OnUpdate = [this](TAction& a) {
                               a.SetCaption(IsWindowVisible(Handle()) ? swindowhide.Str() : swindowrestore.Str());
                             }});
  Action_Exit.Create({.List = &ActionList, .Name = "Action_Exit", .Caption = "Exit", .OnExecute = [this] {
                        FDispatcher.PrepareExit();
                        PrepareExit();
                        Application().Terminate();
                      }});

  Panel_EventsCtrls.Create({.Parent = this, .Name = "Panel_EventsCtrls"});
  ToolBar_Events.Create(
      {.Parent = &Panel_EventsCtrls, .Name = "ToolBar_Events", .Images = &ImageList_Icons, .ShowCaptions = false});
  ToolBar_Events.AddButton({.Name = "ToolButton_EventAdd", .Caption = "Add", .ImageIndex = imgAdd,
                            .OnClick = [this] { AddEvent(rpEnd); }});
  ToolBar_Events.AddButton({.Name = "ToolButton_EventRemove", .Caption = "Remove", .ImageIndex = imgRemove,
                            .OnClick = [this] { RemoveSelectedEvent(); }});
  ToolBar_Events.AddButton({.Name = "ToolButton_EventUp", .Caption = "Up", .ImageIndex = imgUp,
                            .OnClick = [this] { MoveEventUp(); }});
  ToolBar_Events.AddButton({.Name = "ToolButton_EventDown", .Caption = "Down", .ImageIndex = imgDown,
                            .OnClick = [this] { MoveEventDown(); }});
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
  Panel_EventsCtrls.SetLayout(&FEventsControls);

  ToolBar_Main.Create({.Parent = this, .Name = "ToolBar_Main", .Images = &ImageList_Icons});
  ToolBar_Main.AddButton({.Name = "ToolButton_Now", .Action = &Action_Now});
  FStartButton = ToolBar_Main.AddButton({.Name = "ToolButton_Start", .Action = &Action_StartEvents});
  FTopRow.Add(Panel_EventsCtrls, {.Align = TAlign::Center}).AddStretch().Add(ToolBar_Main, {.Align = TAlign::Center});

  const std::vector<TListView::TColumnArgs> eventColumns{{"Event", 100}, {"Details", 200}, {"Status", 170}};
  const std::vector<TListView::TColumnArgs> actionColumns{{"Action", 100}, {"Details", 200}, {"Status", 170}};
  LV_Events.Create({.Parent = this, .Name = "LV_Events", .Columns = eventColumns});
  ToolBar_Actions.Create({.Parent = this, .Name = "ToolBar_Actions", .Images = &ImageList_Icons, .ShowCaptions = false});
  ToolBar_Actions.AddButton({.Name = "ToolButton_ActionAdd", .Caption = "Add", .ImageIndex = imgAdd,
                             .OnClick = [this] { AddAction(rpEnd); }});
  ToolBar_Actions.AddButton({.Name = "ToolButton_ActionRemove", .Caption = "Remove", .ImageIndex = imgRemove,
                             .OnClick = [this] { RemoveSelectedAction(); }});
  ToolBar_Actions.AddButton({.Name = "ToolButton_ActionUp", .Caption = "Up", .ImageIndex = imgUp,
                             .OnClick = [this] { MoveActionUp(); }});
  ToolBar_Actions.AddButton({.Name = "ToolButton_ActionDown", .Caption = "Down", .ImageIndex = imgDown,
                             .OnClick = [this] { MoveActionDown(); }});
  LV_Actions.Create({.Parent = this, .Name = "LV_Actions", .Columns = actionColumns});
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  for (TListView* list : {&LV_Events, &LV_Actions}) {
    // The placeholder panel lies inside the list; the list must not paint over it.
    SetWindowLongW(list->Handle(), GWL_STYLE, GetWindowLongW(list->Handle(), GWL_STYLE) | WS_CLIPCHILDREN);
  }
  Panel_AddEvent.Create({.Parent = &LV_Events, .Name = "Panel_AddEvent", .Caption = "Click here to add event",
                         .BackColor = window, .TextColor = clNavy, .OnClick = [this] {
                           if (!Planner->IsActive()) AddEvent(rpEnd);
                         }});
  Panel_AddAction.Create({.Parent = &LV_Actions, .Name = "Panel_AddAction", .Caption = "Click here to add action",
                          .BackColor = window, .TextColor = clNavy, .OnClick = [this] {
                            if (!Planner->IsActive()) AddAction(rpEnd);
                          }});
  LV_Events.OnClick = [this] { ListClick(Panel_AddEvent, true); };
  LV_Actions.OnClick = [this] { ListClick(Panel_AddAction, false); };
  LV_Events.OnDblClick = [this] { ListDblClick(LV_Events, true); };
  LV_Actions.OnDblClick = [this] { ListDblClick(LV_Actions, false); };

  StatusBar.Create({.Parent = this, .Name = "StatusBar", .Panels = {{25, true}, {25, true}, {50}}});
  StatusBar.OnDrawPanel = [this](int panel, HDC dc, const RECT& rect) { StatusBarDrawPanel(panel, dc, rect); };

  FLists = std::make_unique<TListsLayout>(*this);
  FColumn.Add(FTopRow).Add(*FLists, {.Stretch = 1}).Add(StatusBar);
  SetLayout(&FColumn);
  SetActiveControl(&LV_Events);
  OnWindowStateChange = [this] { FormWindowStateChange(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

void TForm_Main::CreateListMenu(TPopupMenu& menu, const std::string& kind, bool events) {
  auto add = [this, events](TRowInsertPosition position) { events ? AddEvent(position) : AddAction(position); };
  auto edit = [this, events] { events ? EditEvent() : EditAction(); };
  auto remove = [this, events] { events ? RemoveSelectedEvent() : RemoveSelectedAction(); };
  auto removeAll = [this, events] { events ? SetEvents({}) : SetActions({}); };
  auto up = [this, events] { events ? MoveEventUp() : MoveActionUp(); };
  auto down = [this, events] { events ? MoveEventDown() : MoveActionDown(); };
  std::string prefix = "MI_" + kind;
  TMenuItem& root = menu.Items();
  root.Add({.Name = prefix + "AddNew", .Caption = "Add", .ShortCut = ShortCut(vk::Insert), .OnClick = [add] { add(rpEnd); }});
  TMenuItem& above = root.Add({.Name = prefix + "AddAbove", .Caption = "Add (above)", .OnClick = [add] { add(rpAbove); }});
  TMenuItem& below = root.Add({.Name = prefix + "AddBelow", .Caption = "Add (below)", .OnClick = [add] { add(rpBelow); }});
  root.Add({.Caption = "-"});
  TMenuItem& editItem = root.Add({.Name = prefix + "Edit", .Caption = "Edit", .ShortCut = ShortCut(vk::Return), .OnClick = edit});
  TMenuItem& removeItem =
      root.Add({.Name = prefix + "Remove", .Caption = "Remove", .ShortCut = ShortCut(vk::Delete), .OnClick = remove});
  TMenuItem& removeAllItem = root.Add(
      {.Name = prefix + "RemoveAll", .Caption = "Remove All", .ShortCut = ShortCut(vk::Delete, scCtrl), .OnClick = removeAll});
  root.Add({.Caption = "-"});
  TMenuItem& upItem = root.Add({.Name = prefix + "MoveUp", .Caption = "Move Up", .ShortCut = ShortCut(vk::Up, scCtrl), .OnClick = up});
  TMenuItem& downItem =
      root.Add({.Name = prefix + "MoveDown", .Caption = "Move Down", .ShortCut = ShortCut(vk::Down, scCtrl), .OnClick = down});
  TListView& list = events ? LV_Events : LV_Actions;
  menu.OnPopup = [&list, &above, &below, &editItem, &removeItem, &removeAllItem, &upItem, &downItem] {
    bool selected = list.Selected() >= 0;
    for (TMenuItem* item : {&editItem, &above, &below, &removeItem, &upItem, &downItem})
      item->Action().SetEnabled(selected);
    removeAllItem.Action().SetEnabled(list.ItemCount() > 0);
  };
}

void TForm_Main::CreateMenus() {
  TMenuItem& file = MainMenu.Items().Add({.Name = "MI_File", .Caption = "&File"});
  file.Add({.Name = "MI_AddEvent", .Caption = "Add Event", .ShortCut = ShortCut(kF2), .OnClick = [this] {
              AddEvent(rpEnd);
            }});
  file.Add({.Name = "MI_AddAction", .Caption = "Add Action", .ShortCut = ShortCut(kF3), .OnClick = [this] {
              AddAction(rpEnd);
            }});
  file.Add({.Caption = "-"});
  file.Add({.Name = "MI_Start", .Action = &Action_StartEvents});
  file.Add({.Name = "MI_Stop", .Action = &Action_StopEvents});
  file.Add({.Name = "MI_Now", .Action = &Action_Now});
  file.Add({.Caption = "-"});
  file.Add({.Name = "MI_Exit", .Action = &Action_Exit});
  SetMenu(&MainMenu);

  CreateListMenu(PM_Events, "Events", true);
  CreateListMenu(PM_Actions, "Actions", false);

  TMenuItem& tray = PM_Tray.Items();
  MI_TrayStart = &tray.Add({.Name = "MI_TrayStart", .Action = &Action_StartEvents});
  MI_TrayStop = &tray.Add({.Name = "MI_TrayStop", .Action = &Action_StopEvents});
  tray.Add({.Name = "MI_TrayNow", .Action = &Action_Now});
  tray.Add({.Caption = "-"});
  tray.Add({.Name = "MI_RestoreHide", .Action = &Action_RestoreHide});
  tray.Add({.Name = "MI_TrayExit", .Action = &Action_Exit});
  TrayIcon.OnDblClick = [this] { TrayIconDblClick(); };
  TrayIcon.OnMouseUp = [this](TMouseButton button, int x, int y) { TrayIconMouseUp(button, x, y); };
}

void TForm_Main::InitForm() {
  FExitPrepared = false;
  RememberWindowState();
  FShowOnLaunch = !MinimizeOnProgramLaunch && !(MinimizeOnEventsStart && StartEventsOnProgramLaunch);
  FillLogicCombo();
  // The lists are made in the window's font: only the larger one needs applying.
  if (IncreaseTablesFontSize) ApplyTablesFontSize(true);
  Timer_Status.SetEnabled(false);
  Timer_Status.SetInterval(1000);
  Timer_Status.SetOnTimer([this] { RefreshStatus(); });
  SetMinClientSize(kDesignedWidth, kDesignedHeight);
  RestoreWindowPlacement();
  HookPlanner();
  TrayIcon.SetHint(Application().Title());
  SetTrayPicture(imgIdle);
  // The tray icon costs the shell a round of work the user cannot see before the window shows:
  // it is added once the window has painted.
  PostMessageW(Handle(), kMsgCompleteLaunch, 0, 0);
  GetEnvironmentVariableExpander().SetEnabled(ExpandEnvironmentVariablesSetting);
  FPreviousHolder = SetConfigurationHolder(this);
  LoadDefaultPreset(SaveAndLoadDefaultPreset);
  SetRunningState(false);
  SetStatus(msg_status_ready, "");
}

void TForm_Main::HookPlanner() {
  Planner->OnMessage = [this](TPlannerMessageKind kind, const std::string& text) { PlannerMessage(kind, text); };
  Planner->OnBeforeStart = [this] { PlannerBeforeStart(); };
  Planner->OnStarted = [this] { PlannerStarted(); };
  Planner->OnStopped = [this] { PlannerStopped(); };
  Planner->OnFinished = [this] { PlannerFinished(); };
  Planner->OnExitRequest = [this] { Action_Exit.Execute(); };
}

void TForm_Main::FillLogicCombo() {
  CB_Logic.Clear();
  for (int logic = zelALL; logic <= zel1BY1; ++logic) CB_Logic.Add(LogicNames[logic].Str(), logic);
  CB_Logic.SetItemIndex(0);
}

TZeLogic TForm_Main::GetSelectedLogic() { return static_cast<TZeLogic>(CB_Logic.ItemData(CB_Logic.ItemIndex())); }

void TForm_Main::SelectLogic(TZeLogic logic) {
  for (int i = 0; i < CB_Logic.Count(); ++i) {
    if (CB_Logic.ItemData(i) == logic) {
      CB_Logic.SetItemIndex(i);
      return;
    }
  }
  throw Exception(Format("Unknown logic selected: %d", {static_cast<int>(logic)}));
}

// Rows and items

int TForm_Main::AddEventRow(const TZeEventObject* item, int index) {
  if (!item) return -1;
  int row = LV_Events.InsertItem(index, RowTexts(*item));
  if (Panel_AddEvent.Visible()) Panel_AddEvent.SetVisible(false);
  return row;
}

int TForm_Main::AddActionRow(const TZeActionObject* item, int index) {
  if (!item) return -1;
  int row = LV_Actions.InsertItem(index, RowTexts(*item));
  if (Panel_AddAction.Visible()) Panel_AddAction.SetVisible(false);
  return row;
}

TZeEventObject* TForm_Main::RowToEvent(int index) {
  return LoadRow<TZeEventObject>(LV_Events, index, [](const std::string& id) { return FindEventType(id); });
}

TZeActionObject* TForm_Main::RowToAction(int index) {
  return LoadRow<TZeActionObject>(LV_Actions, index, [](const std::string& id) { return FindActionType(id); });
}

TZeEvents TForm_Main::GetEvents() {
  TZeEvents events;
  for (int i = 0; i < EventRowCount(); ++i)
    if (TZeEventObject* prototype = RowToEvent(i)) events.push_back(prototype->Clone(true));
  return events;
}

TZeActions TForm_Main::GetActions() {
  TZeActions actions;
  for (int i = 0; i < ActionRowCount(); ++i)
    if (TZeActionObject* prototype = RowToAction(i)) actions.push_back(prototype->Clone(true));
  return actions;
}

void TForm_Main::SetEvents(const TZeEvents& events) {
  LV_Events.BeginUpdate();
  LV_Events.Clear();
  for (const auto& event : events) AddEventRow(event.get(), -1);
  LV_Events.EndUpdate();
}

void TForm_Main::SetActions(const TZeActions& actions) {
  LV_Actions.BeginUpdate();
  LV_Actions.Clear();
  for (const auto& action : actions) AddActionRow(action.get(), -1);
  LV_Actions.EndUpdate();
}

void TForm_Main::AddEvent(TRowInsertPosition position) {
  FItems.SetupAddEvent();
  if (FItems.ShowModal() == mrCancel) return;
  int row = AddEventRow(FItems.GetEvent(), InsertIndexFor(LV_Events.Selected(), position));
  SelectListViewItem(LV_Events, row, true);
  FocusNewRow(LV_Events, row);
}

void TForm_Main::AddAction(TRowInsertPosition position) {
  FItems.SetupAddAction();
  if (FItems.ShowModal() == mrCancel) return;
  int row = AddActionRow(FItems.GetAction(), InsertIndexFor(LV_Actions.Selected(), position));
  SelectListViewItem(LV_Actions, row, true);
  FocusNewRow(LV_Actions, row);
}

void TForm_Main::EditEvent() {
  int index = LV_Events.Selected();
  TZeEventObject* item = RowToEvent(index);
  if (!item) return;
  FItems.SetupEditEvent(*item);
  if (FItems.ShowModal() == mrCancel) return;
  TZeEventObject* edited = FItems.GetEvent();
  if (!edited) return;
  LV_Events.DeleteItem(index);
  int row = AddEventRow(edited, index);
  SelectListViewItem(LV_Events, row, true);
  FocusNewRow(LV_Events, row);
}

void TForm_Main::EditAction() {
  int index = LV_Actions.Selected();
  TZeActionObject* item = RowToAction(index);
  if (!item) return;
  FItems.SetupEditAction(*item);
  if (FItems.ShowModal() == mrCancel) return;
  TZeActionObject* edited = FItems.GetAction();
  if (!edited) return;
  LV_Actions.DeleteItem(index);
  int row = AddActionRow(edited, index);
  SelectListViewItem(LV_Actions, row, true);
  FocusNewRow(LV_Actions, row);
}

void TForm_Main::FocusNewRow(TListView& list, int row) {
  // The keys that follow (Delete, Enter) must act on the list that holds the new row, not on the
  // one that had the focus when the command came (F3 from the event list adds an action).
  if (row >= 0) SetActiveControl(&list);
}

void TForm_Main::MoveEventUp() { MoveListViewItem(LV_Events, LV_Events.Selected(), LV_Events.Selected() - 1, true); }

void TForm_Main::MoveEventDown() { MoveListViewItem(LV_Events, LV_Events.Selected(), LV_Events.Selected() + 1, true); }

void TForm_Main::MoveActionUp() { MoveListViewItem(LV_Actions, LV_Actions.Selected(), LV_Actions.Selected() - 1, true); }

void TForm_Main::MoveActionDown() {
  MoveListViewItem(LV_Actions, LV_Actions.Selected(), LV_Actions.Selected() + 1, true);
}

void TForm_Main::ListClick(TPanel& placeholder, bool events) {
  if (Planner->IsActive() || !placeholder.Visible()) return;
  events ? AddEvent(rpEnd) : AddAction(rpEnd);
}

void TForm_Main::ListDblClick(TListView& list, bool events) {
  if (Planner->IsActive()) return;
  if (list.Selected() < 0) events ? AddEvent(rpEnd) : AddAction(rpEnd);
  else events ? EditEvent() : EditAction();
}

void TForm_Main::ApplyTablesFontSize(bool increase) {
  for (TListView* list : {&LV_Events, &LV_Actions}) list->SetFontStyle({.SizeDelta = increase ? 1 : 0});
}

// Planner callbacks and status

void TForm_Main::PlannerMessage(TPlannerMessageKind kind, const std::string& text) {
  EndBusyCursor();
  TMsgDlgType type = kind == pmkWarning ? TMsgDlgType::mtWarning
                     : kind == pmkError ? TMsgDlgType::mtError
                                        : TMsgDlgType::mtInformation;
  MessageDlg(text, type, mbOK);
}

void TForm_Main::PlannerBeforeStart() {
  Planner->Clear();
  Planner->SetLogic(GetSelectedLogic());
  Planner->SetActions(GetActions());
  Planner->SetEvents(GetEvents());
}

void TForm_Main::PlannerStarted() {
  SetRunningState(true);
  RefreshStatus();
  SetStatus(msg_status_started, "");
  if (PreventSystemSleepWhileRunning) RequestKeepAwake(KeepDisplayOnWhileRunning);
  if (MinimizeOnEventsStart) ShowOrHideWindow(true);
  ShowBalloon(msg_balloon_started, msg_balloon_started_text);
}

void TForm_Main::PlannerStopped() {
  SetRunningState(false);
  RefreshStatus();
  SetStatus(msg_status_stopped, "");
  ReleaseKeepAwake();
  ShowBalloon(msg_balloon_stopped, msg_balloon_stopped_text);
}

void TForm_Main::PlannerFinished() {
  SetRunningState(false);
  RefreshStatus();
  SetStatus(msg_status_finished, "");
  // The run is over: nothing is left that the computer should stay awake for.
  ReleaseKeepAwake();
  ShowBalloon(msg_balloon_finished, msg_balloon_finished_text);
}

void TForm_Main::ShowBalloon(const std::string& title, const std::string& text) {
  if (!ShowTrayMessages) return;
  // A balloon needs the icon, also when the session starts before the launch is complete.
  CompleteLaunch();
  TrayIcon.ShowBalloon(title, text, TBalloonKind::Information);
}

void TForm_Main::SetStatus(const std::string& text, const std::string& hint) {
  StatusBar.SetPanelText(2, text);
  TrayIcon.SetHint(hint.empty() ? text : hint);
}

void TForm_Main::RefreshStatus() {
  bool active = Planner->IsActive();
  SetStatusColumn(LV_Actions, [](int i) { return Planner->GetActionStatus(i); });
  SetStatusColumn(LV_Events, [active](int i) { return active ? Planner->GetEventStatus(i) : std::string(); });
  if (!active) return;
  TRunningStatus status = RunningStatus(*Planner, EventRowCount());
  SetStatus(status.Text, status.Hint);
}

void TForm_Main::SetRunningState(bool running) {
  SetStartStopControls(!running);
  SetTrayPicture(running ? imgRunning : imgIdle);
  Timer_Status.SetEnabled(running);
  // Enabling refreshes every button of the bars inside: done only when the state changes.
  for (TWnd* controls : {static_cast<TWnd*>(&Panel_EventsCtrls), static_cast<TWnd*>(&ToolBar_Actions)})
    if (controls->Enabled() == running) controls->SetEnabled(!running);
  LV_Events.SetPopupMenu(running ? nullptr : &PM_Events);
  LV_Actions.SetPopupMenu(running ? nullptr : &PM_Actions);
}

void TForm_Main::SetStartStopControls(bool showStart) {
  FShowStart = showStart;
  ToolBar_Main.SetButtonAction(FStartButton, showStart ? Action_StartEvents : Action_StopEvents);
  Action_StartEvents.Update();
  Action_StopEvents.Update();
  MI_TrayStart->SetDefault(showStart);
  MI_TrayStop->SetDefault(!showStart);
}

void TForm_Main::SetTrayPicture(int image) {
  if (image == FTrayImage) return;
  FTrayImage = image;
  TrayIcon.SetIcon(ImageList_Icons.Icon(image, SystemMetricForDpi(SM_CXSMICON, SystemDpi())));
}

void TForm_Main::ActionStartEventsExecute() {
  struct TBusy {
    TBusy() { BeginBusyCursor(); }
    ~TBusy() { EndBusyCursor(); }
  } busy;
  FDispatcher.Start(0);
}

void TForm_Main::StatusBarDrawPanel(int panel, HDC dc, const RECT& rect) {
  if (panel > 1) return;
  int size = ImageList_Icons.Size(Dpi());
  ImageList_Icons.Draw(dc, panel == 0 ? imgWebInterface : imgProtection, rect.left + (rect.right - rect.left - size) / 2,
                       rect.top + (rect.bottom - rect.top - size) / 2, size,
                       panel == 0 ? WebInterfaceEnabled : ProtectionEnabled);
}

// Showing and hiding

void TForm_Main::RememberWindowState() {
  TWindowState state = WindowState();
  if (state != TWindowState::Minimized) FLastWindowState = state;
}

void TForm_Main::FormWindowStateChange() {
  RememberWindowState();
  if (WindowState() == TWindowState::Minimized) Hide();
}

void TForm_Main::ShowOrHideWindow(bool hide) {
  if (hide) {
    Hide();
    return;
  }
  SetWindowState(FLastWindowState);
  Show();
  Application().BringToFront();
}

void TForm_Main::TrayIconDblClick() { ToggleWindow(); }

void TForm_Main::TrayIconMouseUp(TMouseButton button, int x, int y) {
  bool visible = IsWindowVisible(Handle());
  if (button == TMouseButton::Left) {
    if (visible) Application().BringToFront();
    return;
  }
  if (button != TMouseButton::Right) return;
  if (visible) Application().BringToFront();
  else SetForegroundWindow(Handle());
  TrayIcon.PopupMenuAt(PM_Tray, x, y);
}

// Placement and the end of the session

void TForm_Main::RestoreWindowPlacement() {
  if (MainPosX > 0 && MainPosY > 0) {
    EnsurePlaced();
    TRect bounds = Bounds();
    SetBounds({MainPosX, MainPosY, MainWidth > 0 ? MainWidth : bounds.Width, MainHeight > 0 ? MainHeight : bounds.Height});
  }
  for (auto [text, list] : ColumnWidthSettings()) {
    TIntegerArray widths = TextToIntegerArray(*text);
    // Widths that are already right are left alone: each change lays the list's header out anew.
    for (int i = 0; i < static_cast<int>(widths.size()) && i < list->ColumnCount(); ++i)
      if (list->ColumnWidth(i) != widths[i]) list->SetColumnWidth(i, widths[i]);
  }
}

std::vector<std::pair<std::string*, TListView*>> TForm_Main::ColumnWidthSettings() {
  return {{&EventsListColumnWidths, &LV_Events}, {&ActionsListColumnWidths, &LV_Actions}};
}

void TForm_Main::SaveWindowPlacement() {
  RECT rect;
  WINDOWPLACEMENT placement{sizeof placement};
  if ((IsIconic(Handle()) || IsZoomed(Handle())) && GetWindowPlacement(Handle(), &placement)) {
    // A minimised or maximised window keeps its normal bounds here, in work-area coordinates.
    rect = placement.rcNormalPosition;
    MONITORINFO monitor{sizeof monitor};
    if (GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor))
      OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top);
  } else {
    GetWindowRect(Handle(), &rect);
  }
  MainPosX = rect.left;
  MainPosY = rect.top;
  MainWidth = rect.right - rect.left;
  MainHeight = rect.bottom - rect.top;
  for (auto [text, list] : ColumnWidthSettings()) {
    TIntegerArray widths;
    for (int i = 0; i < list->ColumnCount(); ++i) widths.push_back(list->ColumnWidth(i));
    *text = IntegerArrayToText(widths);
  }
}

void TForm_Main::CompleteLaunch() {
  if (FLaunchCompleted) return;
  FLaunchCompleted = true;
  TrayIcon.SetVisible(!HideTrayIcon);
}

void TForm_Main::PrepareExit() {
  if (FExitPrepared) return;
  FExitPrepared = true;
  SaveWindowPlacement();
  SaveDefaultPreset(SaveAndLoadDefaultPreset);
}

void TForm_Main::FormClose(TCloseAction& action) {
  if (MinimizeOnCloseClick) {
    action = TCloseAction::None;
    Hide();
    return;
  }
  FDispatcher.PrepareExit();
  PrepareExit();
}

LRESULT TForm_Main::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case kMsgCompleteLaunch:
      // Posted messages come before paint: the window is painted first, so it shows complete
      // before the rest of the launch runs.
      if (IsWindowVisible(Handle())) RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      CompleteLaunch();
      return 0;
    case WM_ENDSESSION:
      // Windows ends the process once this returns: the session is saved now.
      if (wParam) {
        PrepareExit();
        SaveAppSettings(GetSettingsFileName());
      }
      return 0;
  }
  return TForm::WndProc(msg, wParam, lParam);
}
