/*
 * Keeps the program's settings in global variables and moves them to and from an INI file through
 * one table that ties a section and key to a variable's address. Loading and saving walk that same
 * table, so one new row covers both directions. The web interface's login is handled apart: the
 * table points into a local copy of it, taken from a lock-guarded snapshot, and loading puts the
 * filled copy back as a whole. The file name is built from the storage folder, so the storage has
 * to be set up before the name is first asked for.
 */
#include "app/uSettings.h"

#include <mutex>
#include <variant>
#include <vector>

#include "app/uStorage.h"
#include "lib/Files.h"
#include "lib/IniFiles.h"

std::string LanguageCode;
std::string BiDiCode;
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
bool ExpandEnvironmentVariablesSetting = true;
int32_t MainPosX = -1;
int32_t MainPosY = -1;
int32_t MainWidth = -1;
int32_t MainHeight = -1;
std::string EventsListColumnWidths;
std::string ActionsListColumnWidths;
bool WebInterfaceEnabled = false;
bool WebInterfaceHTTPS = false;
std::string WebInterfaceIP = "127.0.0.1";
uint16_t WebInterfacePort = 80;
bool ProtectionEnabled = false;
std::string ProtectionPassword;

namespace {

// Held only while the snapshot is copied in or out, so no file work happens under it and a web
// request waits no longer than one copy takes.
std::mutex WebInterfaceAccessLock;
TWebInterfaceAccess WebInterfaceAccess;

// Older files hold this one key in place of StopOnSleep, StartOnWakeUp and
// StartOnWakeUpOnlyIfWasRunning; it is read, never written.
constexpr const char* LegacySleepSection = "General";
constexpr const char* LegacySleepKey = "StopOnSuspendAndRestartOnWakeUp";

// One row of the settings table. The pointer type held in Variable decides how the value is read
// and written, so a row needs no type tag of its own.
struct TSettingKey {
  const char* Section;
  const char* Key;
  std::variant<bool*, std::string*, int32_t*, uint16_t*> Variable;
};

// Every key in the order of the file; the web access keys point into Access.
std::vector<TSettingKey> SettingKeys(TWebInterfaceAccess& access) {
  // The rows hold plain pointers, so the table may not outlive the access object passed in; both
  // callers keep that object as a local for the whole loop.
  return {
      {"General", "LanguageCode", &LanguageCode},
      {"General", "BiDiCode", &BiDiCode},
      {"General", "AlwaysOnTop", &AlwaysOnTop},
      {"General", "MinimizeOnEventsStart", &MinimizeOnEventsStart},
      {"General", "MinimizeOnProgramLaunch", &MinimizeOnProgramLaunch},
      {"General", "StartEventsOnProgramLaunch", &StartEventsOnProgramLaunch},
      {"General", "MinimizeOnCloseClick", &MinimizeOnCloseClick},
      {"General", "StopOnSleep", &StopOnSleep},
      {"General", "StartOnWakeUp", &StartOnWakeUp},
      {"General", "StartOnWakeUpOnlyIfWasRunning", &StartOnWakeUpOnlyIfWasRunning},
      {"General", "PreventSystemSleepWhileRunning", &PreventSystemSleepWhileRunning},
      {"General", "KeepDisplayOnWhileRunning", &KeepDisplayOnWhileRunning},
      {"General", "ShowTrayMessages", &ShowTrayMessages},
      {"General", "HideTrayIcon", &HideTrayIcon},
      {"General", "AppOnlyOneInstance", &AppOnlyOneInstance},
      {"General", "IncreaseTablesFontSize", &IncreaseTablesFontSize},
      {"General", "SaveAndLoadDefaultPreset", &SaveAndLoadDefaultPreset},
      {"General", "EventStatusInTrayIconHint", &EventStatusInTrayIconHint},
      {"General", "EventDetailsInTrayIconHint", &EventDetailsInTrayIconHint},
      {"General", "ExpandEnvironmentVariables", &ExpandEnvironmentVariablesSetting},
      {"Positions", "MainPosX", &MainPosX},
      {"Positions", "MainPosY", &MainPosY},
      {"Positions", "MainWidth", &MainWidth},
      {"Positions", "MainHeight", &MainHeight},
      {"Positions", "EventsListColumnWidths", &EventsListColumnWidths},
      {"Positions", "ActionsListColumnWidths", &ActionsListColumnWidths},
      {"WebInterface", "Enabled", &WebInterfaceEnabled},
      {"WebInterface", "HTTPS", &WebInterfaceHTTPS},
      {"WebInterface", "IP", &WebInterfaceIP},
      {"WebInterface", "Port", &WebInterfacePort},
      {"WebInterface", "Username", &access.Username},
      {"WebInterface", "Password", &access.Password},
      {"WebInterface", "AllowCmdExec", &access.AllowCmdExec},
      {"Protection", "Enabled", &ProtectionEnabled},
      {"Protection", "Password", &ProtectionPassword},
  };
}

// Recognises a row by the address of its variable, not by its key text, so renaming a key cannot
// break the match. Rows that hold no bool pointer give a null flag and are never replaced.
bool IsReplacedByLegacySleepKey(const TSettingKey& key) {
  bool* const* flag = std::get_if<bool*>(&key.Variable);
  return flag && (*flag == &StopOnSleep || *flag == &StartOnWakeUp || *flag == &StartOnWakeUpOnlyIfWasRunning);
}

// Joins several lambdas into one object with an overloaded call operator, from which std::visit
// picks by pointer type. A new pointer type in the variant without a lambda here stops the build
// instead of being skipped at run time.
template <class... Ts>
struct TOverloaded : Ts... {
  using Ts::operator()...;
};
// Spelled out: not every compiler deduces an aggregate's bases from its initializers yet.
template <class... Ts>
TOverloaded(Ts...) -> TOverloaded<Ts...>;

// A value that does not fit the variable's type keeps the variable as it is.
void ReadSetting(const TMemIniFile& ini, const TSettingKey& key) {
  // Each reader gets the variable's present value as its default, which is how a key missing from
  // the file leaves the setting alone.
  std::visit(TOverloaded{
                 [&](bool* value) { *value = ini.ReadBool(key.Section, key.Key, *value); },
                 [&](std::string* value) { *value = ini.ReadString(key.Section, key.Key, *value); },
                 [&](int32_t* value) { *value = ini.ReadInteger(key.Section, key.Key, *value); },
                 [&](uint16_t* value) {
                   // The default -1 lies outside the port range, so a missing key and a bad number
                   // take the same way out. 8080 is stored, while 70000 leaves the port unchanged;
                   // a bare cast would turn it into 4464.
                   int32_t number = ini.ReadInteger(key.Section, key.Key, -1);
                   if (number >= 0 && number <= UINT16_MAX) *value = static_cast<uint16_t>(number);
                 },
             },
             key.Variable);
}

// The reverse of ReadSetting. A port needs no range check here, since every uint16_t fits the
// integer that is written.
void WriteSetting(TMemIniFile& ini, const TSettingKey& key) {
  std::visit(TOverloaded{
                 [&](bool* value) { ini.WriteBool(key.Section, key.Key, *value); },
                 [&](std::string* value) { ini.WriteString(key.Section, key.Key, *value); },
                 [&](int32_t* value) { ini.WriteInteger(key.Section, key.Key, *value); },
                 [&](uint16_t* value) { ini.WriteInteger(key.Section, key.Key, *value); },
             },
             key.Variable);
}

}  // namespace

