// The main window's placement and the end of the program's session.
#include "app/MainForm.win32.h"

#include <utility>
#include <vector>

#include "app/MainForm_Shared.win32.h"
#include "app/uSettings.h"
#include "core/uPresets.h"
#include "services/uMiscUtils.h"
#include "ui/Application.win32.h"

using namespace mainform;

void TForm_Main::RestoreWindowPlacement() {
  if (AppSettings.MainPosX > 0 && AppSettings.MainPosY > 0) {
    EnsurePlaced();
    TRect bounds = Bounds();
    const TAppSettings& s = AppSettings;
    // Stored at another DPI or on another screen, a placement may reach beyond this one's work area.
    SetBounds(FitIntoWorkArea({s.MainPosX, s.MainPosY, s.MainWidth > 0 ? s.MainWidth : bounds.Width,
                               s.MainHeight > 0 ? s.MainHeight : bounds.Height}));
  }
  for (auto [text, list] : ColumnWidthSettings()) {
    TIntegerArray widths = TextToIntegerArray(*text);
    // Widths that are already right are left alone: each change lays the list's header out anew.
    for (int i = 0; i < static_cast<int>(widths.size()) && i < list->ColumnCount(); ++i)
      if (list->ColumnWidth(i) != widths[i]) list->SetColumnWidth(i, widths[i]);
  }
}

std::vector<std::pair<std::string*, TListView*>> TForm_Main::ColumnWidthSettings() {
  return {{&AppSettings.EventsListColumnWidths, &LV_Events}, {&AppSettings.ActionsListColumnWidths, &LV_Actions}};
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
  AppSettings.MainPosX = rect.left;
  AppSettings.MainPosY = rect.top;
  AppSettings.MainWidth = rect.right - rect.left;
  AppSettings.MainHeight = rect.bottom - rect.top;
  for (auto [text, list] : ColumnWidthSettings()) {
    TIntegerArray widths;
    for (int i = 0; i < list->ColumnCount(); ++i) widths.push_back(list->ColumnWidth(i));
    *text = IntegerArrayToText(widths);
  }
}

void TForm_Main::CompleteLaunch() {
  if (FLaunchCompleted) return;
  FLaunchCompleted = true;
  TrayIcon.SetVisible(!AppSettings.HideTrayIcon);
}

void TForm_Main::PrepareExit() {
  if (FExitPrepared) return;
  FExitPrepared = true;
  if (FPowerMonitor) FPowerMonitor->Stop();
  FPowerMonitor.reset();
  SaveWindowPlacement();
  SaveDefaultPreset(AppSettings.SaveAndLoadDefaultPreset);
}

void TForm_Main::FormClose(TCloseAction& action) {
  if (AppSettings.MinimizeOnCloseClick) {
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
      if (OnLaunchPainted) std::exchange(OnLaunchPainted, nullptr)();
      return 0;
    case kMsgGuiCommands:
      DrainGuiCommands();
      return 0;
    case WM_ENABLE:
      // A modal window has closed: the presets that waited for it run once its caller is done
      // with its result.
      if (wParam && !FWaitingPresets.empty()) PostMessageW(Handle(), kMsgGuiCommands, 0, 0);
      break;
    case WM_SHOWWINDOW:
      UpdateStatusTimer(wParam != 0);
      break;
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
