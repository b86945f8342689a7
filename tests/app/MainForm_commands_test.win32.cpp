// The main window's menus and commands: presets, shell links, export, the protection password,
// power broadcasts, the web interface's commands, the hidden window's timer and keyboard access.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MainFormFixture.win32.h"
#include "app/uGuiCommandQueue.h"
#include "core/uPresets.h"
#include "core/uQuickActionRegistry.h"
#include "lib/Files.h"
#include "services/uFolders.h"
#include "services/uMiscUtils.h"
#include "support/ShellReadBack.win32.h"
#include "ui/AccessKeys.h"
#include "ui/FileDialogs.win32.h"
#include "ui/InputQuery.win32.h"

namespace {

// A quick action that counts its runs.
class TCountingQuickAction : public TZeQuickActionObject {
public:
  // The counter is held by reference, so it has to outlive the action. The fixture keeps it as a
  // member and frees the quick action list in its destructor body, while the member still exists.
  TCountingQuickAction(std::string id, std::string caption, int& runs)
      : FID(std::move(id)), FCaption(std::move(caption)), FRuns(runs) {}
  std::string GetID() const override { return FID; }
  std::string GetCaption() const override { return FCaption; }
  // Counting from zero, the result after the increment is 1 or more, so each run reports success.
  bool Execute() override { return ++FRuns > 0; }

private:
  std::string FID, FCaption;
  int& FRuns;
};

// Both quick actions are registered before a test calls CreateForm, so the window finds them when
// it builds its menus. They add to the same counter, which tells how many runs there were but not
// which action ran.
class MainFormCommandsTest : public MainFormTest {
protected:
  // The order of registration matters: QA_TWO gets index 1, and the tray submenu test expects it
  // at that position and with that tag.
  MainFormCommandsTest() {
    FreeQuickActionList();
    AddQuickAction(std::make_unique<TCountingQuickAction>("QA_ONE", "First Action", Runs));
    AddQuickAction(std::make_unique<TCountingQuickAction>("QA_TWO", "Second Action", Runs));
    CurrentPresetName.clear();
  }
  // This body runs before the base destructor, so the form still exists here. The hooks must go
  // because they hold lambdas that refer to locals of the test body, which are already gone.
  ~MainFormCommandsTest() override {
    SetInputQueryHook(nullptr);
    SetPasswordPrompt(nullptr);
    GuiCommands().Drain();
    FreeQuickActionList();
    CurrentPresetName.clear();
  }

  // A preset of one countdown under the name, made through the window's own save.
  void MakePreset(const std::string& name, int seconds = 3600) {
    // The window's events are replaced by the one countdown. Saving also makes the new name the
    // current preset, which is why several tests clear CurrentPresetName afterwards.
    SetCountdown(seconds);
    SavePreset(name, false);
  }
  // Captions come from the actions rather than from the drawn menu, so a doubled ampersand is
  // still doubled here.
  std::vector<std::string> LoadCaptions() {
    std::vector<std::string> captions;
    for (int i = 0; i < Form->MI_Load->Count(); ++i) captions.push_back(Form->MI_Load->Item(i).Action().Caption());
    return captions;
  }
  TMenuItem& MainItem(const std::string& name) { return *FindItem(Form->MainMenu, name); }
  // Searches depth first: an item is compared before its own submenu is entered, and the first
  // match wins. An unknown name gives nullptr, which a caller has to rule out before
  // dereferencing.
  static TMenuItem* FindItem(TMenuItem& menu, const std::string& name) {
    for (int i = 0; i < menu.Count(); ++i) {
      if (menu.Item(i).Name() == name) return &menu.Item(i);
      if (TMenuItem* found = FindItem(menu.Item(i), name)) return found;
    }
    return nullptr;
  }

