// The main window's menus: the main menu, the lists' context menus and the tray menu.
#include "app/MainForm.win32.h"

#include <string>
#include <utility>

#include "app/AboutForm.win32.h"
#include "app/MainForm_Shared.win32.h"
#include "app/OptionsForm.win32.h"
#include "app/uLanguages.h"
#include "services/uFolders.h"
#include "services/uMiscUtils.h"
#include "services/uWinUtils.h"

using namespace mainform;

void TForm_Main::CreateListMenu(TPopupMenu& menu, const std::string& kind, bool events) {
  auto add = [this, events](TRowInsertPosition position) { events ? AddEvent(position) : AddAction(position); };
  auto edit = [this, events] { events ? EditEvent() : EditAction(); };
  auto remove = [this, events] { events ? RemoveSelectedEvent() : RemoveSelectedAction(); };
  auto removeAll = [this, events] { events ? SetEvents({}) : SetActions({}); };
  auto up = [this, events] { events ? MoveEventUp() : MoveActionUp(); };
  auto down = [this, events] { events ? MoveEventDown() : MoveActionDown(); };
  std::string prefix = "MI_" + kind;
  TMenuItem& root = menu.Items();
  root.Add({.Name = prefix + "AddNew", .Caption = "Add", .ShortCut = ShortCut(vk::Insert), .OnClick = [add] {
              add(rpEnd);
            }});
  TMenuItem& above =
      root.Add({.Name = prefix + "AddAbove", .Caption = "Add (above)", .OnClick = [add] { add(rpAbove); }});
  TMenuItem& below =
      root.Add({.Name = prefix + "AddBelow", .Caption = "Add (below)", .OnClick = [add] { add(rpBelow); }});
  root.Add({.Caption = "-"});
  TMenuItem& editItem =
      root.Add({.Name = prefix + "Edit", .Caption = "Edit", .ShortCut = ShortCut(vk::Return), .OnClick = edit});
  TMenuItem& removeItem =
      root.Add({.Name = prefix + "Remove", .Caption = "Remove", .ShortCut = ShortCut(vk::Delete), .OnClick = remove});
  TMenuItem& removeAllItem = root.Add({.Name = prefix + "RemoveAll",
                                       .Caption = "Remove All",
                                       .ShortCut = ShortCut(vk::Delete, scCtrl),
                                       .OnClick = removeAll});
  root.Add({.Caption = "-"});
  TMenuItem& upItem =
      root.Add({.Name = prefix + "MoveUp", .Caption = "Move Up", .ShortCut = ShortCut(vk::Up, scCtrl), .OnClick = up});
  TMenuItem& downItem = root.Add(
      {.Name = prefix + "MoveDown", .Caption = "Move Down", .ShortCut = ShortCut(vk::Down, scCtrl), .OnClick = down});
  root.Add({.Caption = "-"});
  TMenuItem& exportItem = root.Add(
      {.Name = "MI_Export" + kind + "ToClipboard", .Caption = "Export to clipboard", .OnClick = [this, events] {
         CopyTextToClipboard(events ? EventsToText() : ActionsToText());
       }});
  TListView& list = events ? LV_Events : LV_Actions;
  menu.OnPopup = [&list, &above, &below, &editItem, &removeItem, &removeAllItem, &exportItem, &upItem, &downItem] {
    bool selected = list.Selected() >= 0;
    for (TMenuItem* item : {&editItem, &above, &below, &removeItem, &upItem, &downItem})
      item->Action().SetEnabled(selected);
    for (TMenuItem* item : {&removeAllItem, &exportItem}) item->Action().SetEnabled(list.ItemCount() > 0);
  };
}

void TForm_Main::CreateCommandActions() {
  Action_NewProject.Create({.List = &ActionList,
                            .Name = "Action_NewProject",
                            .Caption = "New Project",
                            .ShortCut = ShortCut('N', scCtrl),
                            .OnExecute = [this] { NewProject(); }});
  Action_NewInstance.Create({.List = &ActionList,
                             .Name = "Action_NewInstance",
                             .Caption = "New Instance",
                             .ShortCut = ShortCut('N', scCtrl | scShift),
                             .OnExecute = [this] { NewInstance(); }});
  Action_Settings.Create({.List = &ActionList,
                          .Name = "Action_Settings",
                          .Caption = "Settings",
                          .ShortCut = ShortCut(kF4),
                          .ImageIndex = imgSettings,
                          .OnExecute = [this] { ShowSettings(); }});
  Action_ExportToClipboard.Create(
      {.List = &ActionList, .Name = "Action_ExportToClipboard", .Caption = "Export to Clipboard", .OnExecute = [this] {
         CopyTextToClipboard(ConfigurationToText());
       }});
  Action_OpenWebInterface.Create(
      {.List = &ActionList, .Name = "Action_OpenWebInterface", .Caption = "Open Web Interface", .OnExecute = [this] {
         OpenWebInterface();
       }});
}

