// The start-up services: the command-line switches, the autorun entry under the Windows "Run"
// key, the one-time move of an older version's settings into the storage folder, and the removal
// of temporary files that an interrupted save left behind.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The switches, in the first parameter only, compared exactly (letter case counts); the value
// is the second parameter, or empty.
enum class TCommandSwitch { None, Uninstall, Action, Preset };

struct TCommandLine {
  TCommandSwitch Switch = TCommandSwitch::None;
  std::string Value;
};

// Params: the command line without the program's name.
TCommandLine ParseCommandLine(const std::vector<std::string>& params);

// The autorun entries of the program, for all users or for the current user.
class IAutorunEntries {
public:
  virtual ~IAutorunEntries() = default;
  // Never raises: every failure reads as "not enabled".
  virtual bool IsAutorunEnabled(bool allUsers) = 0;
  // Raises the registry's error.
  virtual void SetAutorun(bool allUsers, bool enable) = 0;
};

// The outcome of a switch that ends the process before any window exists.
struct TEarlyExit {
  int ExitCode = 0;
  std::string ErrorText;  // for the error stream; empty when none
};

// "/uninstall" removes both entries; a failure to remove one does not keep the other, and the
// first failure's text is returned with exit code 1. "/action" runs the quick action with that
// ID (letter case ignored) and exits 0, or 1 when no quick action has the ID or it failed. Any
// other command line gives no early exit.
std::optional<TEarlyExit> ProcessCommandLine(const TCommandLine& commandLine, IAutorunEntries& autorun);

// "/preset NAME" sets Given and loads the preset when NAME is one of the listed presets (never a
// path); Loaded tells whether it loaded. A name that is not listed or does not load is reported
// with the warning "Failed to load preset: NAME".
void ProcessPresetSwitch(const TCommandLine& commandLine, bool& given, bool& loaded);

// Whether Data names the program at ExePath, ignoring ASCII letter case (no quotes, no arguments).
bool IsAutorunData(std::string_view data, std::string_view exePath);

// Where the migration looks, each folder with its trailing delimiter.
struct TMigrationFolders {
  std::string ProgramFolder;
  std::string StorageFolder;
  std::string VirtualStoreFolder;  // the program folder's redirected twin; empty when none
  std::string OldSettingsName;     // the executable's name with the extension ".ini"
};

// Copies an older version's settings file and "Presets" folder into the storage folder (never
// overwriting a file there), renames an old settings file in the storage folder to
// "Settings.ini" unless that exists, and writes "Migration.log" there. True when it attempted a
// copy or the rename. Nothing raises: failures are only logged.
bool MigrateSettings(const TMigrationFolders& folders);
// Whether the storage folder holds "Settings.ini".
bool SettingsFileExists();

// Removes the temporary files of interrupted saves ("Settings.ini.<process id>.tmp" and
// "Migration.log.<process id>.tmp" in the storage folder, "<preset>.spr.<process id>.tmp" in
// Presets) whose process no longer runs; every other file stays.
// Both folders with their trailing delimiter.
void RemoveStaleTemporaryFiles(const std::string& storageFolder, const std::string& presetsFolder,
                               const std::function<bool(uint32_t)>& isProcessRunning);

#ifdef _WIN32
bool IsAutorunEnabled(bool allUsers);
void SetAutorun(bool allUsers, bool enable);
// The two functions above as autorun entries (for the Options dialog).
IAutorunEntries& RegistryAutorunEntries();
// The program's own command line, autorun entries and folders.
std::optional<TEarlyExit> ProcessCommandLine();
void ProcessPresetSwitch(bool& given, bool& loaded);
bool MigrateSettings();
void RemoveStaleTemporaryFiles();
#endif
