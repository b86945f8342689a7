#include <cstdlib>

#include "services/uEnvironmentVariableExpander.h"

std::string ReadEnvironmentVariable(const std::string& name) {
  if (name.find('\0') != std::string::npos) return {};  // the call would read the name cut short
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}
