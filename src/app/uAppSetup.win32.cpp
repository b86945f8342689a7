#include "app/uAppSetup.h"

#include "app/uStorage.h"
#include "core/uPresets.h"
#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uFolders.h"
#include "services/uProcessUtils.h"
#include "services/uRegistry.win32.h"

namespace {

constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

HKEY RunRoot(bool allUsers) { return allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

class TRegistryAutorun : public IAutorunEntries {
public:
  // The leading "::" picks the free function; without it the name would resolve to this class's
  // own member.
  bool IsAutorunEnabled(bool allUsers) override { return ::IsAutorunEnabled(allUsers); }
  void SetAutorun(bool allUsers, bool enable) override { ::SetAutorun(allUsers, enable); }
};

// A process that exists but may not be opened still runs.
bool IsProcessIdRunning(uint32_t processId) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return GetLastError() == ERROR_ACCESS_DENIED;
  // A zero timeout only polls. A process object can outlive its process while someone holds a
  // handle, so opening it does not prove that it runs; a timeout does, because the object is
  // signaled at exit.
  bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return running;
}

// "App.exe" with ".ini" gives "App.ini"; a name without a dot just gets the extension added.
std::string ChangeExtension(const std::string& fileName, const std::string& extension) {
  size_t dot = fileName.rfind('.');
  return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + extension;
}

}  // namespace

bool IsAutorunEnabled(bool allUsers) {
  try {
    TRegistryEx registry(false);
    registry.SetRootKey(RunRoot(allUsers));
    std::string path = GetExePath();
    return IsAutorunData(registry.ReadString(kRunKey, path), path);
  } catch (const std::exception&) { return false; }
}

void SetAutorun(bool allUsers, bool enable) {
  TRegistryEx registry(true);
  registry.SetRootKey(RunRoot(allUsers));
  std::string path = GetExePath();
  if (enable) registry.WriteString(kRunKey, path, path);
  else registry.DeleteValue(kRunKey, path);
}

IAutorunEntries& RegistryAutorunEntries() {
  static TRegistryAutorun autorun;
  return autorun;
}

std::optional<TEarlyExit> ProcessCommandLine() {
  return ProcessCommandLine(ParseCommandLine(ProgramParameters()), RegistryAutorunEntries());
}

void ProcessPresetSwitch(bool& given, bool& loaded) {
  ProcessPresetSwitch(ParseCommandLine(ProgramParameters()), given, loaded);
}

bool MigrateSettings() {
  TMigrationFolders folders;
  folders.ProgramFolder = GetExeFolder();
  folders.StorageFolder = GetStorageFolder();
  // Where there is no redirection the field stays empty, which makes the migration skip that
  // folder.
  if (VirtualStoreSupported()) folders.VirtualStoreFolder = GetVirtualStorePath(folders.ProgramFolder);
  folders.OldSettingsName = ChangeExtension(GetExeFileName(), ".ini");
  return MigrateSettings(folders);
}

void RemoveStaleTemporaryFiles() {
  RemoveStaleTemporaryFiles(GetStorageFolder(), GetPresetsFolder(), IsProcessIdRunning);
}
