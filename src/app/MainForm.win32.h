// The main window: the live configuration (the event list, the logic and the action list, whose
// rows hold each item's type ID and settings string), the planner's only client, the status bar,
// the tray icon with its menu, and the start and end of the program's session.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MainForm.h"
#include "app/uCommandDispatcher.h"
#include "core/uPresets.h"
#include "services/uPowerNotify.h"
#include "services/uTimer.h"
#include "ui/Actions.win32.h"
#include "ui/ComCtrls.win32.h"
#include "ui/Forms.win32.h"
#include "ui/ImageLists.win32.h"
#include "ui/ListViews.win32.h"
#include "ui/Menus.win32.h"
#include "ui/StdCtrls.win32.h"
#include "ui/ToolBars.win32.h"
#include "ui/TrayIcon.win32.h"

class TForm_Items;
enum class TOptionsPage;

class TForm_Main : public TForm, public IConfigurationHolder {
public:
  // Needs the planner, the registries and the settings; hooks the planner's callbacks and loads
  // the default preset. Rows are added and edited in the items dialog. The tray shell is the
  // system's unless a test hands in its own.
  explicit TForm_Main(TForm_Items& items, ITrayShell& trayShell = SystemTrayShell());
  ~TForm_Main() override;

  // Whether the program shows this window when its message loop starts (the settings may keep it
  // in the tray).
  bool ShowOnLaunch() const { return FShowOnLaunch; }
  // Called once from the message loop, after the window's first paint (or at once when it starts
  // hidden): the start-up's work that the window does not show, done after it is on the screen.
  std::function<void()> OnLaunchPainted;

  // The live configuration, for presets and the planner.
  TZeLogic GetSelectedLogic() override;
  // Raises Exception "Unknown logic selected: %d" for a value that no line carries.
  void SelectLogic(TZeLogic logic) override;
  TZeEvents GetEvents() override;
  TZeActions GetActions() override;
  void SetEvents(const TZeEvents& events) override;
  void SetActions(const TZeActions& actions) override;

  // Rows from items and back. A row takes the item's name, description, status, settings string
  // and type ID; the Row functions give the registry's prototype loaded with the row, or nullptr
  // for a row outside the list or of an unknown type.
  int AddEventRow(const TZeEventObject* item, int index);
  int AddActionRow(const TZeActionObject* item, int index);
  TZeEventObject* RowToEvent(int index);
  TZeActionObject* RowToAction(int index);
  int EventRowCount() const { return LV_Events.ItemCount(); }
  int ActionRowCount() const { return LV_Actions.ItemCount(); }

  // The list commands; each works on the selected row.
  void AddEvent(TRowInsertPosition position);
  void AddAction(TRowInsertPosition position);
  void EditEvent();
  void EditAction();
  void RemoveSelectedEvent() { LV_Events.DeleteItem(LV_Events.Selected()); }
  void RemoveSelectedAction() { LV_Actions.DeleteItem(LV_Actions.Selected()); }
  void MoveEventUp();
  void MoveEventDown();
  void MoveActionUp();
  void MoveActionDown();

  // Both lists in the window's font, or one point larger.
  void ApplyTablesFontSize(bool increase);
  // The status bar's text and the tray hint (the text itself when Hint is empty).
  void SetStatus(const std::string& text, const std::string& hint);
  // "Ready": the state of a new window and of a new project.
  void ShowReadyStatus();
  // The status columns from the planner, and while it is active the running time.
  void RefreshStatus();
  void ShowOrHideWindow(bool hide);
  void ToggleWindow() { ShowOrHideWindow(IsWindowVisible(Handle()) != FALSE); }
  // Copies the window's position and size and the column widths into the settings.
  void SaveWindowPlacement();
  // Once per run: the placement into the settings and the default preset saved.
  void PrepareExit();
  // Once: the launch's work the user cannot see before the window shows (the tray icon). It runs
  // from the message loop once the window has painted, or sooner when something needs it.
  void CompleteLaunch();

  // The presets: the Load submenu rebuilt from the presets folder, and the commands.
  void BuildPresetsMenu();
  void LoadPresetMenuClick(const TMenuItem& item);
  void SaveClick();
  void SaveAsClick();
  void BrowseClick();
  void ImportPresetsClick();
  // The tray's Actions submenu, one item per quick action.
  void BuildQuickActionsMenu();
  // Shell links that start the program with "/action" or "/preset"; each gives how many were
  // made (0 when the folder does not exist).
  int CreateQuickActionLinks(const std::string& folder);
  int CreatePresetLinks(const std::string& folder);
  void CreateLinksToActionsClick();
  void CreateLinksToPresetsClick();

  // The lists and the whole configuration as plain text, as the export commands copy them.
  std::string EventRowText(int index) const;
  std::string ActionRowText(int index) const;
  std::string EventsToText() const;
  std::string ActionsToText() const;
  std::string ConfigurationToText();

  // True when protection is off or the user typed the protection password.
  bool AskProtectionPassword();
  // Another instance asked this one to show itself.
  void InstanceMessage(const std::string& text);
  void PowerEvent(TPowerEvent event);
  TPowerEventMonitor* PowerMonitor() const { return FPowerMonitor.get(); }
  // What the web interface asks for, through the GUI command queue. A quick action runs only
  // when it is registered and a preset loads only when it is listed: nothing from outside
  // becomes part of a path. A preset stops the planner at once, but while a modal window of the
  // program is open (the window is disabled: the items dialog may be editing a row) it loads
  // and starts only once that window has closed.
  void WMRunQuickAction(const std::string& id);
  void WMStartPreset(const std::string& name);
  void WMCloseApplication() { Action_Exit.Execute(); }
  // Carries out the presets that waited for a modal window, then what the queue holds; the
  // queue's wake-up message calls it, and so does the window when it is enabled again.
  void DrainGuiCommands();

