/*
 * Holds one launcher pointer for the process, where null stands for the system's, so a returned
 * null can be reinstalled.
 */
#include "services/uChildProcess.h"

namespace {

IProcessLauncher* installedLauncher = nullptr;

}  // namespace

IProcessLauncher& ProcessLauncher() { return installedLauncher ? *installedLauncher : SystemProcessLauncher(); }

IProcessLauncher* SetProcessLauncher(IProcessLauncher* launcher) {
  IProcessLauncher* previous = installedLauncher;
  installedLauncher = launcher;
  return previous;
}
