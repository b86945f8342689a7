#include <cstdlib>

#include "services/uEnvironmentVariableExpander.h"

std::string ReadEnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? value : "";
}
