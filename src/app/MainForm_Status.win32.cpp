// The main window's planner callbacks, status bar, tray icon and showing and hiding.
#include "app/MainForm.win32.h"

#include <functional>
#include <string>

#include "app/MainForm_Shared.win32.h"
#include "app/OptionsForm.win32.h"
#include "app/uSettings.h"
#include "core/uPlanner.h"
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "services/uMiscUtils.h"
#include "services/uWinUtils.h"
#include "ui/Application.win32.h"

using namespace mainform;

namespace {

constexpr TResourceString msg_status_ready{"ustrings.msg_status_ready", "Ready"};
constexpr TResourceString msg_status_started{"ustrings.msg_status_started", "Started"};
constexpr TResourceString msg_status_stopped{"ustrings.msg_status_stopped", "Stopped"};
constexpr TResourceString msg_balloon_started{"ustrings.msg_balloon_started", "Started"};
constexpr TResourceString msg_balloon_started_text{"ustrings.msg_balloon_started_text", "Events have been started."};
constexpr TResourceString msg_balloon_stopped{"ustrings.msg_balloon_stopped", "Stopped"};
constexpr TResourceString msg_balloon_stopped_text{"ustrings.msg_balloon_stopped_text", "Events have been stopped."};

// Writes the planner's statuses into the status column; only cells that change are touched, so
// a refresh repaints no more than what it changed.
void SetStatusColumn(TListView& list, const std::function<std::string(int)>& status) {
  for (int i = 0; i < list.ItemCount(); ++i) {
    std::string text = status(i);
    if (list.ItemText(i, kStatusColumn) != text) list.SetItemText(i, kStatusColumn, text);
  }
}

}  // namespace

void TForm_Main::PlannerMessage(TPlannerMessageKind kind, const std::string& text) {
  // The message may come while ActionStartEventsExecute still has the busy cursor on, so that is
  // ended before the box opens.
  EndBusyCursor();
  TMsgDlgType type = kind == pmkWarning ? TMsgDlgType::mtWarning
                     : kind == pmkError ? TMsgDlgType::mtError
                                        : TMsgDlgType::mtInformation;
  MessageDlg(text, type, mbOK);
}

void TForm_Main::PlannerBeforeStart() {
  // Cleared first so that nothing from an earlier run mixes with what the form holds now.
  Planner->Clear();
  Planner->SetLogic(GetSelectedLogic());
  Planner->SetActions(GetActions());
  Planner->SetEvents(GetEvents());
}

void TForm_Main::PlannerStarted() {
  SetRunningState(true);
  RefreshStatus();
  SetStatus(msg_status_started, "");
  if (AppSettings.PreventSystemSleepWhileRunning) RequestKeepAwake(AppSettings.KeepDisplayOnWhileRunning);
  if (AppSettings.MinimizeOnEventsStart) ShowOrHideWindow(true);
  ShowBalloon(msg_balloon_started, msg_balloon_started_text);
}

void TForm_Main::PlannerStopped() {
  SetRunningState(false);
  RefreshStatus();
  SetStatus(msg_status_stopped, "");
  // Released without asking PreventSystemSleepWhileRunning, since that setting may have been
  // switched off during the run.
  ReleaseKeepAwake();
  ShowBalloon(msg_balloon_stopped, msg_balloon_stopped_text);
}

void TForm_Main::PlannerFinished() {
  SetRunningState(false);
  RefreshStatus();
  TFinishedStatus finished = FinishedStatus(*Planner);
  SetStatus(finished.Text, "");
  // The run is over: nothing is left that the computer should stay awake for.
  ReleaseKeepAwake();
  ShowBalloon(finished.BalloonTitle, finished.BalloonText,
              finished.Failed ? TBalloonKind::Warning : TBalloonKind::Information);
}

void TForm_Main::ShowBalloon(const std::string& title, const std::string& text, TBalloonKind kind) {
  if (!AppSettings.ShowTrayMessages) return;
  // A balloon needs the icon, also when the session starts before the launch is complete.
  CompleteLaunch();
  TrayIcon.ShowBalloon(title, text, kind);
}

void TForm_Main::SetStatus(const std::string& text, const std::string& hint) {
  StatusBar.SetPanelText(2, text);
  // Without a hint of its own the tray icon repeats the panel text, so SetStatus("Stopped", "")
  // shows "Stopped" in both places.
  TrayIcon.SetHint(hint.empty() ? text : hint);
}

void TForm_Main::ShowReadyStatus() { SetStatus(msg_status_ready, ""); }

void TForm_Main::RefreshStatus() {
  bool active = Planner->IsActive();
  SetStatusColumn(LV_Actions, [](int i) { return Planner->GetActionStatus(i); });
  // Action statuses are read in either state, but event statuses only during a run; otherwise
  // empty texts wipe that column.
  SetStatusColumn(LV_Events, [active](int i) { return active ? Planner->GetEventStatus(i) : std::string(); });
  // When idle the status bar is left alone, so "Stopped" or "Finished" remains readable.
  if (!active) return;
  TRunningStatus status = RunningStatus(*Planner, EventRowCount());
  SetStatus(status.Text, status.Hint);
}

