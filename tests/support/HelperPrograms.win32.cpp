#include "support/HelperPrograms.h"

#include <stdexcept>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

namespace {

std::string PathVariable(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(name, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error(Narrow(name) + " is not set");
  return Narrow(path);
}

}  // namespace

std::string HelperProgramPath(const std::string& name) {
  return PathVariable(L"ZENTRIO_TEST_HELPERS") + "\\" + name + ".exe";
}

std::string ProgramPath() { return PathVariable(L"ZENTRIO_PROGRAM"); }
