// The run-preset action: loads another preset in place of the running configuration, or starts a
// second instance of the program with it and may wait for that instance to end.
#pragma once
#include <string>

#include "core/uItemConfig.h"

struct TRunPresetConfig {
  std::string PresetName;  // a saved preset's name or a preset file's path; never expanded
  bool RunInNewInstance = false;
  bool WaitForNewInstanceToExit = false;
};

class TZeActionRunPreset : public TZeConfigAction<TRunPresetConfig>, public IPresetRequest {
public:
  // Run preset "<name>", then the new-instance option when set.
  std::string GetDescription() const override;
  // The preset that the planner loads when Execute asked for arLoadPreset.
  std::string RequestedPresetName() const override { return FConfig.PresetName; }

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Loading here ends the run, so only then is the action terminal.
  void ConfigChanged() override;
  // Here: asks the planner for arLoadPreset and is true. In a new instance: starts the program
  // with "/preset" and the name as two arguments and is true when the result is 0 (with waiting:
  // the instance's exit code); a program that cannot be started raises.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};

// The program that a new instance runs: this executable unless another is installed (tests start
// a helper in its place). Empty restores this executable; returns the path it replaces.
std::string SetNewInstanceProgram(std::string path);