void TForm_Main::CreateMenus() {
  // The order of these calls is the order of the menu bar: File, Options, Presets, Language, Help.
  CreateFileMenu();
  CreateOptionsMenu();
  CreatePresetsMenu();
  // Left empty here; BuildLanguageMenu puts the languages in.
  MI_Language = &MainMenu.Items().Add({.Name = "MI_Language", .Caption = "&Language"});
  CreateHelpMenu();
  SetMenu(&MainMenu);
  CreateListMenu(PM_Events, "Events", true);
  CreateListMenu(PM_Actions, "Actions", false);
  CreateTrayMenu();
}

void TForm_Main::CreateFileMenu() {
  TMenuItem& file = MainMenu.Items().Add({.Name = "MI_File", .Caption = "&File"});
  file.Add({.Name = "MI_NewProject", .Action = &Action_NewProject});
  file.Add({.Name = "MI_NewInstance", .Action = &Action_NewInstance});
  file.Add({.Caption = "-"});
  // These two shortcuts belong to the main menu, so they add to their own list whichever list has
  // the focus. The new row goes to the end, whatever is selected.
  file.Add({.Name = "MI_AddEvent", .Caption = "Add Event", .ShortCut = ShortCut(kF2), .OnClick = [this] {
              AddEvent(rpEnd);
            }});
  file.Add({.Name = "MI_AddAction", .Caption = "Add Action", .ShortCut = ShortCut(kF3), .OnClick = [this] {
              AddAction(rpEnd);
            }});
  file.Add({.Caption = "-"});
  // The same three actions appear in the tray menu, so enabling or disabling one shows in both
  // places.
  file.Add({.Name = "MI_Start", .Action = &Action_StartEvents});
  file.Add({.Name = "MI_Stop", .Action = &Action_StopEvents});
  file.Add({.Name = "MI_Now", .Action = &Action_Now});
  file.Add({.Caption = "-"});
  file.Add({.Name = "MI_Exit", .Action = &Action_Exit});
}

void TForm_Main::CreateOptionsMenu() {
  TMenuItem& options = MainMenu.Items().Add({.Name = "MI_Options", .Caption = "&Options"});
  options.Add({.Name = "MI_Settings", .Action = &Action_Settings});
  options.Add({.Caption = "-"});
  const std::pair<const char*, TOptionsPage> pages[] = {{"General", TOptionsPage::General},
                                                        {"Advanced", TOptionsPage::Advanced},
                                                        {"Web Interface", TOptionsPage::WebInterface},
                                                        {"Protection", TOptionsPage::Protection}};
  for (auto [caption, page] : pages) {
    std::string name = caption;
    std::erase(name, ' ');
    options.Add({.Name = "MI_" + name, .Caption = caption, .OnClick = [this, page] { ShowSettingsPage(page); }});
  }
  options.Add({.Caption = "-"});
  options.Add({.Name = "MI_ExportToClipboard", .Action = &Action_ExportToClipboard});
  options.Add({.Caption = "-"});
  options.Add({.Name = "MI_CreateLinksToActions", .Caption = "Create Links to Actions", .OnClick = [this] {
                 CreateLinksToActionsClick();
               }});
  options.Add({.Name = "MI_CreateLinksToPresets", .Caption = "Create Links to Presets", .OnClick = [this] {
                 CreateLinksToPresetsClick();
               }});
  options.Add({.Caption = "-"});
  options.Add({.Name = "MI_OpenWebInterface", .Action = &Action_OpenWebInterface});
}

