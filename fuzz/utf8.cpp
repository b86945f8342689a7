// The UTF-8 and UTF-16 conversions: any bytes convert, what comes out is well formed and converts
// back as itself, the counting and cutting helpers agree with the conversion, and UTF-16 units
// (the input's bytes in pairs) survive the round trip except lone surrogates, which become
// U+FFFD.
#include "FuzzCheck.h"
#include "lib/Utf8.h"

namespace {

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

void CheckUtf8(std::string_view text) {
  std::u16string wide = Utf8ToUtf16(text);
  std::string back = Utf16ToUtf8(wide);
  FUZZ_CHECK(Utf8ToUtf16(back) == wide);
  FUZZ_CHECK(Utf16ToUtf8(Utf8ToUtf16(back)) == back);

  std::u32string codes = Utf8ToCodePoints(text);
  size_t units = 0;
  for (char32_t code : codes) {
    FUZZ_CHECK(code <= 0x10FFFF && !IsSurrogate(code));
    units += code >= 0x10000 ? 2 : 1;
  }
  FUZZ_CHECK(units == wide.size());
  FUZZ_CHECK(Utf8Length(text) == codes.size());
  FUZZ_CHECK(Utf8ToCodePoints(back) == codes);

  // Cutting after n characters keeps exactly those characters; cutting at n UTF-16 units keeps
  // the most whole characters that fit.
  for (size_t n = 0; n <= codes.size() + 1; n += 1 + n / 4) {
    std::string left = Utf8Left(text, n);
    FUZZ_CHECK(text.substr(0, left.size()) == left);
    FUZZ_CHECK(Utf8ToCodePoints(left) == codes.substr(0, n));
    std::string fitting = Utf8LeftUtf16(text, n);
    FUZZ_CHECK(text.substr(0, fitting.size()) == fitting);
    size_t fittingUnits = Utf8ToUtf16(fitting).size();
    FUZZ_CHECK(fittingUnits <= n);
    size_t characters = Utf8Length(fitting);
    if (characters < codes.size()) FUZZ_CHECK(fittingUnits + (codes[characters] >= 0x10000 ? 2 : 1) > n);
  }
}

void CheckUtf16(std::string_view bytes) {
  std::u16string wide;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    wide += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  std::u16string expected = wide;
  for (size_t i = 0; i < expected.size(); ++i) {
    bool high = expected[i] >= 0xD800 && expected[i] <= 0xDBFF;
    if (high && i + 1 < expected.size() && expected[i + 1] >= 0xDC00 && expected[i + 1] <= 0xDFFF) ++i;
    else if (IsSurrogate(expected[i])) expected[i] = 0xFFFD;
  }
  std::string narrow = Utf16ToUtf8(wide);
  FUZZ_CHECK(Utf8ToUtf16(narrow) == expected);
  FUZZ_CHECK(Utf16ToUtf8(expected) == narrow);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = FuzzText(data, size);
  CheckUtf8(text);
  CheckUtf16(text);
  return 0;
}
