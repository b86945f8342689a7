#include "items/actions/uActionRunProgram.h"

#include "lib/ResourceStrings.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uProcessUtils.h"

namespace {

constexpr TResourceString name_action_runprogram{"uplanneractions.name_action_runprogram", "Run Program"};

}  // namespace

std::string TZeActionRunProgram::GetDescription() const {
  return FConfig.Wait ? FConfig.Command + " " + sactionoptionwait.Str() : FConfig.Command;
}

const TSettingsKeys<TRunProgramConfig>& TZeActionRunProgram::SettingsKeys() const {
  // The table holds pointers to members, not values, so a single static copy serves all instances
  // of the action.
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("Command", &TConfig::Command)
                               .Add("WorkingDirectory", &TConfig::WorkingDirectory)
                               .Add("Wait", &TConfig::Wait);
  return keys;
}

bool TZeActionRunProgram::Execute(TActionRequest&) {
  const TEnvironmentVariableExpander& expander = GetEnvironmentVariableExpander();
  std::string directory = expander.Expand(FConfig.WorkingDirectory);
  std::string command = expander.Expand(FConfig.Command);
  return RunCommandLine(command, directory, FConfig.Wait) == 0;
}

void TZeActionRunProgram::InitNames() {
  FID = "RunProgram";
  FName = name_action_runprogram;
}
