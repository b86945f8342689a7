#include "services/uProcessUtils.h"

#include <functional>
#include <memory>

#include "lib/ResourceStrings.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
// Toolhelp after windows.h.
#include <tlhelp32.h>

namespace {

// Waits until the process has ended. Meanwhile the messages that other threads and programs send
// to this thread's windows are answered (a second instance that sends this one its command line
// waits for that answer, and would otherwise wait as long as we do), but nothing posted is taken
// from the queue: no input, timer or posted command runs before the wait is over.
void WaitForProcessEnd(HANDLE process) {
  for (;;) {
    DWORD result = MsgWaitForMultipleObjectsEx(1, &process, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
    if (result != WAIT_OBJECT_0 + 1) return;  // ended (or the handle failed: nothing to wait for)
    MSG msg;
    // Peeking delivers the sent messages; PM_NOREMOVE with PM_QS_SENDMESSAGE leaves the rest.
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

int32_t Run(const std::string& commandLine, const std::string& workingDirectory, bool wait) {
  if (Trim(commandLine).empty()) throw EProcess(msg_empty_command_line.Str());
  std::wstring command = Widen(commandLine);  // CreateProcessW may write to it
  std::wstring directory = Widen(workingDirectory);
  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_PROCESS_GROUP, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup, &process)) {
    DWORD code = GetLastError();
    throw EProcess(Format(msg_start_failed.Str(), {commandLine, SysErrorMessage(code), static_cast<unsigned>(code)}));
  }
  CloseHandle(process.hThread);
  DWORD exitCode = 0;
  if (wait) {
    WaitForProcessEnd(process.hProcess);
    GetExitCodeProcess(process.hProcess, &exitCode);
  }
  CloseHandle(process.hProcess);
  return static_cast<int32_t>(exitCode);
}

// Calls Visit with each process of a fresh snapshot but the idle process; false without one.
bool ForEachProcess(const std::function<void(const std::string& name, uint32_t processId)>& visit) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  // Closed however the walk ends, also when the visitor raises.
  std::unique_ptr<void, decltype(&CloseHandle)> owner(snapshot, &CloseHandle);
  PROCESSENTRY32W entry = {sizeof entry};
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID != 0) visit(ExtractProcessName(Narrow(entry.szExeFile)), entry.th32ProcessID);
  }
  return true;
}

bool SameTextUnicode(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

}  // namespace

int32_t RunExecutable(const std::string& executable, const std::string& workingDirectory,
                      const std::vector<std::string>& parameters, bool wait) {
  return Run(BuildCommandLine(executable, parameters), workingDirectory, wait);
}

int32_t RunCommandLine(const std::string& commandLine, const std::string& workingDirectory, bool wait) {
  return Run(commandLine, workingDirectory, wait);
}

bool KillProcessById(uint32_t processId) {
  if (processId == 0) return false;
  HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
  if (!process) return false;
  bool terminated = TerminateProcess(process, 1);
  CloseHandle(process);
  return terminated;
}

int32_t KillProcessesByName(const std::string& name) {
  if (Trim(name).empty()) return 0;
  std::wstring wanted = Widen(name);
  int32_t killed = 0;
  ForEachProcess([&](const std::string& processName, uint32_t processId) {
    if (SameTextUnicode(Widen(processName), wanted) && KillProcessById(processId)) ++killed;
  });
  return killed;
}

bool ListProcesses(TProcessList& list) {
  return ForEachProcess([&](const std::string& name, uint32_t processId) { list.push_back({name, processId}); });
}

bool IsProcessRunning(const std::string& name, uint32_t processId) {
  if (Trim(name).empty()) return false;
  TProcessList list;
  return ListProcesses(list) && ProcessListContains(list, name, processId);
}

std::vector<std::string> ProgramParameters() {
  std::vector<std::string> arguments = SplitCommandLine(Narrow(GetCommandLineW()));
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}
