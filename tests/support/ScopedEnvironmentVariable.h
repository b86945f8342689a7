// One environment variable of this process set for a test's duration, on every platform.
#pragma once
#include <stdlib.h>

#include <string>

class TScopedEnvironmentVariable {
public:
  TScopedEnvironmentVariable(const char* name, const std::string& value) : FName(name) { Set(value.c_str()); }
  ~TScopedEnvironmentVariable() { Set(""); }
  TScopedEnvironmentVariable(const TScopedEnvironmentVariable&) = delete;
  TScopedEnvironmentVariable& operator=(const TScopedEnvironmentVariable&) = delete;

private:
  void Set(const char* value) {
#ifdef _WIN32
    _putenv_s(FName, value);
#else
    if (*value) setenv(FName, value, 1);
    else unsetenv(FName);
#endif
  }
  const char* FName;
};