TWebInterfaceAccess GetWebInterfaceAccess() {
  std::lock_guard<std::mutex> lock(WebInterfaceAccessLock);
  // The returned copy is made before the lock is released, so the caller never reads strings that
  // another thread is replacing.
  return WebInterfaceAccess;
}

void SetWebInterfaceAccess(const TWebInterfaceAccess& access) {
  std::lock_guard<std::mutex> lock(WebInterfaceAccessLock);
  WebInterfaceAccess = access;
}

const std::string& GetSettingsFileName() {
  // Computed once. A call before InitStorage would fix the name as a bare "Settings.ini" for the
  // rest of the run, because the storage folder is still empty then.
  static const std::string fileName = GetStorageFolder() + "Settings.ini";
  return fileName;
}

void LoadAppSettings(const std::string& fileName) {
  if (!FileExists(fileName)) return;
  try {
    TMemIniFile ini(fileName);
    // Starts from the present login, so a login key that the file lacks keeps its value when the
    // copy is put back below.
    TWebInterfaceAccess access = GetWebInterfaceAccess();
    bool legacySleep = ini.ReadBool(LegacySleepSection, LegacySleepKey, false);
    // The old single switch stands for all three flags. When it is on, the loop skips their own
    // keys, which would otherwise overwrite the values set here; when it is off or missing, the
    // three keys are read as usual.
    if (legacySleep) StopOnSleep = StartOnWakeUp = StartOnWakeUpOnlyIfWasRunning = true;
    for (const TSettingKey& key : SettingKeys(access))
      if (!legacySleep || !IsReplacedByLegacySleepKey(key)) ReadSetting(ini, key);
    // Put back in one step after the loop, so the web server thread sees the old login or the new
    // one, never a mix of both.
    SetWebInterfaceAccess(access);
  } catch (const std::exception&) {
    // An unreadable file leaves every setting as it was.
  }
}

bool SaveAppSettings(const std::string& fileName) {
  try {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the folder is empty
    // and no directory is created. "data/Settings.ini" gives "data/".
    std::string folder = fileName.substr(0, fileName.find_last_of("\\/") + 1);
    if (!folder.empty() && !ForceDirectories(folder)) return false;
    // Starts empty instead of from the existing file, so keys outside the table disappear on
    // saving. The old sleep key has to go this way: left in the file, it would override the three
    // newer flags at each load.
    TMemIniFile ini;
    TWebInterfaceAccess access = GetWebInterfaceAccess();
    for (const TSettingKey& key : SettingKeys(access)) WriteSetting(ini, key);
    WriteFileAtomically(fileName, ini.ToText());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string GetWebInterfaceURL() {
  std::string address = WebInterfaceIP == "0.0.0.0" ? "127.0.0.1" : WebInterfaceIP;
  return std::string(WebInterfaceHTTPS ? "https" : "http") + "://" + address + ":" + std::to_string(WebInterfacePort);
}
