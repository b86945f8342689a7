// Starting programs and command lines, and listing and ending processes. The operations keep no
// state and may run on any thread. Process id 0 (the system idle process) is always skipped.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"

// The failures of starting a program, here and in uChildProcess.
constexpr TResourceString msg_empty_command_line{"uprocessutils.msg_empty_command_line", "The command line is empty."};
constexpr TResourceString msg_start_failed{"uprocessutils.msg_start_failed", "Could not run \"%s\": %s (%d)"};

// A program that could not be started; the message tells what and why.
class EProcess : public Exception {
public:
  using Exception::Exception;
};

// One line of a process list: the executable's file name (UTF-8) and the process id.
struct TProcessEntry {
  std::string Name;
  uint32_t ProcessId = 0;
  bool operator==(const TProcessEntry&) const = default;
};
using TProcessList = std::vector<TProcessEntry>;

// Starts Executable with each parameter as one argument of its own, in WorkingDirectory when
// that is not empty. Handles are not inherited and the child gets a process group of its own.
// With Wait the calling thread blocks until the child has ended and the result is its exit code;
// meanwhile it answers the messages that other threads and programs send to its windows (so a
// child that sends one does not hang both) but runs nothing posted: no input, timers or posted
// commands. Otherwise the result is 0 once the child has started. Raises EProcess when nothing
// started.
int32_t RunExecutable(const std::string& executable, const std::string& workingDirectory,
                      const std::vector<std::string>& parameters, bool wait);
// The same with a whole command line, handed to the system unchanged: its first token names the
// program and no command interpreter is involved.
int32_t RunCommandLine(const std::string& commandLine, const std::string& workingDirectory, bool wait);

// Terminates the process with exit code 1; false when it cannot be opened or terminated.
bool KillProcessById(uint32_t processId);
// Terminates every process whose executable name equals Name, ignoring letter case by the
// system's Unicode rules, and returns how many were terminated. A blank Name matches nothing.
int32_t KillProcessesByName(const std::string& name);
// Appends the running processes in snapshot order; false (List unchanged) when no snapshot.
bool ListProcesses(TProcessList& list);
// Whether a process of that executable name runs, ignoring the letter case of A to Z only; with
// a nonzero ProcessId it must be that process.
bool IsProcessRunning(const std::string& name, uint32_t processId);

// The pure parts of the above.

// One argument quoted so that CommandLineToArgvW (and the C runtime) gives it back unchanged.
std::string QuoteCommandLineArgument(std::string_view argument);
// The command line that starts Executable with the parameters as separate arguments. Raises
// EProcess when Executable holds a double quote, which no command line can carry.
std::string BuildCommandLine(std::string_view executable, const std::vector<std::string>& parameters);
// The arguments of a command line, the program name first, split as CommandLineToArgvW does
// (without loading the shell's library): the program name runs to the next quote or, unquoted,
// to the first blank; in the arguments 2n backslashes before a quote give n and the quote opens
// or closes a quoted part, 2n+1 give n and a literal quote, and other backslashes are literal.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
#ifdef _WIN32
// The program's command line without the program's name, split as SplitCommandLine splits it.
std::vector<std::string> ProgramParameters();
#endif
// The file name part of an executable path as a process snapshot reports it.
std::string ExtractProcessName(std::string_view exeFile);
// The search of IsProcessRunning: the first entry of that name (ASCII letter case ignored)
// decides, unless ProcessId is nonzero and the entry has another id.
bool ProcessListContains(const TProcessList& list, std::string_view name, uint32_t processId);
