#include "app/uAppSetup.h"

#include <charconv>

#include "app/uSettings.h"
#include "core/uPresets.h"
#include "core/uQuickActionRegistry.h"
#include "lib/Dialogs.h"
#include "lib/Files.h"
#include "lib/SysUtils.h"
#include "services/uLocalClock.h"
#include "services/uLocaleTexts.h"

namespace {

constexpr char kSettingsFileName[] = "Settings.ini";
constexpr char kMigrationLogName[] = "Migration.log";
constexpr char kPresetsFolderName[] = "Presets";

// The log of one migration: lines ending with CR LF.
class TMigrationLog {
public:
  void Add(const std::string& line) { FText += line + "\r\n"; }
  void AddResult(const char* what, bool ok) { Add(std::string(what) + " result: " + (ok ? "OK" : " FAILED")); }
  const std::string& Text() const { return FText; }

private:
  std::string FText;
};

// Keeps the trailing delimiter: "C:\a\b.ini" gives "C:\a\", and a bare file name gives an empty
// string.
std::string ParentFolder(const std::string& filePath) {
  size_t end = filePath.find_last_of("\\/");
  return end == std::string::npos ? std::string() : filePath.substr(0, end + 1);
}

// A missing source is logged and ends the step without a result line. If the target's folder
// cannot be made, the copy is not tried and the result reads as failed.
void CopyFileLogged(const std::string& source, const std::string& target, TMigrationLog& log) {
  if (!FileExists(source)) {
    log.Add("File not found: " + source);
    return;
  }
  log.Add("Copy from: " + source);
  log.Add("Copy to: " + target);
  log.AddResult("Copy", ForceDirectories(ParentFolder(target)) && CopyNewFile(source, target));
}

void CopyFolderLogged(const std::string& source, const std::string& target, TMigrationLog& log) {
  if (!DirectoryExists(source)) {
    log.Add("Directory not found: " + source);
    return;
  }
  log.Add("Copy from: " + source);
  log.Add("Copy to: " + target);
  log.AddResult("Copy", CopyNewFolderTree(source, target));
}

void RenameFileLogged(const std::string& source, const std::string& target, TMigrationLog& log) {
  if (!FileExists(source)) {
    log.Add("File not found: " + source);
    return;
  }
  log.Add("Rename from: " + source);
  log.Add("Rename to: " + target);
  log.AddResult("Rename", ForceDirectories(ParentFolder(target)) && RenameNewFile(source, target));
}

// The process id of a temporary file "<base>.<id>.tmp" whose base passes IsBase, or nothing.
std::optional<uint32_t> TemporaryFileOwner(std::string_view name, bool (*isBase)(std::string_view)) {
  constexpr std::string_view kSuffix = ".tmp";
  // The "<=" demands at least one character before the suffix, so a file named just ".tmp" is no
  // candidate.
  if (name.size() <= kSuffix.size() || !SameText(name.substr(name.size() - kSuffix.size()), kSuffix)) return {};
  std::string_view rest = name.substr(0, name.size() - kSuffix.size());
  size_t dot = rest.rfind('.');
  // The last dot splits base from id: "Settings.ini.1234.tmp" leaves "Settings.ini.1234", so the
  // base is "Settings.ini" and the digits are "1234". A name with nothing after that dot is
  // refused, as is a base the caller does not know.
  if (dot == std::string_view::npos || dot + 1 == rest.size() || !isBase(rest.substr(0, dot))) return {};
  std::string_view digits = rest.substr(dot + 1);
  uint32_t id = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The whole part must be one number that fits 32 bits: "12a" stops early and 4294967296 is out
  // of range, so both give no owner and the file stays.
  if (error != std::errc() || end != digits.data() + digits.size()) return {};
  return id;
}

bool IsStorageFileName(std::string_view base) { return base == kSettingsFileName || base == kMigrationLogName; }

bool IsPresetFileName(std::string_view base) {
  // The size test refuses a bare ".spr", which has no preset name before the extension.
  return base.size() > 4 && SameText(base.substr(base.size() - 4), ".spr");
}

// A file goes only when its name yields an owner and that process has ended. If Windows has given
// the id to a new process, the file stays until a later call finds the id unused.
void RemoveStaleIn(const std::string& folder, bool (*isBase)(std::string_view),
                   const std::function<bool(uint32_t)>& isProcessRunning) {
  for (const std::string& name : FindFileNames(folder, "*.tmp")) {
    std::optional<uint32_t> owner = TemporaryFileOwner(name, isBase);
    if (owner && !isProcessRunning(*owner) && FileExists(folder + name)) DeleteFile(folder + name);
  }
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& params) {
  TCommandLine line;
  if (params.empty()) return line;
  if (params[0] == "/uninstall") line.Switch = TCommandSwitch::Uninstall;
  else if (params[0] == "/action") line.Switch = TCommandSwitch::Action;
  else if (params[0] == "/preset") line.Switch = TCommandSwitch::Preset;
  if (line.Switch != TCommandSwitch::None && line.Switch != TCommandSwitch::Uninstall && params.size() > 1)
    line.Value = params[1];
  return line;
}

std::optional<TEarlyExit> ProcessCommandLine(const TCommandLine& commandLine, IAutorunEntries& autorun) {
  switch (commandLine.Switch) {
    case TCommandSwitch::Uninstall: {
      TEarlyExit exit;
      for (bool allUsers : {true, false}) {
        try {
          if (autorun.IsAutorunEnabled(allUsers)) autorun.SetAutorun(allUsers, false);
        } catch (const std::exception& e) {
          if (exit.ErrorText.empty()) exit.ErrorText = e.what();
          exit.ExitCode = 1;
        }
      }
      return exit;
    }
    case TCommandSwitch::Action:
      // Only a registered quick action runs: the ID selects one, it is never used otherwise.
      return TEarlyExit{ExecuteQuickActionByID(commandLine.Value) ? 0 : 1, ""};
    default:
      return std::nullopt;
  }
}

// With any other switch both flags keep their values, so the caller must set them beforehand.
void ProcessPresetSwitch(const TCommandLine& commandLine, bool& given, bool& loaded) {
  if (commandLine.Switch != TCommandSwitch::Preset) return;
  given = true;
  // A listed name is a file of the presets folder; anything else (a path, "..\x") is refused.
  std::string problem;
  try {
    loaded = IsListedPresetName(commandLine.Value) && LoadPreset(commandLine.Value);
  } catch (const Exception& e) {
    loaded = false;
    problem = e.what();
  }
  if (loaded) return;
  std::string text = Format(sfailedtoloadpresetname.Str(), {commandLine.Value});
  // The second line of the warning appears only when loading raised; a name that is not listed has
  // no further reason to show.
  MessageDlg(problem.empty() ? text : text + "\n" + problem, TMsgDlgType::mtWarning, mbOK);
}

bool IsAutorunData(std::string_view data, std::string_view exePath) { return SameText(data, exePath); }

// Works in two stages: copy the old file under its old name into the storage folder, then rename
// it there. With the old name "App.ini", the file first becomes "App.ini" in storage and then
// "Settings.ini".
bool MigrateSettings(const TMigrationFolders& folders) {
  const std::string& programFolder = folders.ProgramFolder;
  const std::string& storage = folders.StorageFolder;
  const std::string& oldName = folders.OldSettingsName;
  TMigrationLog log;
  TLocalTime now = LocalClock().Read();
  log.Add("Migration initiated at " + ShortDateText(now.Now) + " " + LongTimeText(now.Now));
  bool attempted = false;
  std::string source;
  // When the program folder is itself the storage folder there is nothing to copy; the rename
  // below deals with the file.
  if (programFolder != storage && FileExists(programFolder + oldName)) source = programFolder;
  // The redirected folder is consulted only when the program folder gave no source, so a file
  // found there takes precedence.
  if (source.empty() && !folders.VirtualStoreFolder.empty() && FileExists(folders.VirtualStoreFolder + oldName))
    source = folders.VirtualStoreFolder;
  if (!source.empty() && source != storage) {
    log.Add("Source directory: " + source);
    log.Add("Target directory: " + storage);
    CopyFileLogged(source + oldName, storage + oldName, log);
    CopyFolderLogged(source + kPresetsFolderName, storage + kPresetsFolderName, log);
    attempted = true;
  }
  // The disk is asked again instead of relying on the copy's result, so this covers both a file
  // just copied and one that was already in the storage folder.
  if (FileExists(storage + oldName)) {
    RenameFileLogged(storage + oldName, storage + kSettingsFileName, log);
    attempted = true;
  }
  try {
    // Written on each call, even when there was nothing to migrate; the log then holds only the
    // opening line.
    WriteFileAtomically(storage + kMigrationLogName, log.Text());
  } catch (const Exception&) {
    // The log is a courtesy; the migration's outcome does not depend on it.
  }
  return attempted;
}

bool SettingsFileExists() { return FileExists(GetSettingsFileName()); }

void RemoveStaleTemporaryFiles(const std::string& storageFolder, const std::string& presetsFolder,
                               const std::function<bool(uint32_t)>& isProcessRunning) {
  RemoveStaleIn(storageFolder, IsStorageFileName, isProcessRunning);
  RemoveStaleIn(presetsFolder, IsPresetFileName, isProcessRunning);
}