  int Runs = 0;
};

TEST_F(MainFormCommandsTest, TheLoadSubmenuListsThePresetsSortedWithShortcutsForTheFirstNine) {
  CreateForm();
  EXPECT_FALSE(Form->MI_Load->Action().Enabled());
  EXPECT_FALSE(Form->MI_Browse->Action().Enabled());
  // "j" is made first, so the expected order can only come from sorting, not from the order of
  // creation.
  for (const char* name : {"j", "a", "b", "c", "d", "e", "f", "g", "h", "i"}) MakePreset(name);
  MakePreset("A&B");
  Form->BuildPresetsMenu();
  EXPECT_TRUE(Form->MI_Load->Action().Enabled());
  EXPECT_TRUE(Form->MI_Browse->Action().Enabled());
  // "A&B" between "a" and "b" shows that sorting ignores case; by character code the capital would
  // come first. The ampersand is doubled because a single one marks an access key in a Windows
  // menu.
  EXPECT_EQ(LoadCaptions(), (std::vector<std::string>{"a", "A&&B", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
  // Index 0 gets Ctrl+1 and index 8 gets Ctrl+9; the last two of the eleven presets, at indexes 9
  // and 10, have no shortcut.
  for (int i = 0; i < Form->MI_Load->Count(); ++i)
    EXPECT_EQ(Form->MI_Load->Item(i).Action().ShortCut(), i < 9 ? ShortCut('1' + i, scCtrl) : 0) << i;

  // Clicking "A&B" loads the preset of that name.
  Form->SetEvents({});
  // The event list was emptied just before, so the single row found afterwards must come from the
  // loaded preset.
  Command(Form->MI_Load->Item(1));
  EXPECT_EQ(CurrentPresetName, "A&B");
  EXPECT_EQ(Form->EventRowCount(), 1);
}

TEST_F(MainFormCommandsTest, APresetIsNotLoadedWhileThePlannerRuns) {
  CreateForm();
  MakePreset("Work", 60);
  Form->BuildPresetsMenu();
  Form->Dispatcher().Start(sfQuiet);
  ASSERT_TRUE(Planner->IsActive());
  Form->SetActions({});
  // MakePreset left "Work" as the current name. Cleared, it would be set again by a load that went
  // through, so an empty name proves the refusal.
  CurrentPresetName.clear();
  Command(Form->MI_Load->Item(0));
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Cannot load preset while planner is running.");
  EXPECT_EQ(CurrentPresetName, "");
  Form->Dispatcher().Stop();
}

TEST_F(MainFormCommandsTest, SaveAsksToOverwriteTheCurrentPresetAndWithoutOneSavesAs) {
  CreateForm();
  std::vector<std::string> prompts;
  // Stands in for the user: it notes the caption, the prompt and the text offered at first, then
  // types "Work" and confirms. The recorded entry ending in "|" therefore means that the box
  // started out empty.
  SetInputQueryHook([&](const std::string& caption, const std::string& prompt, std::string& value) {
    prompts.push_back(caption + "|" + prompt + "|" + value);
    value = "Work";
    return true;
  });
  MakePreset("Old");
  CurrentPresetName.clear();
  Form->SaveClick();  // no current preset: Save As
  EXPECT_EQ(prompts, (std::vector<std::string>{"Save Preset|Please specify a name for the new preset:|"}));
  // The test does not call BuildPresetsMenu here, so the save itself has to bring the submenu up
  // to date.
  EXPECT_EQ(LoadCaptions(), (std::vector<std::string>{"Old", "Work"}));
  EXPECT_EQ(CurrentPresetName, "Work");

  // One answer for each of the two clicks: the first is cancelled, the second overwrites. Neither
  // asks for a name, so the count of prompts stays at 1.
  Dialogs.Answers = {mrCancel, mrYes};
  Form->SaveClick();
  Form->SaveClick();
  ASSERT_EQ(Dialogs.Shown.size(), 2u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Save current preset?\r\n\r\n\"Work\"");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, mbYes | mbCancel);
  EXPECT_EQ(prompts.size(), 1u);

  // Save As starts from the current name; cancelling saves nothing.
  SetInputQueryHook([&](const std::string&, const std::string&, std::string& value) {
    prompts.push_back(value);
    return false;
  });
  Form->SaveAsClick();
  EXPECT_EQ(prompts.back(), "Work");
  // Still "Old" and "Work": overwriting added no preset, and neither did the cancelled Save As.
  EXPECT_EQ(GetPresetCount(), 2);
}

// The user mends a name the prompt refused instead of typing it again.
TEST_F(MainFormCommandsTest, ANameThatCannotBeSavedKeepsThePromptOpenWithTheTypedText) {
  CreateForm();
  SetCountdown(60);
  std::vector<std::string> asked;
  const std::vector<std::string> typed = {"", "my/pre\\set..", "CON", "my preset"};
  SetInputQueryHook([&](const std::string&, const std::string&, std::string& value) {
    asked.push_back(value);
    value = typed.at(asked.size() - 1);
    return true;
  });
  Form->SaveAsClick();
  EXPECT_EQ(asked, (std::vector<std::string>{"", "", "my/pre\\set..", "CON"}));
  ASSERT_EQ(Dialogs.Shown.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Dialogs.Shown[i].Text, PresetNameProblem(typed[i]));
    EXPECT_NE(Dialogs.Shown[i].Text.find("< > : \" / \\ | ? *"), std::string::npos);
    EXPECT_EQ(Dialogs.Shown[i].Type, TMsgDlgType::mtWarning);
  }
  EXPECT_EQ(LoadCaptions(), (std::vector<std::string>{"my preset"}));
  EXPECT_EQ(CurrentPresetName, "my preset");
}

TEST_F(MainFormCommandsTest, ImportCopiesEveryChosenFileAndRebuildsTheMenu) {
  CreateForm();
  MakePreset("Source");
  TTempFolder outside;
  std::vector<std::string> files;
  for (const char* name : {"Imported1", "Imported2"}) {
    files.push_back((outside / (std::string(name) + ".spr")));
    ASSERT_TRUE(CopyFileW(Widen(GetPresetFileName("Source")).c_str(), Widen(files.back()).c_str(), FALSE));
  }
  TFileDialogHook previous = SetFileDialogHook([&](TFileDialogKind kind, TFileDialogOptions& options) {
    EXPECT_EQ(kind, TFileDialogKind::Open);
    EXPECT_TRUE(options.MultiSelect);
    EXPECT_EQ(options.Filter, "Presets (*.spr)|*.spr");
    options.FileNames = files;
    return true;
  });
  Form->ImportPresetsClick();
  SetFileDialogHook(previous);
  EXPECT_EQ(LoadCaptions(), (std::vector<std::string>{"Imported1", "Imported2", "Source"}));
  EXPECT_TRUE(Dialogs.Shown.empty());
}

// Random bytes named as a preset: refused with a message by Import and by Load, and nothing
// changes (no file copied, nothing listed, the lists as they were).
TEST_F(MainFormCommandsTest, AFileThatIsNotAPresetIsRefusedAndChangesNothing) {
  CreateForm();
  MakePreset("Source");
  TTempFolder outside;
  std::string bytes;
  for (int i = 0; i < 2048; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  const std::string junk = outside / "Junk.spr";
  const std::string good = outside / "Good.spr";
  WriteFileAtomically(junk, bytes);
  ASSERT_TRUE(CopyFileW(Widen(GetPresetFileName("Source")).c_str(), Widen(good).c_str(), FALSE));
  TFileDialogHook previous = SetFileDialogHook([&](TFileDialogKind, TFileDialogOptions& options) {
    options.FileNames = {junk, good};
    return true;
  });
  Form->ImportPresetsClick();
  SetFileDialogHook(previous);
  EXPECT_FALSE(FileExists(GetPresetFileName("Junk")));
  EXPECT_EQ(LoadCaptions(), (std::vector<std::string>{"Good", "Source"}));
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "\"" + junk + "\" is not a preset file.");
  EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtError);
  EXPECT_EQ(Form->EventRowCount(), 1);

  // Put into the presets folder by hand, it is listed, but loading it changes nothing.
  WriteFileAtomically(GetPresetFileName("Junk"), bytes);
  Form->BuildPresetsMenu();
  ASSERT_EQ(LoadCaptions().front(), "Good");
  ASSERT_EQ(Form->MI_Load->Item(1).Action().Caption(), "Junk");
  CurrentPresetName = "Source";
  EXPECT_THROW(Form->LoadPresetMenuClick(Form->MI_Load->Item(1)), Exception);
  EXPECT_EQ(Form->EventRowCount(), 1);
  EXPECT_EQ(CurrentPresetName, "Source");
}

TEST_F(MainFormCommandsTest, LinksStartTheProgramWithTheQuickActionOrThePreset) {
  CreateForm();
  MakePreset("Work & Play");
  TTempFolder folder;
  EXPECT_EQ(Form->CreateQuickActionLinks((folder / "missing")), 0);
  EXPECT_EQ(Form->CreateQuickActionLinks(folder.Path()), 2);
  EXPECT_EQ(Form->CreatePresetLinks(folder.Path()), 1);
  std::string exe = GetExePath();
  EXPECT_EQ(ReadLink((folder / "Second Action.lnk")), (TLink{exe, "Second Action", "", "/action \"QA_TWO\"", exe, 0}));
  EXPECT_EQ(ReadLink((folder / "Work & Play.lnk")), (TLink{exe, "Work & Play", "", "/preset \"Work & Play\"", exe, 0}));

  // The command asks for the folder and tells how many links it made.
  TFileDialogHook previous = SetFileDialogHook([&](TFileDialogKind kind, TFileDialogOptions& options) {
    EXPECT_EQ(kind, TFileDialogKind::SelectDirectory);
    options.FileName = (folder / "missing");
    return true;
  });
  Form->CreateLinksToActionsClick();
  SetFileDialogHook(previous);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Created 0 links.");
  EXPECT_EQ(Dialogs.Shown[0].Type, TMsgDlgType::mtWarning);
}

TEST_F(MainFormCommandsTest, TheTraysActionsSubmenuRunsTheQuickActions) {
  CreateForm();
  TMenuItem& actions = *Form->MenuItem_Actions;
  ASSERT_EQ(actions.Count(), 2);
  EXPECT_EQ(actions.Item(1).Action().Caption(), "Second Action");
  EXPECT_EQ(actions.Item(1).Tag(), 1);
  Command(actions.Item(1));
  EXPECT_EQ(Runs, 1);
}

TEST_F(MainFormCommandsTest, ExportCopiesTheListsAndTheWholeConfigurationAsText) {
  CreateForm();
  SetCountdownAndLock(10);
  // The expected text is built from the first two cells of the row, for ten seconds "Countdown:
  // Wait 0:00:10".
  std::string event = Form->LV_Events.ItemText(0, 0) + ": " + Form->LV_Events.ItemText(0, 1);
  std::string action = Form->ActionRowText(0);
  EXPECT_EQ(Form->EventRowText(0), event);
  EXPECT_EQ(Form->EventRowText(1), "");
  Form->Action_ExportToClipboard.Execute();
  EXPECT_EQ(ClipboardText(), "Events [ALL]:\r\n1) " + event + "\r\nActions:\r\n1) " + action);
  SendMessageW(Form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(Form->PM_Events.SubMenu()), 0);
  Command(*FindItem(Form->PM_Events, "MI_ExportEventsToClipboard"));
  // The events list's own export has the numbered rows alone, without the heading and the actions
  // of the full one.
  EXPECT_EQ(ClipboardText(), "1) " + event);
}

TEST_F(MainFormCommandsTest, TheProtectionPasswordIsCheckedAgainstItsDigestWithRetry) {
  CreateForm();
  AppSettings.ProtectionEnabled = true;
  AppSettings.ProtectionPassword = GetMD5Hex("secret");
  std::vector<std::string> typed{"guess", "secret"};
  int prompts = 0;
  SetPasswordPrompt([&](std::string& password) {
    if (prompts >= static_cast<int>(typed.size())) return false;
    password = typed[prompts++];
    return true;
  });
  Dialogs.Answers = {mrRetry};
  EXPECT_TRUE(Form->AskProtectionPassword());
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "Incorrect password. Please try again.");
  EXPECT_EQ(Dialogs.Shown[0].Buttons, mbCancel | mbRetry);

