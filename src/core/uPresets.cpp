#include "core/uPresets.h"

#include <algorithm>
#include <stdexcept>

#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "lib/Dialogs.h"
#include "lib/Files.h"
#include "services/uMiscUtils.h"

namespace {

constexpr TResourceString sfileexistsoverwiteprompt{"upresets.sfileexistsoverwiteprompt",
                                                    "File already exists!\r\nOverwrite it?"};
constexpr TResourceString snotapresetfile{"upresets.snotapresetfile", "\"%s\" is not a preset file."};
constexpr TResourceString sinvalidpresetname{
    "upresets.sinvalidpresetname",
    "\"%s\" cannot be used as a preset name.\r\n\r\nA preset name must not be empty, must not hold any of the "
    "characters < > : \" / \\ | ? * or a control character, and must not be a device name such as CON, PRN, AUX, "
    "NUL, COM1 or LPT1."};

constexpr char kDefaultPresetName[] = "[default]";
constexpr char kPresetExtension[] = ".spr";
// Null until SetConfigurationHolder is called; Holder() turns that state into an exception instead
// of a null access.
IConfigurationHolder* holder = nullptr;
std::string presetsFolder;

IConfigurationHolder& Holder() {
  if (!holder) throw std::logic_error("No configuration holder is installed");
  return *holder;
}

// Windows reserves these names whatever extension follows, so only the part before the first dot
// counts: "con.old" gives "CON" and is refused, while "COM10" has five characters and passes.
bool IsDeviceName(std::string_view name) {
  std::string base = UpperCase(name.substr(0, name.find('.')));
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
         base[3] <= '9';
}

// The file read as a preset; raises when it is something else.
TMemIniFile ReadPresetFile(const std::string& fileName) {
  TMemIniFile ini(fileName);
  if (!IsPresetDocument(ini)) throw Exception(Format(snotapresetfile.Str(), {fileName}));
  return ini;
}

}  // namespace

std::string CurrentPresetName;

// Handing back the previous holder lets a caller put it back later.
IConfigurationHolder* SetConfigurationHolder(IConfigurationHolder* value) {
  IConfigurationHolder* previous = holder;
  holder = value;
  return previous;
}

void SetPresetsFolder(const std::string& folder) { presetsFolder = folder; }

std::string GetPresetsFolder() {
  // Never the working folder by accident: presets are read and written only once it is known.
  if (presetsFolder.empty()) throw std::logic_error("The presets folder is not set");
  return presetsFolder;
}

// Joins the parts without adding a delimiter, so the folder must already end with one.
std::string GetPresetFileName(const std::string& name) { return GetPresetsFolder() + name + kPresetExtension; }

bool IsDefaultPresetName(std::string_view name) { return SameText(name, kDefaultPresetName); }

void ResolvePresetName(const std::string& nameOrPath, std::string& fileName, std::string& name) {
  if (nameOrPath.find('\\') == std::string::npos) {
    name = nameOrPath;
    fileName = GetPresetFileName(nameOrPath);
  } else {
    fileName = nameOrPath;
    name = GetFileNameWithoutExt(nameOrPath);
  }
}

bool IsValidPresetName(std::string_view name) {
  if (name.empty() || IsDeviceName(name)) return false;
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would otherwise
  // be negative and count as control characters.
  return std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
  });
}

std::string PresetNameProblem(std::string_view name) {
  return IsValidPresetName(name) ? std::string() : Format(sinvalidpresetname.Str(), {std::string(name)});
}

// The comparison is exact, so "night" fails when the list holds "Night". The default preset fails
// too, because FindPresetNames leaves it out.
bool IsListedPresetName(std::string_view name) {
  std::vector<std::string> names;
  FillPresetNames(names);
  return std::find(names.begin(), names.end(), name) != names.end();
}

void WritePreset(TMemIniFile& ini, TZeLogic logic, const TZeEvents& events, const TZeActions& actions) {
  ini.WriteInteger("General", "Logic", logic);
  // Sections are numbered from 1, so two events become "Event1" and "Event2".
  for (size_t i = 0; i < events.size(); ++i) {
    std::string section = "Event" + IntToStr(static_cast<long long>(i + 1));
    ini.WriteString(section, "ID", events[i]->ID());
    ini.WriteString(section, "Config", events[i]->GetSettingsString());
  }
  for (size_t i = 0; i < actions.size(); ++i) {
    std::string section = "Action" + IntToStr(static_cast<long long>(i + 1));
    ini.WriteString(section, "ID", actions[i]->ID());
    ini.WriteString(section, "Config", actions[i]->GetSettingsString());
  }
}

