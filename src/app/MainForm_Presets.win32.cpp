// The main window's preset commands, the tray's quick actions and the shell links to both.
#include <string>
#include <vector>

#include "app/MainForm.win32.h"
#include "app/MainForm_Shared.win32.h"
#include "core/uPlanner.h"
#include "core/uQuickActionRegistry.h"
#include "lib/Dialogs.h"
#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uFolders.h"
#include "services/uMiscUtils.h"
#include "services/uWinUtils.h"
#include "ui/FileDialogs.win32.h"
#include "ui/InputQuery.win32.h"

using namespace mainform;

namespace {

constexpr TResourceString msg_cant_load_preset_planner_running{"ustrings.msg_cant_load_preset_planner_running",
                                                               "Cannot load preset while planner is running."};
constexpr TResourceString ssavecurrentpresetconfirm{"ustrings.ssavecurrentpresetconfirm", "Save current preset?"};
constexpr TResourceString msg_save_preset_caption{"ustrings.msg_save_preset_caption", "Save Preset"};
constexpr TResourceString msg_save_preset_prompt{"ustrings.msg_save_preset_prompt",
                                                 "Please specify a name for the new preset:"};
constexpr TResourceString msg_filter_presets{"ustrings.msg_filter_presets", "Presets"};
constexpr TResourceString msg_create_links_to_actions_browse{"ustrings.msg_create_links_to_actions_browse",
                                                             "Place links to actions..."};
constexpr TResourceString msg_create_links_to_presets_browse{"ustrings.msg_create_links_to_presets_browse",
                                                             "Place links to presets..."};
constexpr TResourceString screatednumlinks{"ustrings.screatednumlinks", "Created %d links."};

// A link that starts the program with a switch and its value in double quotes.
bool CreateProgramLink(const std::string& folder, const std::string& name, const std::string& switchName,
                       const std::string& value) {
  // The program is both the target and the icon source. A preset named Night gives Night.lnk with
  // the arguments /preset "Night".
  std::string exe = GetExePath();
  return CreateShortcut(folder + name + ".lnk", exe, name, "", switchName + " \"" + value + "\"", exe, 0);
}

}  // namespace

void TForm_Main::BuildPresetsMenu() {
  MI_Load->Clear();
  std::vector<std::string> names;
  FillPresetNames(names);
  bool any = !names.empty();
  MI_Load->Action().SetEnabled(any);
  MI_Browse->Action().SetEnabled(any);
  for (size_t i = 0; i < names.size(); ++i) {
    // The first nine presets get Ctrl+1 to Ctrl+9: index 0 gives '1', index 8 gives '9'. From the
    // tenth on there is no further digit, so 0 stands for no shortcut.
    TShortCut shortCut = i < 9 ? ShortCut('1' + static_cast<uint32_t>(i), scCtrl) : 0;
    // Escaped so that an ampersand in a name is shown instead of marking an access key;
    // LoadPresetMenuClick strips it again to get the name back.
    TMenuItem& item = MI_Load->Add({.Caption = EscapeAmpersands(names[i]), .ShortCut = shortCut});
    // The handler holds a reference to its item, so the item must keep its address while later
    // ones are added.
    item.Action().OnExecute = [this, &item] { LoadPresetMenuClick(item); };
  }
}

void TForm_Main::LoadPresetMenuClick(const TMenuItem& item) {
  if (Planner->IsActive()) {
    MessageDlg(msg_cant_load_preset_planner_running, TMsgDlgType::mtWarning, mbOK);
    return;
  }
  LoadPreset(StripAmpersands(item.Action().Caption()));
}

void TForm_Main::SaveClick() {
  if (CurrentPresetName.empty()) {
    SaveAsClick();
    return;
  }
  std::string question = ssavecurrentpresetconfirm.Str() + "\r\n\r\n\"" + CurrentPresetName + "\"";
  if (MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbCancel) == mrYes)
    SavePreset(CurrentPresetName, false);
}

void TForm_Main::SaveAsClick() {
  std::string name = CurrentPresetName;
  // A name that cannot be saved keeps the prompt open, with the name typed, until it is mended.
  if (!InputQuery(msg_save_preset_caption, msg_save_preset_prompt, name, PresetNameProblem)) return;
  SavePreset(name, true);
  BuildPresetsMenu();
}

void TForm_Main::BrowseClick() {
  if (DirectoryExists(GetPresetsFolder())) ShellOpenFolder(GetPresetsFolder());
}

void TForm_Main::ImportPresetsClick() {
  TFileDialogOptions options{.Filter = msg_filter_presets.Str() + " (*.spr)|*.spr", .MultiSelect = true};
  if (!ExecuteOpenFileDialog(this, options)) return;
  // A file that is not a preset is left out and named afterwards; the others are imported.
  std::string refused;
  for (const std::string& file : options.FileNames) {
    try {
      ImportPreset(file);
    } catch (const Exception& e) { refused += (refused.empty() ? "" : "\r\n") + std::string(e.what()); }
  }
  BuildPresetsMenu();
  if (!refused.empty()) MessageDlg(refused, TMsgDlgType::mtError, mbOK);
}

void TForm_Main::BuildQuickActionsMenu() {
  MenuItem_Actions->Clear();
  for (size_t i = 0; i < QuickActions.size(); ++i) {
    int index = static_cast<int>(i);
    MenuItem_Actions->Add({.Caption = QuickActions[i]->GetCaption(),
                           .OnClick = [index] { ExecuteQuickActionByIndex(index); },
                           .Tag = index});
  }
}

int TForm_Main::CreateQuickActionLinks(const std::string& folder) {
  // A missing folder counts as no links made, which CreateLinks shows as a warning.
  if (!DirectoryExists(folder)) return 0;
  std::string withDelimiter = IncludeTrailingBackslash(folder);
  int created = 0;
  // Each success adds 1 and each failure 0, and a failure does not end the loop: three actions
  // with one failed link return 2.
  for (const auto& action : QuickActions)
    created += CreateProgramLink(withDelimiter, action->GetCaption(), "/action", action->GetID());
  return created;
}

int TForm_Main::CreatePresetLinks(const std::string& folder) {
  if (!DirectoryExists(folder)) return 0;
  std::string withDelimiter = IncludeTrailingBackslash(folder);
  std::vector<std::string> names;
  FillPresetNames(names);
  int created = 0;
  for (const std::string& name : names) created += CreateProgramLink(withDelimiter, name, "/preset", name);
  return created;
}

void TForm_Main::CreateLinksToActionsClick() {
  CreateLinks(msg_create_links_to_actions_browse, &TForm_Main::CreateQuickActionLinks);
}

void TForm_Main::CreateLinksToPresetsClick() {
  CreateLinks(msg_create_links_to_presets_browse, &TForm_Main::CreatePresetLinks);
}

void TForm_Main::CreateLinks(const std::string& title, int (TForm_Main::*create)(const std::string& folder)) {
  TFileDialogOptions options{.Title = title};
  if (!ExecuteSelectDirectory(this, options)) return;
  int created = (this->*create)(options.FileName);
  MessageDlg(Format(screatednumlinks.Str(), {created}),
             created < 1 ? TMsgDlgType::mtWarning : TMsgDlgType::mtInformation, mbOK);
  if (created > 0) ShellOpenFolder(options.FileName);
}