void TForm_Main::SetRunningState(bool running) {
  SetStartStopControls(!running);
  SetTrayPicture(running ? imgRunning : imgIdle);
  // Must be set before UpdateStatusTimer, which reads it.
  FRunning = running;
  UpdateStatusTimer(IsWindowVisible(Handle()) != FALSE);
  // Enabling refreshes every button of the bars inside: done only when the state changes.
  for (TWnd* controls : {static_cast<TWnd*>(&Panel_EventsCtrls), static_cast<TWnd*>(&ToolBar_Actions)})
    if (controls->Enabled() == running) controls->SetEnabled(!running);
  LV_Events.SetPopupMenu(running ? nullptr : &PM_Events);
  LV_Actions.SetPopupMenu(running ? nullptr : &PM_Actions);
}

void TForm_Main::UpdateStatusTimer(bool visible) {
  // Hidden, nothing needs the texts each second: the tray hint is brought up to date when the
  // pointer rests on the icon, and the window when it shows again.
  bool enabled = FRunning && visible;
  // Refreshes only when the timer goes from off to on, so the texts are current at once instead of
  // after the first tick.
  if (enabled && !Timer_Status.Enabled()) RefreshStatus();
  Timer_Status.SetEnabled(enabled);
}

void TForm_Main::SetStartStopControls(bool showStart) {
  FShowStart = showStart;
  // One toolbar button serves both commands by swapping its action.
  ToolBar_Main.SetButtonAction(FStartButton, showStart ? Action_StartEvents : Action_StopEvents);
  Action_StartEvents.Update();
  Action_StopEvents.Update();
  MI_TrayStart->SetDefault(showStart);
  MI_TrayStop->SetDefault(!showStart);
}

void TForm_Main::SetTrayPicture(int image) {
  // Skips making and setting the icon again when the picture stays the same.
  if (image == FTrayImage) return;
  FTrayImage = image;
  TrayIcon.SetIcon(ImageList_Icons.Icon(image, SystemMetricForDpi(SM_CXSMICON, SystemDpi())));
}

void TForm_Main::ActionStartEventsExecute() {
  // The destructor restores the cursor however Start is left, also by an exception.
  struct TBusy {
    TBusy() { BeginBusyCursor(); }
    ~TBusy() { EndBusyCursor(); }
  } busy;
  FDispatcher.Start(0);
}

void TForm_Main::StatusBarDrawPanel(int panel, HDC dc, const RECT& rect) {
  if (panel > 1) return;
  int size = ImageList_Icons.Size(Dpi());
  ImageList_Icons.Draw(dc, panel == 0 ? imgWebInterface : imgProtection,
                       rect.left + (rect.right - rect.left - size) / 2, rect.top + (rect.bottom - rect.top - size) / 2,
                       size, panel == 0 ? AppSettings.WebInterfaceEnabled : AppSettings.ProtectionEnabled);
}

int TForm_Main::StatusBarPanelAt(int x, int y) const {
  for (int i = 0; i < StatusBar.PanelCount(); ++i) {
    RECT rect{};
    // SB_GETRECT answers in the status bar's client coordinates, so x and y must be relative to
    // the bar too.
    SendMessageW(StatusBar.Handle(), SB_GETRECT, i, reinterpret_cast<LPARAM>(&rect));
    if (PtInRect(&rect, POINT{x, y})) return i;
  }
  return -1;
}

void TForm_Main::StatusBarClick(int x, int y) {
  switch (StatusBarPanelAt(x, y)) {
    case 0:
      AppSettings.WebInterfaceEnabled ? OpenWebInterface() : ShowSettingsPage(TOptionsPage::WebInterface);
      break;
    case 1:
      ShowSettingsPage(TOptionsPage::Protection);
      break;
  }
}

void TForm_Main::StatusBarMouseMove(int x, int y) {
  // The two icons are buttons: the pointer says so.
  int panel = StatusBarPanelAt(x, y);
  if (panel == 0 || panel == 1) ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
}

// Showing and hiding

void TForm_Main::RememberWindowState() {
  TWindowState state = WindowState();
  // Minimized is never remembered, so a maximized window that was minimized comes back maximized.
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
  // Restores the remembered state first, because a window hidden by minimizing would otherwise
  // return minimized.
  SetWindowState(FLastWindowState);
  Show();
  Application().BringToFront();
}

void TForm_Main::TrayIconDblClick() {
  // Only revealing a hidden window asks for the password; hiding a visible one does not.
  if (!IsWindowVisible(Handle()) && !AskProtectionPassword()) return;
  ToggleWindow();
}

void TForm_Main::TrayIconMouseUp(TMouseButton button, int x, int y) {
  bool visible = IsWindowVisible(Handle());
  if (button == TMouseButton::Left) {
    if (visible) Application().BringToFront();
    return;
  }
  // The button is tested first, so other buttons never raise the password prompt.
  if (button != TMouseButton::Right || !AskProtectionPassword()) return;
  // One of the program's windows must be in the foreground before the menu opens, or a click
  // elsewhere would not close it.
  if (visible) Application().BringToFront();
  else SetForegroundWindow(Handle());
  TrayIcon.PopupMenuAt(PM_Tray, x, y);
}
