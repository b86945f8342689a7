/*
 * Provides the system launcher where programs cannot be started: Start ignores the directory and
 * throws for every command line, empty ones included.
 */
#include "services/uChildProcess.h"

namespace {

class TPosixProcessLauncher : public IProcessLauncher {
public:
  std::unique_ptr<IChildProcess> Start(const std::string& commandLine, const std::string&) override {
    throw EProcess("Could not run \"" + commandLine + "\": programs are started on Windows only");
  }
};

}  // namespace

IProcessLauncher& SystemProcessLauncher() {
  static TPosixProcessLauncher launcher;
  return launcher;
}
