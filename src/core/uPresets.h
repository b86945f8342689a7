// Presets: saved configurations (the logic, the events and the actions with their settings), one
// INI file per preset in the storage folder's "Presets" folder, and the special preset
// "[default]" that keeps the configuration of the last session.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/uPlanner.h"
#include "core/uPlannerActions.h"
#include "core/uPlannerEvents.h"
#include "lib/IniFiles.h"
#include "lib/ResourceStrings.h"

constexpr TResourceString sfailedtoloadpresetname{"upresets.sfailedtoloadpresetname", "Failed to load preset: %s"};

// The live configuration, which the main window holds: saving takes a copy of it, loading
// replaces it.
class IConfigurationHolder {
public:
  virtual ~IConfigurationHolder() = default;
  virtual TZeLogic GetSelectedLogic() = 0;
  virtual void SelectLogic(TZeLogic logic) = 0;
  // New objects built from the rows, in row order; the caller owns them.
  virtual TZeEvents GetEvents() = 0;
  virtual TZeActions GetActions() = 0;
  // Rebuild the rows from the objects, which stay the caller's.
  virtual void SetEvents(const TZeEvents& events) = 0;
  virtual void SetActions(const TZeActions& actions) = 0;
};

// Installs the holder (not owned) that SavePreset and LoadPreset use; returns the one it replaces.
IConfigurationHolder* SetConfigurationHolder(IConfigurationHolder* holder);

// The preset last loaded or saved, never the default preset; empty at start.
extern std::string CurrentPresetName;

// The presets folder, with its trailing delimiter; the application sets it when it resolves its
// storage folder. Empty until then.
void SetPresetsFolder(const std::string& folder);
std::string GetPresetsFolder();
std::string GetPresetFileName(const std::string& name);
bool IsDefaultPresetName(std::string_view name);
// A text with a backslash is the path of a preset file; any other text is a preset name.
void ResolvePresetName(const std::string& nameOrPath, std::string& fileName, std::string& name);

// True when a name can be saved as a preset and loaded again: no character that a file name
// cannot hold and no device name of Windows.
bool IsValidPresetName(std::string_view name);
// Why a name cannot be a preset's, with the rules it breaks; the empty text for a valid name.
std::string PresetNameProblem(std::string_view name);
// True when the name is exactly one that FillPresetNames lists. Names that come from outside the
// user's own configuration (the web interface, another instance) are loaded only when it holds.
bool IsListedPresetName(std::string_view name);

// True when the document holds what the preset writer always puts in: the logic of "General", or
// an "Event..." or "Action..." section with a type ID. Any other file (a settings file, random
// bytes) is not a preset and is refused before it can replace the configuration.
bool IsPresetDocument(const TMemIniFile& ini);

void WritePreset(TMemIniFile& ini, TZeLogic logic, const TZeEvents& events, const TZeActions& actions);
// Items whose type is unknown are skipped; a malformed settings string raises.
void ReadPreset(const TMemIniFile& ini, TZeLogic& logic, TZeEvents& events, TZeActions& actions);

// Saves the holder's configuration. A name that IsValidPresetName refuses raises Exception; with
// Confirm, an existing preset other than the default one is overwritten only when the user says
// Yes. The file is replaced as a whole, never left half written.
void SavePreset(const std::string& name, bool confirm);
// Hands the preset to the holder once the whole file has been read; false when the file does not
// exist. A file that is not a preset raises Exception; that and the exceptions of reading pass
// on with the holder's configuration unchanged.
bool LoadPreset(const std::string& nameOrPath);

// Adds the names of the "*.spr" entries of the folder, in the file system's order, without the
// default preset.
void FindPresetNames(const std::string& folder, std::vector<std::string>& list);
// The presets folder's names, sorted ignoring letter case.
void FillPresetNames(std::vector<std::string>& list);
int GetPresetCount();
// Copies a preset file into the presets folder under its own name, with its time stamp; never
// overwrites: false when that preset exists, the file is missing or the copy fails. A file that
// is not a preset raises Exception and nothing is copied.
bool ImportPreset(const std::string& fileName);

// At start-up and at exit; enabled is the application's setting to keep the last session's
// configuration, and they do nothing without it. They swallow every exception, so a broken
// default preset never stops the program from starting or closing.
void LoadDefaultPreset(bool enabled);
void SaveDefaultPreset(bool enabled);
