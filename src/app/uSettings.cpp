#include "app/uSettings.h"

#include <mutex>
#include <variant>

#include "app/uStorage.h"
#include "lib/Files.h"
#include "lib/IniFiles.h"

TAppSettings AppSettings;

namespace {

// Held only while the snapshot is copied in or out, so no file work happens under it and a web
// request waits no longer than one copy takes.
std::mutex WebInterfaceAccessLock;
TWebInterfaceAccess WebInterfaceAccess;

// Older files hold this one key in place of StopOnSleep, StartOnWakeUp and
// StartOnWakeUpOnlyIfWasRunning; it is read, never written.
constexpr const char* LegacySleepSection = "General";
constexpr const char* LegacySleepKey = "StopOnSuspendAndRestartOnWakeUp";

struct TSettingKey {
  const char* Section;
  const char* Key;
  std::variant<bool TAppSettings::*, std::string TAppSettings::*, int32_t TAppSettings::*, uint16_t TAppSettings::*,
               bool TWebInterfaceAccess::*, std::string TWebInterfaceAccess::*>
      Field;
};

// Every key in the order of the file, with the field it is read into and written from.
constexpr TSettingKey kSettingKeys[] = {
    {"General", "LanguageCode", &TAppSettings::LanguageCode},
    {"General", "BiDiCode", &TAppSettings::BiDiCode},
    {"General", "AlwaysOnTop", &TAppSettings::AlwaysOnTop},
    {"General", "MinimizeOnEventsStart", &TAppSettings::MinimizeOnEventsStart},
    {"General", "MinimizeOnProgramLaunch", &TAppSettings::MinimizeOnProgramLaunch},
    {"General", "StartEventsOnProgramLaunch", &TAppSettings::StartEventsOnProgramLaunch},
    {"General", "MinimizeOnCloseClick", &TAppSettings::MinimizeOnCloseClick},
    {"General", "StopOnSleep", &TAppSettings::StopOnSleep},
    {"General", "StartOnWakeUp", &TAppSettings::StartOnWakeUp},
    {"General", "StartOnWakeUpOnlyIfWasRunning", &TAppSettings::StartOnWakeUpOnlyIfWasRunning},
    {"General", "PreventSystemSleepWhileRunning", &TAppSettings::PreventSystemSleepWhileRunning},
    {"General", "KeepDisplayOnWhileRunning", &TAppSettings::KeepDisplayOnWhileRunning},
    {"General", "ShowTrayMessages", &TAppSettings::ShowTrayMessages},
    {"General", "HideTrayIcon", &TAppSettings::HideTrayIcon},
    {"General", "AppOnlyOneInstance", &TAppSettings::AppOnlyOneInstance},
    {"General", "IncreaseTablesFontSize", &TAppSettings::IncreaseTablesFontSize},
    {"General", "SaveAndLoadDefaultPreset", &TAppSettings::SaveAndLoadDefaultPreset},
    {"General", "EventStatusInTrayIconHint", &TAppSettings::EventStatusInTrayIconHint},
    {"General", "EventDetailsInTrayIconHint", &TAppSettings::EventDetailsInTrayIconHint},
    {"General", "ExpandEnvironmentVariables", &TAppSettings::ExpandEnvironmentVariablesSetting},
    {"Positions", "MainPosX", &TAppSettings::MainPosX},
    {"Positions", "MainPosY", &TAppSettings::MainPosY},
    {"Positions", "MainWidth", &TAppSettings::MainWidth},
    {"Positions", "MainHeight", &TAppSettings::MainHeight},
    {"Positions", "EventsListColumnWidths", &TAppSettings::EventsListColumnWidths},
    {"Positions", "ActionsListColumnWidths", &TAppSettings::ActionsListColumnWidths},
    {"WebInterface", "Enabled", &TAppSettings::WebInterfaceEnabled},
    {"WebInterface", "HTTPS", &TAppSettings::WebInterfaceHTTPS},
    {"WebInterface", "IP", &TAppSettings::WebInterfaceIP},
    {"WebInterface", "Port", &TAppSettings::WebInterfacePort},
    {"WebInterface", "Username", &TWebInterfaceAccess::Username},
    {"WebInterface", "Password", &TWebInterfaceAccess::Password},
    {"WebInterface", "AllowCmdExec", &TWebInterfaceAccess::AllowCmdExec},
    {"Protection", "Enabled", &TAppSettings::ProtectionEnabled},
    {"Protection", "Password", &TAppSettings::ProtectionPassword},
};

// The records a file is read into (TSettings, TAccess non-const) or written from (const).
template <typename TSettings, typename TAccess>
struct TSettingsFile {
  TSettings& Settings;
  TAccess& Access;