  // Cancel in the warning or in the prompt refuses.
  prompts = 0;
  Dialogs.Answers = {mrCancel};
  EXPECT_FALSE(Form->AskProtectionPassword());
  prompts = 2;
  EXPECT_FALSE(Form->AskProtectionPassword());

  // A second prompt while one is open is refused at once.
  bool nested = true;
  SetPasswordPrompt([&](std::string& password) {
    nested = Form->AskProtectionPassword();
    password = "secret";
    return true;
  });
  EXPECT_TRUE(Form->AskProtectionPassword());
  EXPECT_FALSE(nested);

  // Hidden and protected, the tray's double-click shows the window only with the password.
  Form->Hide();
  SetPasswordPrompt([](std::string&) { return false; });
  Form->TrayIcon.OnDblClick();
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));
  Form->InstanceMessage("");
  EXPECT_FALSE(IsWindowVisible(Form->Handle()));
  SetPasswordPrompt([](std::string& password) {
    password = "secret";
    return true;
  });
  Form->InstanceMessage("");
  EXPECT_TRUE(IsWindowVisible(Form->Handle()));
}

// Protected, the window shows at launch only after the password; kept in the tray by the
// settings, no password is asked.
TEST_F(MainFormCommandsTest, TheLaunchAsksThePasswordOnlyForAWindowToShow) {
  AppSettings.ProtectionEnabled = true;
  AppSettings.ProtectionPassword = GetMD5Hex("secret");
  int prompts = 0;
  SetPasswordPrompt([&](std::string&) { return ++prompts < 0; });
  EXPECT_FALSE(CreateForm().ShowOnLaunch());
  EXPECT_EQ(prompts, 1);
  SetPasswordPrompt([&](std::string& password) {
    ++prompts;
    password = "secret";
    return true;
  });
  Form.reset();
  EXPECT_TRUE(CreateForm().ShowOnLaunch());
  EXPECT_EQ(prompts, 2);
  AppSettings.MinimizeOnProgramLaunch = true;
  Form.reset();
  EXPECT_FALSE(CreateForm().ShowOnLaunch());
  EXPECT_EQ(prompts, 2);
}

