// The program's entry point: it brings up the storage folder, the settings, the planner with its
// registries and the windows, runs the message loop and saves the settings at the end.
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/AlarmForm.win32.h"
#include "app/ItemsForm.win32.h"
#include "app/MainForm.win32.h"
#include "app/MessageForm.win32.h"
#include "app/uLanguages.h"
#include "app/uSettings.h"
#include "app/uStorage.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPlanner.h"
#include "core/uQuickActionRegistry.h"
#include "items/actions/uActionHangUp.h"
#include "items/actions/uSystemPower.h"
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
constexpr char kLanguagesFolder[] = "data\\Languages";
constexpr char kWebTemplatesFolder[] = "data\\WebInterface\\Templates";
constexpr char kWebCertificatesFolder[] = "data\\WebInterface\\Certificates\\";

int RunProgram() {
  InitStorage(kRedirectFileName, kMaker, kProduct);
  LoadAppSettings(GetSettingsFileName());
  // Before any window, so that every form is built with its translated texts and direction. A
  // broken catalog is reported once the error box can be shown; the program runs in English.
  std::string languageError;
  try {
    LanguageManager.Apply(GetExeFolder() + kLanguagesFolder, LanguageCode, BiDiCode);
  } catch (const Exception& e) {
    languageError = e.what();
  }
  WebInterface.SetTemplatesLocation(GetExeFolder() + kWebTemplatesFolder, "*.html");
  WebInterface.SetCertificateFiles(GetExeFolder() + kWebCertificatesFolder + "domain.key",
                                   GetExeFolder() + kWebCertificatesFolder + "domain.crt");
  if (std::optional<bool> rightToLeft = LanguageManager.RightToLeft()) Application().SetRightToLeft(*rightToLeft);

  Application().Initialize();
  Application().SetTitle(kProduct);
  if (!languageError.empty()) Application().ShowException(languageError);

  CreatePlanner();
  RegisterEventTypes();
  RegisterActionTypes();
  RegisterQuickActions();
  // The actions reach the machine and the user through these seams.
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

  int exitCode;
  {
    TForm_Items items;
    TForm_Main main(items);
    // Shown first: the start changes nothing on screen before the window paints, which happens
    // once the message loop runs.
    if (main.ShowOnLaunch()) main.Show();
    if (WebInterfaceEnabled) WebInterface.Start();
    if (StartEventsOnProgramLaunch) main.Dispatcher().Start(sfQuiet);
    exitCode = Application().Run();
    // The server thread reads the quick actions and hands commands to the window, which both go
    // below.
    WebInterface.Stop();
    // Done already when the window closed or the exit command ran; this covers any other end.
    main.PrepareExit();
  }
  // A failed save is not reported.
  SaveAppSettings(GetSettingsFileName());
  FreePlanner();
  FreeQuickActionList();
  FreeActionList(ActionTypes);
  FreeEventList(EventTypes);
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