  template <typename TValue>
  auto& operator[](TValue TAppSettings::*field) const {
    return Settings.*field;
  }
  template <typename TValue>
  auto& operator[](TValue TWebInterfaceAccess::*field) const {
    return Access.*field;
  }
};

bool IsReplacedByLegacySleepKey(const TSettingKey& key) {
  const auto* flag = std::get_if<bool TAppSettings::*>(&key.Field);
  return flag && (*flag == &TAppSettings::StopOnSleep || *flag == &TAppSettings::StartOnWakeUp ||
                  *flag == &TAppSettings::StartOnWakeUpOnlyIfWasRunning);
}

// A value that does not fit the field's type keeps the field as it is.
void ReadValue(const TMemIniFile& ini, const TSettingKey& key, bool& value) {
  value = ini.ReadBool(key.Section, key.Key, value);
}
void ReadValue(const TMemIniFile& ini, const TSettingKey& key, std::string& value) {
  value = ini.ReadString(key.Section, key.Key, value);
}
void ReadValue(const TMemIniFile& ini, const TSettingKey& key, int32_t& value) {
  value = ini.ReadInteger(key.Section, key.Key, value);
}
void ReadValue(const TMemIniFile& ini, const TSettingKey& key, uint16_t& value) {
  int32_t number = ini.ReadInteger(key.Section, key.Key, -1);
  if (number >= 0 && number <= UINT16_MAX) value = static_cast<uint16_t>(number);
}

void WriteValue(TMemIniFile& ini, const TSettingKey& key, bool value) { ini.WriteBool(key.Section, key.Key, value); }
void WriteValue(TMemIniFile& ini, const TSettingKey& key, const std::string& value) {
  ini.WriteString(key.Section, key.Key, value);
}
void WriteValue(TMemIniFile& ini, const TSettingKey& key, int32_t value) {
  ini.WriteInteger(key.Section, key.Key, value);
}
void WriteValue(TMemIniFile& ini, const TSettingKey& key, uint16_t value) {
  ini.WriteInteger(key.Section, key.Key, value);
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

void LoadAppSettings(const std::string& fileName, TAppSettings& settings, TWebInterfaceAccess& access) {
  if (!FileExists(fileName)) return;
  try {
    TMemIniFile ini(fileName);
    TSettingsFile<TAppSettings, TWebInterfaceAccess> file{settings, access};
    bool legacySleep = ini.ReadBool(LegacySleepSection, LegacySleepKey, false);
    if (legacySleep) settings.StopOnSleep = settings.StartOnWakeUp = settings.StartOnWakeUpOnlyIfWasRunning = true;
    for (const TSettingKey& key : kSettingKeys)
      if (!legacySleep || !IsReplacedByLegacySleepKey(key))
        std::visit([&](auto field) { ReadValue(ini, key, file[field]); }, key.Field);
  } catch (const std::exception&) {
    // An unreadable file leaves the settings read so far as they were read, the others as they were.
  }
}

bool SaveAppSettings(const std::string& fileName, const TAppSettings& settings, const TWebInterfaceAccess& access) {
  try {
    std::string folder = fileName.substr(0, fileName.find_last_of("\\/") + 1);
    if (!folder.empty() && !ForceDirectories(folder)) return false;
    TMemIniFile ini;
    TSettingsFile<const TAppSettings, const TWebInterfaceAccess> file{settings, access};
    for (const TSettingKey& key : kSettingKeys)
      std::visit([&](auto field) { WriteValue(ini, key, file[field]); }, key.Field);
    WriteFileAtomically(fileName, ini.ToText());
    return true;
  } catch (const std::exception&) { return false; }
}

void LoadAppSettings(const std::string& fileName) {
  TWebInterfaceAccess access = GetWebInterfaceAccess();
  LoadAppSettings(fileName, AppSettings, access);
  SetWebInterfaceAccess(access);
}

bool SaveAppSettings(const std::string& fileName) {
  return SaveAppSettings(fileName, AppSettings, GetWebInterfaceAccess());
}

std::string GetWebInterfaceURL(const TAppSettings& settings) {
  std::string address = settings.WebInterfaceIP == "0.0.0.0" ? "127.0.0.1" : settings.WebInterfaceIP;
  return std::string(settings.WebInterfaceHTTPS ? "https" : "http") + "://" + address + ":" +
         std::to_string(settings.WebInterfacePort);
}