TEST_F(MainFormCommandsTest, SleepStopsAndWakingStartsAgainAsTheSettingsAsk) {
  CreateForm();
  SetCountdownAndLock(3600);
  ASSERT_NE(Form->PowerMonitor(), nullptr);
  HWND monitor = reinterpret_cast<HWND>(Form->PowerMonitor()->WindowHandle());
  auto broadcast = [&](WPARAM event) {
    PostMessageW(monitor, WM_POWERBROADCAST, event, 0);
    MessageLoop().ProcessMessages();
  };
  struct {
    bool stopOnSleep, startOnWakeUp, onlyIfWasRunning, runningBefore;
    bool activeAfterSleep, activeAfterWake;
  } cases[] = {
      {true, true, false, true, false, true},   {true, true, true, true, false, true},
      {false, true, false, false, false, true},  // an idle planner starts at waking
      {false, true, true, false, false, false},  // ... unless it must have been running
      {true, false, false, true, false, false},
  };
  for (const auto& c : cases) {
    AppSettings.StopOnSleep = c.stopOnSleep;
    AppSettings.StartOnWakeUp = c.startOnWakeUp;
    AppSettings.StartOnWakeUpOnlyIfWasRunning = c.onlyIfWasRunning;
    if (c.runningBefore) Form->Dispatcher().Start(sfQuiet);
    broadcast(PBT_APMSUSPEND);
    EXPECT_EQ(Planner->IsActive(), c.activeAfterSleep) << c.stopOnSleep << c.startOnWakeUp << c.onlyIfWasRunning;
    broadcast(PBT_APMRESUMEAUTOMATIC);
    EXPECT_EQ(Planner->IsActive(), c.activeAfterWake) << c.stopOnSleep << c.startOnWakeUp << c.onlyIfWasRunning;
    Form->Dispatcher().Stop();
  }
  EXPECT_TRUE(Dialogs.Shown.empty());
  Form->PrepareExit();
  EXPECT_EQ(Form->PowerMonitor(), nullptr);
}

