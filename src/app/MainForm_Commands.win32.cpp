// The main window's commands: export, New Project and New Instance, the web interface, the
// languages, the power broadcasts and what the web interface's thread asks for.
#include <string>
#include <utility>
#include <vector>

#include "app/MainForm.win32.h"
#include "app/MainForm_Shared.win32.h"
#include "app/uGuiCommandQueue.h"
#include "app/uLanguages.h"
#include "app/uSettings.h"
#include "core/uPlanner.h"
#include "core/uPresets.h"
#include "core/uQuickActionRegistry.h"
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "services/uFolders.h"
#include "services/uMessageLoop.h"
#include "services/uProcessUtils.h"
#include "services/uWinUtils.h"
#include "ui/Application.win32.h"

using namespace mainform;

namespace {

// Turns the two lists into plain text, empties or hands over the session, and answers power
// broadcasts and the web interface's queued commands. The text functions all read the list views,
// so an export shows the rows as they stand, without rebuilding items. Queued commands reach
// DrainGuiCommands through the window procedure and go to the WM functions in queue order. Starts
// and stops go through FDispatcher, while a suspend goes straight to the planner.
constexpr TResourceString msg_web_interface_disabled{"ustrings.msg_web_interface_disabled",
                                                     "Web Interface is disabled."};

// An index outside the list, such as the -1 of an empty selection, gives an empty text. Only
// columns 0 and 1, the item's name and description, are exported.
std::string RowText(const TListView& list, int index) {
  if (index < 0 || index >= list.ItemCount()) return "";
  return RowExportText(list.ItemText(index, 0), list.ItemText(index, 1));
}

std::string ListText(const TListView& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.ItemCount(); ++i) lines.push_back(RowText(list, i));
  return NumberedLines(lines);
}

}  // namespace

// Export

std::string TForm_Main::EventRowText(int index) const { return RowText(LV_Events, index); }
std::string TForm_Main::ActionRowText(int index) const { return RowText(LV_Actions, index); }
std::string TForm_Main::EventsToText() const { return ListText(LV_Events); }
std::string TForm_Main::ActionsToText() const { return ListText(LV_Actions); }

// Not const like the text functions above, because GetSelectedLogic is not.
std::string TForm_Main::ConfigurationToText() {
  return ConfigurationExportText(GetSelectedLogic(), EventsToText(), ActionsToText());
}

// Projects and instances

void TForm_Main::NewProject() {
  FDispatcher.Stop();
  Application().ProcessMessages();
  SetEvents({});
  SetActions({});
  Panel_AddEvent.SetVisible(true);
  Panel_AddAction.SetVisible(true);
  // The layout places the shown panels inside their lists.
  Relayout();
  ShowReadyStatus();
}

void TForm_Main::NewInstance() {
  SaveWindowPlacement();
  SaveDefaultPreset(AppSettings.SaveAndLoadDefaultPreset);
  SaveAppSettings(GetSettingsFileName());
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  RunExecutable(GetExePath(), Narrow(folder), {}, false);
}

void TForm_Main::OpenWebInterface() {
  if (AppSettings.WebInterfaceEnabled) ShellOpenWithErrorMessage(GetWebInterfaceURL());
  else MessageDlg(msg_web_interface_disabled, TMsgDlgType::mtInformation, mbOK);
}

// Languages

void TForm_Main::LanguageSelected(const std::string& code) {
  if (code == AppSettings.LanguageCode) return;
  AppSettings.LanguageCode = code;
  // Fixed texts: the notice must be readable whichever language was picked.
  std::string text = "You have selected a different language.\r\n\r\nPlease restart the application.\r\n";
  TLanguageInfo info;
  if (LanguageManager.FindLanguage(code, info)) {
    text += "\r\nLanguage: " + TLanguages::GetDisplayName(info);
    if (!info.Translators.empty()) text += "\r\nTranslators: " + info.Translators;
  }
  MessageDlg(Trim(text), TMsgDlgType::mtInformation, mbOK);
}

// Power

void TForm_Main::StartPowerMonitor() {
  FPowerMonitor = std::make_unique<TPowerEventMonitor>();
  // The handler is set before Start, so the first broadcast already finds it.
  FPowerMonitor->OnPowerEvent = [this](TPowerEvent event) { PowerEvent(event); };
  FPowerMonitor->Start(pnSuspendResume);
}

void TForm_Main::PowerEvent(TPowerEvent event) {
  if (event == TPowerEvent::peSuspend) {
    if (AppSettings.StopOnSleep) Planner->Suspend();
  } else if (event == TPowerEvent::peResume) {
    uint8_t flags = sfQuiet | sfLeaveActive | (AppSettings.StartOnWakeUpOnlyIfWasRunning ? sfOnlyIfWasRunning : 0);
    if (AppSettings.StartOnWakeUp) FDispatcher.Start(flags);
  }
}

// The web interface's commands

void TForm_Main::WMRunQuickAction(const std::string& id) {
  if (FindQuickAction(id)) ExecuteQuickActionByID(id);
}

void TForm_Main::WMStartPreset(const std::string& name) {
  FDispatcher.Stop();
  if (!IsListedPresetName(name)) return;
  // The modal window works on the rows as they stand (an edit puts its item back at the row it
  // opened): they are replaced only once it has closed.
  if (!IsWindowEnabled(Handle())) {
    FWaitingPresets.push_back(name);
    return;
  }
  if (!FDispatcher.MayLoadPreset()) return;
  if (LoadPreset(name)) FDispatcher.Start(sfQuiet);
}

void TForm_Main::DrainGuiCommands() {
  std::vector<std::string> waiting = std::exchange(FWaitingPresets, {});
  std::vector<TGuiCommand> commands;
  for (std::string& name : waiting) commands.push_back({TGuiCommandKind::StartPreset, std::move(name)});
  for (TGuiCommand& command : GuiCommands().Drain()) commands.push_back(std::move(command));
  for (const TGuiCommand& command : commands) {
    // A failing command is reported on its own; the ones after it still run.
    try {
      switch (command.Kind) {
        case TGuiCommandKind::RunQuickAction:
          WMRunQuickAction(command.Text);
          break;
        case TGuiCommandKind::StartPreset:
          WMStartPreset(command.Text);
          break;
        case TGuiCommandKind::CloseApplication:
          WMCloseApplication();
          break;
      }
    } catch (...) { HandleEscapedException(); }
  }
}
