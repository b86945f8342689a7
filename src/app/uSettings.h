// The program settings: one record with a field per key of the settings file, each holding its
// compiled-in default, and the one key table (in uSettings.cpp) through which the file is read and
// written. The program's record, AppSettings, holds the defaults until LoadAppSettings runs; the
// GUI thread reads and writes it directly. The web interface's login and command switch, which
// the web server thread reads at each request, are one snapshot behind a lock instead
// (GetWebInterfaceAccess, SetWebInterfaceAccess).
#pragma once
#include <cstdint>
#include <string>

#include "web/uWebInterfaceHost.h"

struct TAppSettings {
  // [General]
  std::string LanguageCode;  // empty or "AUTOMATIC": detect, "DEFAULT": untranslated
  std::string BiDiCode;      // empty or "AUTO", "LTR", "RTL"
  bool AlwaysOnTop = false;
  bool MinimizeOnEventsStart = false;
  bool MinimizeOnProgramLaunch = false;
  bool StartEventsOnProgramLaunch = false;
  bool MinimizeOnCloseClick = false;
  bool StopOnSleep = false;
  bool StartOnWakeUp = false;
  bool StartOnWakeUpOnlyIfWasRunning = false;
  bool PreventSystemSleepWhileRunning = false;
  bool KeepDisplayOnWhileRunning = false;
  bool ShowTrayMessages = true;
  bool HideTrayIcon = false;
  bool AppOnlyOneInstance = false;
  bool IncreaseTablesFontSize = true;
  bool SaveAndLoadDefaultPreset = true;
  bool EventStatusInTrayIconHint = true;
  bool EventDetailsInTrayIconHint = false;
  bool ExpandEnvironmentVariablesSetting = true;  // key ExpandEnvironmentVariables
  // [Positions]
  int32_t MainPosX = -1;
  int32_t MainPosY = -1;
  int32_t MainWidth = -1;
  int32_t MainHeight = -1;
  std::string EventsListColumnWidths;  // integer list text, empty = the designed widths
  std::string ActionsListColumnWidths;
  // [WebInterface]
  bool WebInterfaceEnabled = false;
  bool WebInterfaceHTTPS = false;
  std::string WebInterfaceIP = "127.0.0.1";
  uint16_t WebInterfacePort = 80;
  // [Protection]
  bool ProtectionEnabled = false;
  std::string ProtectionPassword;  // MD5 digest in upper-case hexadecimal, empty = the empty password
};

// The program's settings.
extern TAppSettings AppSettings;

// TWebInterfaceAccess: the keys Username, Password and AllowCmdExec of [WebInterface].
// A consistent copy, on any thread.
TWebInterfaceAccess GetWebInterfaceAccess();
// Replaces all three at once (the GUI thread).
void SetWebInterfaceAccess(const TWebInterfaceAccess& access);

// The storage folder + "Settings.ini", fixed at the first call.
const std::string& GetSettingsFileName();
// Reads every key that the file holds into the records; the others keep their values. A missing
// or unreadable file changes nothing and is not reported.
void LoadAppSettings(const std::string& fileName, TAppSettings& settings, TWebInterfaceAccess& access);
// Replaces the file with every setting of the records (creating its folder when missing); false
// on failure.
bool SaveAppSettings(const std::string& fileName, const TAppSettings& settings, const TWebInterfaceAccess& access);
// The same with the program's settings: AppSettings and the web interface's snapshot.
void LoadAppSettings(const std::string& fileName);
bool SaveAppSettings(const std::string& fileName);
// "http(s)://address:port" of the program's settings, with "127.0.0.1" for the address "0.0.0.0".
std::string GetWebInterfaceURL(const TAppSettings& settings = AppSettings);
