/*
 * Runs a preset in one of two ways, chosen by RunInNewInstance. Without it, Execute loads nothing
 * itself: it sets arLoadPreset, and the name is then read through RequestedPresetName. With it,
 * Execute starts a program and judges the result. ConfigChanged derives FTerminal from the same
 * setting, so the two have to change together.
 */
#include "items/actions/uActionRunPreset.h"

#include <utility>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uFolders.h"
#include "services/uProcessUtils.h"

namespace {

constexpr TResourceString name_action_runpreset{"uplanneractions.name_action_runpreset", "Run Preset"};
constexpr TResourceString sactionrunpresetname{"uplanneractions.sactionrunpresetname", "Run preset \"%s\""};
constexpr TResourceString sactionoptionnewinstance{"uplanneractions.sactionoptionnewinstance", "(new instance)"};
constexpr TResourceString sactionoptionnewinstanceandwait{"uplanneractions.sactionoptionnewinstanceandwait",
                                                          "(new instance and wait)"};

// A function-local static is built on first use, so the path can be installed even during the
// static initialisation of another file.
std::string& NewInstanceProgram() {
  static std::string program;
  return program;
}

std::string OwnExecutable() {
#ifdef _WIN32
  return GetExePath();
#else
  return {};  // only Windows starts programs; RunExecutable says so
#endif
}

}  // namespace

std::string SetNewInstanceProgram(std::string path) { return std::exchange(NewInstanceProgram(), std::move(path)); }

std::string TZeActionRunPreset::GetDescription() const {
  std::string text = Format(sactionrunpresetname.Str(), {FConfig.PresetName});
  // The waiting option shows only together with the new instance, just as Execute ignores it when
  // the preset loads here.
  if (FConfig.RunInNewInstance)
    text += " " + (FConfig.WaitForNewInstanceToExit ? sactionoptionnewinstanceandwait : sactionoptionnewinstance).Str();
  return text;
}

const TSettingsKeys<TRunPresetConfig>& TZeActionRunPreset::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("PresetName", &TConfig::PresetName)
                               .Add("RunInNewInstance", &TConfig::RunInNewInstance)
                               .Add("WaitForNewInstanceToExit", &TConfig::WaitForNewInstanceToExit);
  return keys;
}

void TZeActionRunPreset::ConfigChanged() { FTerminal = !FConfig.RunInNewInstance; }

bool TZeActionRunPreset::Execute(TActionRequest& request) {
  if (!FConfig.RunInNewInstance) {
    request = arLoadPreset;
    return true;
  }
  const std::string& installed = NewInstanceProgram();
  // The choice is made anew at each run, so a path installed or cleared between runs counts from
  // the next Execute.
  std::string program = installed.empty() ? OwnExecutable() : installed;
  return RunExecutable(program, "", {"/preset", FConfig.PresetName}, FConfig.WaitForNewInstanceToExit) == 0;
}

void TZeActionRunPreset::InitNames() {
  FID = "RunPreset";
  FName = name_action_runpreset;
}