TEST_F(MainFormCommandsTest, TheWebInterfacesCommandsRunOnlyWhatIsRegisteredOrListed) {
  CreateForm();
  MakePreset("Work", 3600);
  TZeActions actions;
  actions.push_back(ActionOf("Lock"));
  Form->SetActions(actions);
  Form->SetEvents({});
  TTempFolder outside;
  std::string stray = (outside / "Stray.spr");
  // The stray file is a valid preset, so its refusal below is due to the path and not to its
  // content.
  ASSERT_TRUE(CopyFileW(Widen(GetPresetFileName("Work")).c_str(), Widen(stray).c_str(), FALSE));

  // The lower-case ID still finds QA_TWO. The unknown ID that follows runs nothing, so the count
  // ends at 1.
  GuiCommands().Post(TGuiCommandKind::RunQuickAction, "qa_two");
  GuiCommands().Post(TGuiCommandKind::RunQuickAction, "QA_MISSING");
  MessageLoop().ProcessMessages();
  EXPECT_EQ(Runs, 1);

  // A path, or a name that is no listed preset, stops the planner and loads nothing.
  for (const std::string& name : {stray, std::string("..\\Presets\\Work"), std::string("Missing")}) {
    CurrentPresetName.clear();
    GuiCommands().Post(TGuiCommandKind::StartPreset, name);
    MessageLoop().ProcessMessages();
    EXPECT_EQ(CurrentPresetName, "") << name;
    EXPECT_FALSE(Planner->IsActive()) << name;
  }
  GuiCommands().Post(TGuiCommandKind::StartPreset, "Work");
  MessageLoop().ProcessMessages();
  EXPECT_EQ(CurrentPresetName, "Work");
  EXPECT_TRUE(Planner->IsActive());

  GuiCommands().Post(TGuiCommandKind::CloseApplication);
  MessageLoop().ProcessMessages();
  // True means that closing did ask the loop to end; the check also takes that request out of the
  // queue, so it cannot end a later loop.
  EXPECT_TRUE(DropQuitRequest());
  Form->Dispatcher().Stop();
}

