// An environment variable of the test process, set for one scope and removed after it.
#pragma once
#include <string>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

class TScopedVariable {
public:
  TScopedVariable(const char* name, const std::string& value) : FName(Widen(name)) {
    SetEnvironmentVariableW(FName.c_str(), Widen(value).c_str());
  }
  ~TScopedVariable() { SetEnvironmentVariableW(FName.c_str(), nullptr); }
  TScopedVariable(const TScopedVariable&) = delete;
  TScopedVariable& operator=(const TScopedVariable&) = delete;

private:
  std::wstring FName;
};
