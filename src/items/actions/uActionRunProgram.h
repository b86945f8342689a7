// The run-program action: starts a command line in a working directory, and may wait for it.
#pragma once
#include <string>

#include "core/uItemConfig.h"

struct TRunProgramConfig {
  std::string Command;           // the whole command line; its first token names the program
  std::string WorkingDirectory;  // empty: the program's own current directory
  bool Wait = true;              // wait for the program to end; its exit code then decides the status
};

class TZeActionRunProgram : public TZeConfigAction<TRunProgramConfig> {
public:
  // The command, then " (wait)" when waiting.
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Expands the working directory and the command and runs the command line; true when the result
  // is 0 (with Wait: the exit code). A program that cannot be started raises.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