TEST_F(MainFormCommandsTest, WhileHiddenTheStatusTimerRestsAndTheTrayHintIsBroughtUpToDateOnHover) {
  CreateForm().Show();
  SetCountdown(3600);
  Form->Dispatcher().Start(sfQuiet);
  EXPECT_TRUE(Form->Timer_Status.Enabled());
  Form->Hide();
  EXPECT_FALSE(Form->Timer_Status.Enabled());
  // A planted text makes the refresh visible: the hint differs after the mouse move only if it was
  // written anew.
  Form->TrayIcon.SetHint("stale");
  Form->TrayIcon.OnMouseMove();
  EXPECT_NE(Form->TrayIcon.Hint(), "stale");
  Form->Show();
  EXPECT_TRUE(Form->Timer_Status.Enabled());
  Form->Dispatcher().Stop();
  // The window is still shown here, so the timer needs both a visible window and a running
  // planner.
  EXPECT_FALSE(Form->Timer_Status.Enabled());
}

TEST_F(MainFormCommandsTest, NewProjectEmptiesTheListsAndKeepsTheLogicAndThePreset) {
  CreateForm().Show();
  MakePreset("Work");
  Form->SelectLogic(zelOR);
  SetCountdownAndLock(3600);
  Form->Dispatcher().Start(sfQuiet);
  // The panels, hidden since the first rows, are placed in the lists as they are now.
  Form->SetBounds({40, 40, 900, 600});
  Form->NewProject();
  EXPECT_FALSE(Planner->IsActive());
  EXPECT_EQ(Status(), "Ready");
  EXPECT_EQ(Form->TrayIcon.Hint(), "Ready");
  EXPECT_EQ(Form->EventRowCount(), 0);
  EXPECT_EQ(Form->ActionRowCount(), 0);
  for (auto [panel, list] :
       {std::pair{&Form->Panel_AddEvent, &Form->LV_Events}, std::pair{&Form->Panel_AddAction, &Form->LV_Actions}}) {
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->Bounds().Left, 0);
    EXPECT_EQ(panel->Bounds().Width, list->ClientSize().Width);
  }
  EXPECT_EQ(Form->GetSelectedLogic(), zelOR);
  EXPECT_EQ(CurrentPresetName, "Work");
}

