// The %NAME% expansion over an environment of the input's own: any text expands; only names that
// stand between two signs of the text are looked up, never a zero byte nor the empty name, and
// never more than the text has signs, so an inserted value (which may hold signs) is not expanded
// again. Without defined variables the text is kept as it is, and removing the references only
// takes text away.
//   input: flags byte, text 0x01 environment ("NAME=VALUE" lines)
#include <map>

#include "FuzzCheck.h"
#include "services/uEnvironmentVariableExpander.h"

namespace {

std::map<std::string, std::string> Environment(std::string_view lines) {
  std::map<std::string, std::string> variables;
  while (!lines.empty()) {
    size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    size_t equals = line.find('=');
    if (equals != std::string_view::npos) variables[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    if (end == std::string_view::npos) break;
    lines.remove_prefix(end + 1);
  }
  return variables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  bool removeUndefined = data[0] & 1;
  std::vector<std::string_view> parts = FuzzParts(FuzzText(data + 1, size - 1), 2);
  std::string_view text = parts[0];
  std::map<std::string, std::string> variables = Environment(parts[1]);

  size_t signs = 0;
  for (char c : text) signs += c == '%';
  size_t reads = 0;
  auto read = [&](const std::string& name) {
    ++reads;
    FUZZ_CHECK(!name.empty() && name.find('\0') == std::string::npos);
    FUZZ_CHECK(text.find("%" + name + "%") != std::string_view::npos);
    auto it = variables.find(name);
    return it == variables.end() ? std::string() : it->second;
  };
  std::string expanded = ExpandEnvironmentVariables(text, removeUndefined, read);
  FUZZ_CHECK(reads <= signs);
  if (signs == 0) FUZZ_CHECK(expanded == text);

  reads = 0;
  variables.clear();
  FUZZ_CHECK(ExpandEnvironmentVariables(text, false, read) == text);
  // Removing the undefined references only ever removes text: what stays is the text in order.
  std::string removed = ExpandEnvironmentVariables(text, true, read);
  size_t at = 0;
  for (char c : removed) {
    at = text.find(c, at);
    FUZZ_CHECK(at != std::string_view::npos);
    ++at;
  }
  return 0;
}
