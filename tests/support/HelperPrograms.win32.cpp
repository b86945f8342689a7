#include "support/HelperPrograms.h"

#include <stdexcept>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

std::string HelperProgramPath(const std::string& name) {
  wchar_t folder[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(L"ZENTRIO_TEST_HELPERS", folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("ZENTRIO_TEST_HELPERS is not set");
  return Narrow(folder) + "\\" + name + ".exe";
}