void TForm_Main::CreatePresetsMenu() {
  TMenuItem& presets = MainMenu.Items().Add({.Name = "MI_Presets", .Caption = "&Presets"});
  // The pointer is kept because the submenu is rebuilt from the presets folder, at Rescan among
  // other times.
  MI_Load = &presets.Add({.Name = "MI_Load", .Caption = "Load"});
  presets.Add({.Caption = "-"});
  presets.Add({.Name = "MI_Save", .Caption = "Save", .ShortCut = ShortCut('S', scCtrl | scShift), .OnClick = [this] {
                 SaveClick();
               }});
  presets.Add({.Name = "MI_SaveAs", .Caption = "Save As", .ShortCut = ShortCut('S', scCtrl), .OnClick = [this] {
                 SaveAsClick();
               }});
  presets.Add({.Caption = "-"});
  MI_Browse = &presets.Add({.Name = "MI_Browse", .Caption = "Browse...", .OnClick = [this] { BrowseClick(); }});
  presets.Add({.Name = "MI_ImportPresets", .Caption = "Import...", .OnClick = [this] { ImportPresetsClick(); }});
  presets.Add({.Name = "MI_Rescan", .Caption = "Rescan", .OnClick = [this] { BuildPresetsMenu(); }});
}

void TForm_Main::CreateHelpMenu() {
  TMenuItem& help = MainMenu.Items().Add({.Name = "MI_HelpMenu", .Caption = "&Help"});
  help.Add({.Name = "MI_Help", .Caption = "Help (online)", .ShortCut = ShortCut(kF1), .OnClick = [] {
              ShellOpenWithErrorMessage(kHelpPage);
            }});
  help.Add({.Name = "MI_Forum", .Caption = "Forum (online)", .OnClick = [] { ShellOpenWithErrorMessage(kForumPage); }});
  help.Add({.Caption = "-"});
  help.Add({.Name = "MI_History", .Caption = "Version History", .OnClick = [] {
              // The text files are looked for beside the program, not in the current directory,
              // which may differ. GetExeFolder has to end with a separator, since the file name is
              // simply appended.
              ShellOpenWithErrorMessage(GetExeFolder() + "History.txt");
            }});
  help.Add({.Name = "MI_Copyrights", .Caption = "Copyrights", .OnClick = [] {
              ShellOpenWithErrorMessage(GetExeFolder() + "Copyrights.txt");
            }});
  help.Add({.Caption = "-"});
  help.Add({.Name = "MI_About", .Caption = "About", .ShortCut = ShortCut(kF1, scShift), .OnClick = [] {
              // The form is looked up at the click, not when the menu is built, so it may be
              // created later than this menu. While there is none, the item does nothing.
              if (Form_About) Form_About->Show();
            }});
}

void TForm_Main::BuildLanguageMenu() {
  // Emptied first, so that a second call does not list the languages twice. MI_Language is set in
  // CreateMenus, which therefore has to run before this.
  MI_Language->Clear();
  LanguageManager.FillMenu(*MI_Language, nullptr);
}

void TForm_Main::CreateTrayMenu() {
  TMenuItem& tray = PM_Tray.Items();
  // Both pointers are kept in the form, so the Start and Stop items can be reached after the menu
  // is built.
  MI_TrayStart = &tray.Add({.Name = "MI_TrayStart", .Action = &Action_StartEvents});
  MI_TrayStop = &tray.Add({.Name = "MI_TrayStop", .Action = &Action_StopEvents});
  tray.Add({.Name = "MI_TrayNow", .Action = &Action_Now});
  // Has no items yet; BuildQuickActionsMenu adds one for each quick action.
  MenuItem_Actions = &tray.Add({.Name = "MenuItem_Actions", .Caption = "Actions"});
  tray.Add({.Caption = "-"});
  tray.Add({.Name = "MI_TrayOptions", .Caption = "Options", .OnClick = [this] { ShowOptions(); }});
  tray.Add({.Caption = "-"});
  tray.Add({.Name = "MI_TrayAbout", .Caption = "About", .OnClick = [] {
              // Shown modally from the tray, whereas the Help menu opens the same form without
              // blocking the window.
              if (Form_About) Form_About->ShowModal();
            }});
  tray.Add({.Name = "MI_RestoreHide", .Action = &Action_RestoreHide});
  tray.Add({.Name = "MI_TrayExit", .Action = &Action_Exit});
  TrayIcon.OnDblClick = [this] { TrayIconDblClick(); };
  TrayIcon.OnMouseUp = [this](TMouseButton button, int x, int y) { TrayIconMouseUp(button, x, y); };
  TrayIcon.OnMouseMove = [this] {
    // The status timer stands still while the window is hidden, so the tray hint would show an old
    // running time. Moving the mouse over the icon brings it up to date; with the timer running,
    // or the planner stopped, there is nothing to do.
    if (FRunning && !Timer_Status.Enabled()) RefreshStatus();
  };
}
