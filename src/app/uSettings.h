// The program settings: one variable per key of the settings file, each holding its compiled-in
// default until LoadAppSettings runs. The GUI thread reads and writes them directly, except the
// web interface's login and command switch, which the web server thread reads at each request:
// those are one snapshot behind a lock (GetWebInterfaceAccess, SetWebInterfaceAccess).
#pragma once
#include <cstdint>
#include <string>

#include "web/uWebInterfaceHost.h"

// [General]
extern std::string LanguageCode;  // empty or "AUTOMATIC": detect, "DEFAULT": untranslated
extern std::string BiDiCode;      // empty or "AUTO", "LTR", "RTL"
extern bool AlwaysOnTop;
extern bool MinimizeOnEventsStart;
extern bool MinimizeOnProgramLaunch;
extern bool StartEventsOnProgramLaunch;
extern bool MinimizeOnCloseClick;
extern bool StopOnSleep;
extern bool StartOnWakeUp;
extern bool StartOnWakeUpOnlyIfWasRunning;
extern bool PreventSystemSleepWhileRunning;
extern bool KeepDisplayOnWhileRunning;
extern bool ShowTrayMessages;
extern bool HideTrayIcon;
extern bool AppOnlyOneInstance;
extern bool IncreaseTablesFontSize;
extern bool SaveAndLoadDefaultPreset;
extern bool EventStatusInTrayIconHint;
extern bool EventDetailsInTrayIconHint;
extern bool ExpandEnvironmentVariablesSetting;  // key ExpandEnvironmentVariables
// [Positions]
extern int32_t MainPosX;
extern int32_t MainPosY;
extern int32_t MainWidth;
extern int32_t MainHeight;
extern std::string EventsListColumnWidths;  // integer list text, empty = the designed widths
extern std::string ActionsListColumnWidths;
// [WebInterface]
extern bool WebInterfaceEnabled;
extern bool WebInterfaceHTTPS;
extern std::string WebInterfaceIP;
extern uint16_t WebInterfacePort;
// [Protection]
extern bool ProtectionEnabled;
extern std::string ProtectionPassword;  // MD5 digest in upper-case hexadecimal, empty = the empty password

// TWebInterfaceAccess: the keys Username, Password and AllowCmdExec of [WebInterface].
// A consistent copy, on any thread.
TWebInterfaceAccess GetWebInterfaceAccess();
// Replaces all three at once (the GUI thread).
void SetWebInterfaceAccess(const TWebInterfaceAccess& access);

// The storage folder + "Settings.ini", fixed at the first call.
const std::string& GetSettingsFileName();
// Reads every key that the file holds; the others keep their values. A missing or unreadable
// file changes nothing and is not reported.
void LoadAppSettings(const std::string& fileName);
// Replaces the file with every setting (creating its folder when missing); false on failure.
bool SaveAppSettings(const std::string& fileName);
// "http(s)://address:port", with "127.0.0.1" for the address "0.0.0.0".
std::string GetWebInterfaceURL();
