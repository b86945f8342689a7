// Programs started to be polled: the caller never waits for them. The program-output event runs
// its command through this seam, so that its tests script the runs and their exit codes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/uProcessUtils.h"

// A started program. Freeing the object lets go of the program without ending it.
class IChildProcess {
public:
  virtual ~IChildProcess() = default;
  virtual bool Running() = 0;
  // The exit code once the program has ended (a code above 2^31 - 1 reads negative).
  virtual int32_t ExitCode() = 0;
};

class IProcessLauncher {
public:
  virtual ~IProcessLauncher() = default;
  // Starts the whole command line (the system splits program and arguments) in WorkingDirectory
  // when that is not empty, with its window minimized and no handles inherited. Raises EProcess
  // with the system's message when nothing started.
  virtual std::unique_ptr<IChildProcess> Start(const std::string& commandLine, const std::string& workingDirectory) = 0;
};

// The installed launcher, or the system's while none is installed.
IProcessLauncher& ProcessLauncher();
// Installs a launcher (not owned) and returns the one it replaces; nullptr goes back to the system's.
IProcessLauncher* SetProcessLauncher(IProcessLauncher* launcher);
// Windows starts programs; elsewhere every start raises EProcess.
IProcessLauncher& SystemProcessLauncher();