  void NewProject();
  // Saves the session and the settings, then starts the program again.
  void NewInstance();
  // The options dialog, modally, on the page it shows or on the given one.
  void ShowSettings();
  void ShowSettingsPage(TOptionsPage page);
  // The tray's Options: at the bottom right of the work area while the window is hidden.
  void ShowOptions();
  void OpenWebInterface();
  void LanguageSelected(const std::string& code);
  // The status bar's two icons drawn again with the current settings.
  void RefreshStatusIcons();

  TCommandDispatcher& Dispatcher() { return FDispatcher; }

  TImageList ImageList_Icons;
  TActionList ActionList;
  TAction Action_StartEvents, Action_StopEvents, Action_Now, Action_RestoreHide, Action_Exit;
  TAction Action_NewProject, Action_NewInstance, Action_Settings, Action_ExportToClipboard, Action_OpenWebInterface;
  TMainMenu MainMenu;
  TPopupMenu PM_Events, PM_Actions, PM_Tray;
  TPanel Panel_EventsCtrls;
  TToolBar ToolBar_Events;
  TLabel Label_Logic;
  TComboBox CB_Logic;
  TToolBar ToolBar_LogicHelp;
  TToolBar ToolBar_Main;
  TListView LV_Events;
  TPanel Panel_AddEvent;
  TToolBar ToolBar_Actions;
  TListView LV_Actions;
  TPanel Panel_AddAction;
  TStatusBar StatusBar;
  TTrayIcon TrayIcon;
  TTimerEx Timer_Status;
  TMenuItem* MI_TrayStart = nullptr;
  TMenuItem* MI_TrayStop = nullptr;
  TMenuItem* MI_Load = nullptr;
  TMenuItem* MI_Browse = nullptr;
  TMenuItem* MI_Language = nullptr;
  TMenuItem* MenuItem_Actions = nullptr;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
  // A row just added or edited is selected, and the list that holds it takes the keyboard focus.
  void SelectNewRow(TListView& list, int row);
  // The first row added to a list hides its "Click here to add" panel; removing rows never shows
  // it again, only New Project does.
  void HideAddEventPanel();
  void HideAddActionPanel();
  class TListsLayout;

  void CreateControls();
  void CreateCommandActions();
  void CreateMenus();
  void CreateFileMenu();
  void CreateOptionsMenu();
  void CreatePresetsMenu();
  void CreateHelpMenu();
  void CreateTrayMenu();
  void BuildLanguageMenu();
  void CreateListMenu(TPopupMenu& menu, const std::string& kind, bool events);
  void CreateLinks(const std::string& title, int (TForm_Main::*create)(const std::string& folder));
  void StartPowerMonitor();
  // The status timer runs only while the planner runs and the window shows it.
  void UpdateStatusTimer(bool visible);
  void InitForm();
  void FillLogicCombo();
  void RestoreWindowPlacement();
  void HookPlanner();
  // The settings that keep the column widths of each list.
  std::vector<std::pair<std::string*, TListView*>> ColumnWidthSettings();

  void PlannerMessage(TPlannerMessageKind kind, const std::string& text);
  void PlannerBeforeStart();
  void PlannerStarted();
  void PlannerStopped();
  void PlannerFinished();
  void ShowBalloon(const std::string& title, const std::string& text, TBalloonKind kind = TBalloonKind::Information);

  void SetRunningState(bool running);
  void SetStartStopControls(bool showStart);
  void SetTrayPicture(int image);
  void RememberWindowState();
  void FormWindowStateChange();
  void FormClose(TCloseAction& action);
  void TrayIconDblClick();
  void TrayIconMouseUp(TMouseButton button, int x, int y);
  void ListClick(TPanel& placeholder, bool events);
  void ListDblClick(TListView& list, bool events);
  void StatusBarDrawPanel(int panel, HDC dc, const RECT& rect);
  // The panel at a point of the status bar's client area, -1 for none.
  int StatusBarPanelAt(int x, int y) const;
  void StatusBarClick(int x, int y);
  void StatusBarMouseMove(int x, int y);
  void ActionStartEventsExecute();

  TForm_Items& FItems;
  TCommandDispatcher FDispatcher;
  TBox FEventsControls{TBox::TDirection::Row, 6};
  TBox FTopRow{TBox::TDirection::Row, 6};
  std::unique_ptr<TListsLayout> FLists;
  TBox FColumn{TBox::TDirection::Column, 4};
  bool FShowOnLaunch = true;
  bool FShowStart = true;
  bool FExitPrepared = false;
  bool FPromptOpen = false;
  bool FRunning = false;
  std::unique_ptr<TPowerEventMonitor> FPowerMonitor;
  std::vector<std::string> FWaitingPresets;  // asked for while a modal window was open
  bool FLaunchCompleted = false;
  int FTrayImage = -1;
  TWindowState FLastWindowState = TWindowState::Normal;
  int FStartButton = -1;
  IConfigurationHolder* FPreviousHolder = nullptr;
};

// The prompt for the protection password: the password dialog unless a test installs its own
// (nullptr: the dialog again); returns the one it replaces.
using TPasswordPrompt = std::function<bool(std::string& password)>;
TPasswordPrompt SetPasswordPrompt(TPasswordPrompt prompt);

// The program's main window, while it exists.
extern TForm_Main* Form_Main;
