// The program's entry point: it opens the single-instance channel, brings up the storage folder,
// the settings, the planner with its registries, the command line and the windows, runs the
// message loop and saves the settings at the end.
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/AboutForm.win32.h"
#include "app/AlarmForm.win32.h"
#include "app/ItemsForm.win32.h"
#include "app/MainForm.win32.h"
#include "app/MessageForm.win32.h"
#include "app/OptionsForm.win32.h"
#include "app/uAppCommunicator.win32.h"
#include "app/uAppSetup.h"
#include "app/uLanguages.h"
#include "app/uSettings.h"
#include "app/uStorage.h"
#include "app/uWebInterfaceHost.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPlanner.h"
#include "core/uQuickActionRegistry.h"
#include "items/actions/uActionHangUp.h"
#include "items/actions/uSystemPower.h"
#include "items/uItemTypes.h"
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "lib/WinApi.win32.h"
#include "services/uAudioMute.h"
#include "services/uDisplayUtils.win32.h"
#include "services/uFolders.h"
#include "services/uSoundPlayback.h"
#include "ui/Application.win32.h"
#include "ui/Forms.win32.h"
#include "web/uWebInterface.h"

namespace {

constexpr char kRedirectFileName[] = "Storage.ini";
constexpr char kMaker[] = "qalvo";
constexpr char kProduct[] = "Zentrio";
constexpr char kLanguagesFolder[] = "Languages";
constexpr char kWebTemplatesFolder[] = "WebInterface\\Templates";
constexpr char kWebCertificatesFolder[] = "WebInterface\\Certificates\\";

constexpr TResourceString snostartanotherinstancedetected{
    "mainform.snostartanotherinstancedetected", "Cannot start because another running instance has been detected."};

// A GUI program has no console: the text goes to the error stream its starter may have given it.
void WriteErrorText(const std::string& text) {
  HANDLE stream = GetStdHandle(STD_ERROR_HANDLE);
  if (!stream || stream == INVALID_HANDLE_VALUE) return;
  std::string line = text + "\r\n";
  DWORD written = 0;
  WriteFile(stream, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

// The registries and the planner, freed in the reverse order of their making.
struct TPlannerScope {
  TPlannerScope() {
    CreatePlanner();
    RegisterEventTypes();
    RegisterActionTypes();
    RegisterQuickActions();
  }
  ~TPlannerScope() {
    FreePlanner();
    FreeQuickActionList();
    FreeActionList(ActionTypes);
    FreeEventList(EventTypes);
  }
};

// A dialog held in its program-wide form variable for as long as it exists: the main window's
// commands open the options dialog and the About box through these variables.
template <class TDialog>
class TFormVariable {
public:
  TFormVariable(TDialog*& variable, TDialog& dialog) : FVariable(variable) { FVariable = &dialog; }
  ~TFormVariable() { FVariable = nullptr; }
  TFormVariable(const TFormVariable&) = delete;
  TFormVariable& operator=(const TFormVariable&) = delete;

private:
  TDialog*& FVariable;
};

// The dialogs that the main window opens through their program-wide variables.
struct TLaterDialogs {
  TLaterDialogs() {
    Options.OnApplyWebInterface = [] { WebInterface.ApplySettings(); };
  }
  TForm_Options Options{&RegistryAutorunEntries()};
  TForm_About About;
  TFormVariable<TForm_Options> OptionsVariable{Form_Options, Options};
  TFormVariable<TForm_About> AboutVariable{Form_About, About};
};

// The actions reach the machine and the user through these seams.
void InstallActionSeams() {
  SetSystemPower(&Win32SystemPower());
  // The display commands go to the main window, or to a temporary one while there is none.
  static TWin32DisplayPower displayPower([] {
    TForm* main = Application().MainForm();
    return main ? main->Handle() : nullptr;
  });
  SetDisplayPower(&displayPower);
  SetMasterMuteOperation(&Win32MasterMute());
  SetDialUpConnections(&Win32DialUpConnections());
  InstallMessageActionDialog();
  InstallAlarmActionDialog();
  SetSoundSystem(&Win32SoundSystem());
}

// Hooks the instance channel, shows the window and starts monitoring as the settings and the
// "/preset" switch ask.
void StartMainWindow(TForm_Main& main) {
  // Another instance asks for the window: shown (behind the protection password) or brought to
  // the front.
  AppCommunicator.OnMessage = [&main](const std::string& text) { main.InstanceMessage(text); };
  // Shown first: the start changes nothing on screen before the window paints, which happens
  // once the message loop runs.
  if (main.ShowOnLaunch()) main.Show();
  bool presetGiven = false, presetLoaded = false;
  ProcessPresetSwitch(presetGiven, presetLoaded);
  if (AppSettings.WebInterfaceEnabled) WebInterface.Start();
  if ((AppSettings.StartEventsOnProgramLaunch && !presetGiven) || presetLoaded) main.Dispatcher().Start(sfQuiet);
}

int RunProgram() {
  AppCommunicator.Init(AppCommunicatorID, true);
  InitStorage(kRedirectFileName, kMaker, kProduct);
  RemoveStaleTemporaryFiles();
  if (!SettingsFileExists()) MigrateSettings();
  LoadAppSettings(GetSettingsFileName());
  // Before any window, so that every form is built with its translated texts and direction. A
  // broken catalog is reported once the error box can be shown; the program runs in English.
  std::string languageError;
  try {
    LanguageManager.Apply(GetExeFolder() + kLanguagesFolder, AppSettings.LanguageCode, AppSettings.BiDiCode);
  } catch (const Exception& e) { languageError = e.what(); }
  WebInterface.SetHost(AppWebInterfaceHost());
  WebInterface.SetTemplatesLocation(GetExeFolder() + kWebTemplatesFolder, "*.html");
  WebInterface.SetCertificateFiles(GetExeFolder() + kWebCertificatesFolder + "domain.key",
                                   GetExeFolder() + kWebCertificatesFolder + "domain.crt");
  if (std::optional<bool> rightToLeft = LanguageManager.RightToLeft()) Application().SetRightToLeft(*rightToLeft);

  Application().Initialize();
  Application().SetTitle(kProduct);
  if (!languageError.empty()) Application().ShowException(languageError);

  if (AppSettings.AppOnlyOneInstance && !AppCommunicator.IsMaster()) {
    // Asks the running instance to show its window; the refusal follows whether it answered.
    AppCommunicator.SendMessage("");
    MessageDlg(snostartanotherinstancedetected.Str(), TMsgDlgType::mtInformation, mbOK);
    return 0;
  }

  TPlannerScope planner;
  InstallActionSeams();
  if (std::optional<TEarlyExit> early = ProcessCommandLine()) {
    if (!early->ErrorText.empty()) WriteErrorText(early->ErrorText);
    return early->ExitCode;
  }

  int exitCode;
  {
    TForm_Items items;
    TForm_Main main(items);
    // The options dialog and the About box are built once the main window has painted: nothing
    // of them shows before the user opens them, and building them took a third of the launch.
    std::optional<TLaterDialogs> dialogs;
    main.OnLaunchPainted = [&dialogs] { dialogs.emplace(); };
    StartMainWindow(main);
    exitCode = Application().Run();
    main.OnLaunchPainted = nullptr;
    AppCommunicator.OnMessage = nullptr;
    // The server thread reads the quick actions and hands commands to the window, which both go
    // below.
    WebInterface.Stop();
    // Done already when the window closed or the exit command ran; this covers any other end.
    main.PrepareExit();
  }
  // A failed save is not reported.
  SaveAppSettings(GetSettingsFileName());
  return exitCode;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  try {
    return RunProgram();
  } catch (const std::exception& e) {
    Application().ShowException(e.what());
    return 1;
  }
}