TEST_F(MainFormCommandsTest, ChoosingAnotherLanguageTellsToRestart) {
  CreateForm();
  AppSettings.LanguageCode = "de";
  Form->LanguageSelected("de");
  EXPECT_TRUE(Dialogs.Shown.empty());
  Form->LanguageSelected("xx");
  EXPECT_EQ(AppSettings.LanguageCode, "xx");
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_EQ(Dialogs.Shown[0].Text, "You have selected a different language.\r\n\r\nPlease restart the application.");
}

// Every item of the menu bar and the tray menu can be reached by its access key, and no two
// items of one menu share one.
TEST_F(MainFormCommandsTest, EveryMenuItemHasItsOwnAccessKey) {
  CreateForm();
  // A std::function, because the check calls itself for submenus. The keys are collected anew in
  // each call, so a submenu may reuse a letter of its parent; the path only serves the failure
  // text.
  std::function<void(HMENU, const std::string&)> check = [&](HMENU menu, const std::string& path) {
    std::string keys;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t text[256] = {};
      GetMenuStringW(menu, i, text, 256, MF_BYPOSITION);
      std::string caption = Narrow(text);
      if (caption.empty()) continue;  // a separator
      // Drops the shortcut text after the tab: "Save\tCtrl+S" would become "Save". Without a tab,
      // find gives npos and the whole caption stays.
      caption = caption.substr(0, caption.find('\t'));
      char key = AccessKeyOf(caption);
      EXPECT_NE(key, 0) << path << caption;
      EXPECT_EQ(keys.find(key), std::string::npos) << path << caption;
      keys += key;
      if (HMENU sub = GetSubMenu(menu, i)) check(sub, path + caption + " > ");
    }
  };
  for (HMENU menu : {Form->MainMenu.Handle(), Form->PM_Tray.SubMenu(), Form->PM_Events.SubMenu()}) {
    SendMessageW(Form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    check(menu, "");
  }
}

// Tab goes through the controls top to bottom as they show: the event tools, the logic, its
// help, the main tool bar, the event list, the action tools and the action list.
TEST_F(MainFormCommandsTest, TabFollowsTheLayoutFromTopToBottom) {
  CreateForm().Show();
  MessageLoop().ProcessMessages();
  std::vector<HWND> expected{Form->ToolBar_Events.Handle(), Form->CB_Logic.Handle(),  Form->ToolBar_LogicHelp.Handle(),
                             Form->ToolBar_Main.Handle(),   Form->LV_Events.Handle(), Form->ToolBar_Actions.Handle(),
                             Form->LV_Actions.Handle()};
  std::vector<HWND> order;
  HWND control = GetNextDlgTabItem(Form->Handle(), nullptr, FALSE);
  for (size_t i = 0; control && i < expected.size() * 2 && (order.empty() || control != order.front()); ++i) {
    order.push_back(control);
    control = GetNextDlgTabItem(Form->Handle(), control, FALSE);
  }
  EXPECT_EQ(order, expected);

  // A tool bar's buttons answer the keyboard: the logic's help opens with Space.
  SetFocus(Form->ToolBar_LogicHelp.Handle());
  PressKey(Form->ToolBar_LogicHelp.Handle(), VK_SPACE);
  ASSERT_EQ(Dialogs.Shown.size(), 1u);
  EXPECT_TRUE(Dialogs.Shown[0].Text.starts_with("Logic defines")) << Dialogs.Shown[0].Text;
  // On the main bar the arrows move to the next button, here Now after Settings.
  SetFocus(Form->ToolBar_Main.Handle());
  PressKey(Form->ToolBar_Main.Handle(), VK_RIGHT);
  EXPECT_EQ(SendMessageW(Form->ToolBar_Main.Handle(), TB_GETHOTITEM, 0, 0), 1);
}

}  // namespace
