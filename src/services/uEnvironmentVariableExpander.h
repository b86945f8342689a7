// %NAME% references to environment variables in paths and command lines.
#pragma once
#include <functional>
#include <string>
#include <string_view>

// The value of one environment variable, or the empty text when it is not defined.
using TEnvironmentReader = std::function<std::string(const std::string& name)>;
// The process's own environment (names ignore letter case on Windows); a name holding a zero
// byte names no variable.
std::string ReadEnvironmentVariable(const std::string& name);

// Replaces every %NAME% whose variable has a value; a value is inserted as it is, never expanded
// again. A reference to an undefined (or empty) variable stays, or is removed with
// RemoveUndefined; a percent sign followed by text that cannot be a name (a blank, slash,
// backslash, colon or zero byte before the next sign) is a literal one, so "100% done, 50% left"
// survives.
std::string ExpandEnvironmentVariables(std::string_view text, bool removeUndefined,
                                       const TEnvironmentReader& read = ReadEnvironmentVariable);

// The program's one switch for the paths and command lines of events and actions.
class TEnvironmentVariableExpander {
public:
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled) { FEnabled = enabled; }
  // Text with undefined references removed when enabled, else Text as it is.
  std::string Expand(std::string_view text) const;

private:
  bool FEnabled = true;
};

TEnvironmentVariableExpander& GetEnvironmentVariableExpander();
