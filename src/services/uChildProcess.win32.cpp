#include "lib/ResourceStrings.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uChildProcess.h"
#include "services/uProcessUtils.h"

namespace {

class TWin32ChildProcess : public IChildProcess {
public:
  explicit TWin32ChildProcess(HANDLE process) : FProcess(process) {}
  ~TWin32ChildProcess() override { CloseHandle(FProcess); }
  TWin32ChildProcess(const TWin32ChildProcess&) = delete;
  TWin32ChildProcess& operator=(const TWin32ChildProcess&) = delete;

  // A timeout of zero returns at once; the handle is signalled when the process ends, so a timeout
  // means it still runs.
  bool Running() override { return WaitForSingleObject(FProcess, 0) == WAIT_TIMEOUT; }
  int32_t ExitCode() override {
    DWORD code = 0;
    GetExitCodeProcess(FProcess, &code);
    // The bits are kept and only the sign changes: 0xC0000005 reads as -1073741819.
    return static_cast<int32_t>(code);
  }

private:
  HANDLE FProcess;
};

class TWin32ProcessLauncher : public IProcessLauncher {
public:
  std::unique_ptr<IChildProcess> Start(const std::string& commandLine, const std::string& workingDirectory) override {
    // Trimming serves this test only; the command line is passed on as it was given.
    if (Trim(commandLine).empty()) throw EProcess(msg_empty_command_line.Str());
    std::wstring command = Widen(commandLine);  // CreateProcessW may write to it
    std::wstring directory = Widen(workingDirectory);
    STARTUPINFOW startup = {sizeof startup};
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &process)) {
      // Read first, because building the message may call Windows functions that replace the last
      // error.
      DWORD code = GetLastError();
      throw EProcess(Format(msg_start_failed.Str(), {commandLine, SysErrorMessage(code), static_cast<unsigned>(code)}));
    }
    // Both returned handles are the caller's to close; only the process handle is needed for
    // polling.
    CloseHandle(process.hThread);
    return std::make_unique<TWin32ChildProcess>(process.hProcess);
  }
};

}  // namespace

IProcessLauncher& SystemProcessLauncher() {
  static TWin32ProcessLauncher launcher;
  return launcher;
}
