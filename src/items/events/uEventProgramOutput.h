// The program exit-code event: it runs a command line again and again, a fixed time from one
// start to the next, and after every run sets its flag to whether the exit code is the awaited
// one (or, negated, is not). The program is polled once a second; nothing waits for it, and its
// output is not read.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/uItemConfig.h"
#include "services/uChildProcess.h"

struct TProgramOutputConfig {
  std::string CommandLine;       // may hold %NAME%
  std::string WorkingDirectory;  // empty: the system's default; may hold %NAME%
  int32_t ExitCode = 0;
  bool NegateExitCode = false;   // triggered when the code differs
  int32_t ExecuteInterval = 10;  // seconds from one start to the next
};

class TZeEventProgramOutput : public TZeConfigEvent<TProgramOutputConfig> {
public:
  // While a run lasts, how long it has run; after a failed start, the error; after a run, its
  // exit code and how long ago it ended.
  std::string GetStatusText() const override;
  std::string GetDescription() const override;

protected:
  // "CommandLine", "WorkingDirectory", "ExecuteInterval", "ExitCode", "NegateExitCode".
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  void DoStart() override;
  // A run in progress keeps running, unobserved.
  void DoStop() override;
  void DoTimer() override;

private:
  void StartProcess();

  std::unique_ptr<IChildProcess> FProcess;
  uint64_t FLastStartTick = 0;
  uint64_t FLastExitTick = 0;
  bool FRunning = false;
  int32_t FLastExitCode = -1;
  bool FStartFailed = false;
  std::string FErrorMessage;
};
