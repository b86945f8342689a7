// A program for the tests: starts a program of the host system (under Wine) and ends at once.
//   start_host_program PROGRAM [ARGUMENT...]
// The rest of its command line, after its own name, is the new process's command line, as it
// stands. Exits with 0 once the program started, 100 when it did not.
//
// The tests do not start host programs themselves: Wine's CreateProcess, on the path that hands
// a program that is not a Windows executable to the host, resumes and closes a thread handle it
// never received. The value it closes is whatever lay on the stack, and in a long-running test
// process that has been a registry key the window system keeps open, after which the process
// no longer finds its monitor. Here the stray close can hit nothing that matters.
#include <windows.h>

#include <cwchar>

namespace {

// The command line after the first argument, whose quoting follows the usual rules.
wchar_t* AfterProgramName(wchar_t* line) {
  bool quoted = false;
  for (; *line && (quoted || (*line != L' ' && *line != L'\t')); ++line)
    if (*line == L'"') quoted = !quoted;
  while (*line == L' ' || *line == L'\t') ++line;
  return line;
}

}  // namespace

int main() {
  wchar_t* command = AfterProgramName(GetCommandLineW());
  if (!*command) return 100;
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) return 100;
  return 0;
}