bool IsPresetDocument(const TMemIniFile& ini) {
  if (ini.ValueExists("General", "Logic")) return true;
  for (int i = 0; i < ini.SectionCount(); ++i) {
    const std::string& section = ini.SectionName(i);
    bool item = TextStartsWith(section, "Event") || TextStartsWith(section, "Action");
    if (item && !ini.ReadString(i, "ID", "").empty()) return true;
  }
  return false;
}

void ReadPreset(const TMemIniFile& ini, TZeLogic& logic, TZeEvents& events, TZeActions& actions) {
  events.clear();
  actions.clear();
  // Only the lowest byte counts, as in files of every version.
  logic = static_cast<TZeLogic>(static_cast<uint8_t>(ini.ReadInteger("General", "Logic", 0)));
  // Items come back in the order of the file's sections; only the prefix of a section name is
  // tested and its number is not read, so gaps in the numbering do no harm.
  for (int i = 0; i < ini.SectionCount(); ++i) {
    const std::string& section = ini.SectionName(i);
    std::string id = ini.ReadString(i, "ID", "");
    std::string config = ini.ReadString(i, "Config", "");
    if (TextStartsWith(section, "Event")) {
      if (std::unique_ptr<TZeEventObject> event = CreateEventByID(id)) {
        event->SetSettingsString(config);
        AddEventType(events, std::move(event));
      }
    } else if (TextStartsWith(section, "Action")) {
      if (std::unique_ptr<TZeActionObject> action = CreateActionByID(id)) {
        action->SetSettingsString(config);
        AddActionType(actions, std::move(action));
      }
    }
  }
}

void SavePreset(const std::string& name, bool confirm) {
  if (std::string problem = PresetNameProblem(name); !problem.empty()) throw Exception(problem);
  std::string fileName = GetPresetFileName(name);
  if (!ForceDirectories(GetPresetsFolder())) throw EFileError("Unable to create folder \"" + GetPresetsFolder() + "\"");
  if (confirm && !IsDefaultPresetName(name) && FileExists(fileName) &&
      MessageDlg(sfileexistsoverwiteprompt, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel) != mrYes)
    return;
  TMemIniFile ini(fileName);
  IConfigurationHolder& configuration = Holder();
  TZeLogic logic = configuration.GetSelectedLogic();
  TZeEvents events = configuration.GetEvents();
  TZeActions actions = configuration.GetActions();
  ClearIniFile(ini);
  WritePreset(ini, logic, events, actions);
  ini.UpdateFile();
  if (!IsDefaultPresetName(name)) CurrentPresetName = name;
}

bool LoadPreset(const std::string& nameOrPath) {
  std::string fileName, name;
  ResolvePresetName(nameOrPath, fileName, name);
  if (!FileExists(fileName)) return false;
  TZeLogic logic;
  TZeEvents events;
  TZeActions actions;
  ReadPreset(ReadPresetFile(fileName), logic, events, actions);
  IConfigurationHolder& configuration = Holder();
  configuration.SelectLogic(logic);
  configuration.SetEvents(events);
  configuration.SetActions(actions);
  if (!IsDefaultPresetName(name)) CurrentPresetName = name;
  return true;
}

// Appends without clearing the list, which is why FillPresetNames empties it first.
void FindPresetNames(const std::string& folder, std::vector<std::string>& list) {
  for (const std::string& entry : FindFileNames(folder, std::string("*") + kPresetExtension)) {
    std::string name = GetFileNameWithoutExt(entry);
    if (!IsDefaultPresetName(name)) list.push_back(name);
  }
}

void FillPresetNames(std::vector<std::string>& list) {
  list.clear();
  FindPresetNames(GetPresetsFolder(), list);
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

int GetPresetCount() {
  std::vector<std::string> names;
  FindPresetNames(GetPresetsFolder(), names);
  return static_cast<int>(names.size());
}

bool ImportPreset(const std::string& fileName) {
  if (!FileExists(fileName)) return false;
  ReadPresetFile(fileName);
  ForceDirectories(GetPresetsFolder());
  return CopyNewFile(fileName, GetPresetFileName(GetFileNameWithoutExt(fileName)));
}

void LoadDefaultPreset(bool enabled) {
  if (!enabled || !CurrentPresetName.empty()) return;
  try {
    LoadPreset(kDefaultPresetName);
  } catch (...) {}
}

void SaveDefaultPreset(bool enabled) {
  if (!enabled) return;
  try {
    SavePreset(kDefaultPresetName, false);
  } catch (...) {}
}
