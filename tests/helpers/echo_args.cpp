// A program for the tests: prints its arguments and exits with a chosen code.
//   echo_args [--exit=CODE] [--sleep=MILLISECONDS] [--out=FILE] [--] ARGUMENT...
// Each ARGUMENT becomes one UTF-8 line, in FILE (made anew) or on the standard output; then the
// program sleeps and exits with CODE (0 unless given). The options end at the first other
// argument or at "--". The environment variables ECHO_ARGS_EXIT, ECHO_ARGS_SLEEP and ECHO_ARGS_OUT
// give the same settings to a program whose arguments the test does not choose; the options win.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string ToUtf8(const wchar_t* text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(size > 0 ? size - 1 : 0, '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

bool Option(const wchar_t* argument, const wchar_t* name, const wchar_t*& value) {
  size_t length = wcslen(name);
  if (wcsncmp(argument, name, length) != 0) return false;
  value = argument + length;
  return true;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return 100;
  int exitCode = 0;
  DWORD sleep = 0;
  const wchar_t* out = nullptr;
  static wchar_t variable[MAX_PATH];
  if (GetEnvironmentVariableW(L"ECHO_ARGS_EXIT", variable, MAX_PATH)) exitCode = _wtoi(variable);
  if (GetEnvironmentVariableW(L"ECHO_ARGS_SLEEP", variable, MAX_PATH)) sleep = static_cast<DWORD>(_wtoi(variable));
  DWORD outLength = GetEnvironmentVariableW(L"ECHO_ARGS_OUT", variable, MAX_PATH);
  if (outLength > 0 && outLength < MAX_PATH) out = variable;
  int first = 1;
  for (const wchar_t* value; first < count; ++first) {
    if (wcscmp(arguments[first], L"--") == 0) {
      ++first;
      break;
    }
    if (Option(arguments[first], L"--exit=", value)) {
      exitCode = _wtoi(value);
    } else if (Option(arguments[first], L"--sleep=", value)) {
      sleep = static_cast<DWORD>(_wtoi(value));
    } else if (Option(arguments[first], L"--out=", value)) {
      out = value;
    } else {
      break;
    }
  }
  std::string lines;
  for (int i = first; i < count; ++i) lines += ToUtf8(arguments[i]) + "\n";
  FILE* file = out ? _wfopen(out, L"wb") : stdout;
  if (!file) return 101;
  fwrite(lines.data(), 1, lines.size(), file);
  if (file != stdout) fclose(file);
  fflush(stdout);
  Sleep(sleep);
  return exitCode;
}
