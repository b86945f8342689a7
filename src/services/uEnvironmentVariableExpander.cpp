#include "services/uEnvironmentVariableExpander.h"

namespace {

constexpr std::string_view kNotInNames{" \t/\\:\0", 6};

bool CanBeVariableName(std::string_view name) { return name.find_first_of(kNotInNames) == std::string_view::npos; }

// The platform ends a name at a zero byte and would read another variable than the one named.
bool HoldsZeroByte(std::string_view name) { return name.find('\0') != std::string_view::npos; }

}  // namespace

std::string ExpandEnvironmentVariables(std::string_view text, bool removeUndefined, const TEnvironmentReader& read) {
  std::string result(text);
  size_t open = result.find('%');
  while (open != std::string::npos) {
    size_t close = result.find('%', open + 1);
    if (close == std::string::npos) break;
    std::string name = result.substr(open + 1, close - open - 1);
    std::string value = name.empty() || HoldsZeroByte(name) ? std::string() : read(name);
    if (!value.empty()) {
      result.replace(open, close - open + 1, value);
      open = result.find('%', open + value.size());
    } else if (!CanBeVariableName(name)) {
      open = close;  // the first sign was a literal one; the second may open a reference
    } else if (removeUndefined) {
      result.erase(open, close - open + 1);
      open = result.find('%', open);
    } else {
      open = result.find('%', close + 1);
    }
  }
  return result;
}

std::string TEnvironmentVariableExpander::Expand(std::string_view text) const {
  return FEnabled ? ExpandEnvironmentVariables(text, true) : std::string(text);
}

TEnvironmentVariableExpander& GetEnvironmentVariableExpander() {
  static TEnvironmentVariableExpander expander;
  return expander;
}
