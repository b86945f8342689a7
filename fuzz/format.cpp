// Format over arguments of every kind: any format string gives a text or raises EConvertError,
// and a text bounded by its directives' widths and precisions; a text with its "%" doubled
// formats as itself; "%s" with a width gives the argument padded to exactly that width.
//   input: format 0x01 text argument
#include <cmath>
#include <limits>

#include "FuzzCheck.h"
#include "lib/SysUtils.h"

namespace {

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '%') out += '%';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string_view> parts = FuzzParts(FuzzText(data, size), 2);
  std::string_view format = parts[0], argument = parts[1];
  try {
    std::string text = Format(format, {-42, 7u, std::numeric_limits<long long>::min(),
                                       std::numeric_limits<unsigned long long>::max(), -1.5e300, NAN, argument, 0.125});
    // Each directive gives at most its width or precision (at most 4096) beyond the longest
    // number, a 309-digit double with its sign and point.
    FUZZ_CHECK(text.size() <= format.size() + (format.size() / 2 + 1) * (4096 + 311 + argument.size()));
  } catch (const EConvertError&) {}
  FUZZ_CHECK(Format(Escaped(format), {}) == format);
  FUZZ_CHECK(Format("%s", {argument}) == argument);
  size_t width = argument.empty() ? 0 : static_cast<unsigned char>(argument[0]);
  std::string padded = Format("%" + std::to_string(width) + "s", {argument});
  FUZZ_CHECK(padded.size() == std::max(width, argument.size()));
  FUZZ_CHECK(padded.substr(padded.size() - argument.size()) == argument);
  FUZZ_CHECK(Format("%-" + std::to_string(width) + "s", {argument}).substr(0, argument.size()) == argument);
  return 0;
}
