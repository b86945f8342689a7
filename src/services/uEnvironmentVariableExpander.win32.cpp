#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uEnvironmentVariableExpander.h"

std::string ReadEnvironmentVariable(const std::string& name) {
  if (name.find('\0') != std::string::npos) return {};  // the call would read the name cut short
  std::wstring wideName = Widen(name);
  std::wstring value(256, L'\0');
  for (;;) {
    DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) return {};
    if (length < value.size()) return Narrow(std::wstring_view(value.data(), length));
    value.resize(length);  // the size asked for includes the terminating zero
  }
}
