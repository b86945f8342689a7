/*
 * Implements the formatter, the decimal parsers and the ASCII text helpers. Format scans its
 * string once, collects the parts of a directive in a TDirective and hands it with the chosen
 * argument to Render, which builds the text for the type and lets Pad apply the width. Format
 * errors are thrown by FormatError, which quotes the whole format string. The parsers share
 * TryParseDecimal, which reports bad input through its result instead of throwing.
 */
#include "lib/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

struct TDirective {
  bool LeftJustify = false;
  bool ZeroFill = false;
  // -1 means "not given", since 0 is a real precision: "%.0f" shows no decimals while "%f" shows
  // two.
  int Width = -1;
  int Precision = -1;
  char Type = 0;
};

// Being noreturn, it can stand in Render's branches that assign no value or return nothing.
[[noreturn]] void FormatError(std::string_view format) {
  throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

// Width counts bytes and is a minimum: longer text passes uncut. Left-justify wins over zero fill,
// and text arguments are filled with spaces even when "0" was given.
std::string Pad(std::string text, const TDirective& d) {
  if (d.Width < 0 || static_cast<int>(text.size()) >= d.Width) return text;
  size_t fill = d.Width - text.size();
  if (d.LeftJustify) return text + std::string(fill, ' ');
  if (d.ZeroFill && d.Type != 's') {
    // Zeros go behind the minus sign: "%05d" with -42 has 2 to fill and gives "-0042".
    size_t sign = (!text.empty() && text[0] == '-') ? 1 : 0;
    return text.insert(sign, fill, '0');
  }
  return std::string(fill, ' ') + text;
}

std::string Digits(unsigned long long value, int base, bool upper) {
  // 64 bits need at most 20 digits in base 10 and 16 in base 16, the two bases used, so to_chars
  // cannot run out of room.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
  std::string text(buffer, result.ptr);
  if (upper)
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Render(const TDirective& d, const TFormatArg& arg, std::string_view format) {
  using K = TFormatArg::TKind;
  switch (d.Type) {
    case 'd': {
      std::string text;
      if (arg.Kind == K::Signed) {
        // The negation is done in unsigned arithmetic because the lowest long long has no positive
        // counterpart and negating it as signed would overflow.
        unsigned long long magnitude = arg.Signed < 0 ? 0ull - static_cast<unsigned long long>(arg.Signed)
                                                      : static_cast<unsigned long long>(arg.Signed);
        text = (arg.Signed < 0 ? "-" : "") + Digits(magnitude, 10, false);
      } else if (arg.Kind == K::Unsigned) {
        text = Digits(arg.Unsigned, 10, false);
      } else {
        FormatError(format);
      }
      // A precision on an integer is its minimum number of digits.
      size_t sign = text[0] == '-' ? 1 : 0;
      // The sign does not count as a digit: "%.3d" turns -5 into "-005".
      if (d.Precision > 0 && text.size() - sign < static_cast<size_t>(d.Precision))
        text.insert(sign, d.Precision - (text.size() - sign), '0');
      return Pad(text, d);
    }
    case 'u':
    case 'x':
    case 'X': {
      unsigned long long value;
      if (arg.Kind == K::Unsigned) value = arg.Unsigned;
      else if (arg.Kind == K::Signed) value = static_cast<unsigned long long>(arg.Signed);
      else FormatError(format);
      // A negative value under %u is cut to its low 32 bits, so -1 prints as 4294967295; %x and %X
      // keep all 64.
      if (d.Type == 'u' && arg.Kind == K::Signed && arg.Signed < 0) value = static_cast<uint32_t>(arg.Signed);
      std::string text = Digits(value, d.Type == 'u' ? 10 : 16, d.Type == 'X');
      if (d.Precision > 0 && text.size() < static_cast<size_t>(d.Precision))
        text.insert(0, d.Precision - text.size(), '0');
      return Pad(text, d);
    }
    case 'f': {
      double value;
      if (arg.Kind == K::Float) value = arg.Float;
      else if (arg.Kind == K::Signed) value = static_cast<double>(arg.Signed);
      else if (arg.Kind == K::Unsigned) value = static_cast<double>(arg.Unsigned);
      else FormatError(format);
      int precision = d.Precision < 0 ? 2 : d.Precision;
      // The first call only measures, so a value of any magnitude fits. The second may write size
      // + 1 bytes because a std::string has room for the closing null.
      int size = std::snprintf(nullptr, 0, "%.*f", precision, value);
      if (size < 0) FormatError(format);
      std::string text(static_cast<size_t>(size), '\0');
      if (std::snprintf(text.data(), text.size() + 1, "%.*f", precision, value) != size) FormatError(format);
      return Pad(text, d);
    }
    case 's': {
      if (arg.Kind != K::Text) FormatError(format);
      std::string text(arg.Text);
      if (d.Precision >= 0 && text.size() > static_cast<size_t>(d.Precision)) text.resize(d.Precision);
      return Pad(text, d);
    }
    default:
      FormatError(format);
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Format strings come from translation catalogs: a width or precision beyond what a text can
// sensibly hold would ask for gigabytes, so it is a format error.
constexpr int kMaxFormatNumber = 4096;

// The decimal number at format[i], moving i past it; a number beyond kMaxFormatNumber is a
// format error.
int ReadNumber(std::string_view format, size_t& i) {
  // The limit is checked after each digit, so value is at most 4096 before the next multiplication
  // and int cannot overflow. Without digits the result is 0, which makes "%.f" the same as "%.0f".
  int value = 0;
  for (; i < format.size() && IsDigit(format[i]); ++i) {
    value = value * 10 + (format[i] - '0');
    if (value > kMaxFormatNumber) FormatError(format);
  }
  return value;
}

template <typename T>
bool TryParseDecimal(std::string_view text, T& value) {
  if (text.empty()) return false;
  bool negative = false;
  size_t i = 0;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i == text.size()) return false;
  using U = std::make_unsigned_t<T>;
  // The negative range reaches one further: for int32_t the limit is 2147483648 with a minus and
  // 2147483647 without.
  U limit = negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  U magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    U digit = static_cast<U>(text[i] - '0');
    // Tests before multiplying, so magnitude never wraps. For "2147483648" the last step compares
    // 214748364 with (2147483647 - 8) / 10 = 214748363 and fails; with a minus the bound is
    // 214748364 and it passes.
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // value is written only here, so a failed parse leaves the caller's variable as it was.
  value = negative ? static_cast<T>(U(0) - magnitude) : static_cast<T>(magnitude);
  return true;
}

// Plain ASCII ranges instead of toupper and tolower keep the result independent of the locale and
// leave the bytes of UTF-8 characters alone.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
// Without the cast, bytes from 0x80 up would be negative where char is signed, and trimming would
// eat UTF-8 characters.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string Format(std::string_view format, std::initializer_list<TFormatArg> args) {
  // The pointers stay valid because the list's array outlives the call.
  std::vector<const TFormatArg*> list;
  for (const auto& arg : args) list.push_back(&arg);
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (++i >= format.size()) FormatError(format);
    if (format[i] == '%') {
      out += '%';
      continue;
    }
    TDirective d;
    // An optional "index:" selects the argument; the following directives continue after it.
    size_t j = i;
    while (j < format.size() && IsDigit(format[j])) ++j;
    // The digits are scanned ahead with j since they may be a width instead; i moves only once the
    // colon is found. Indexes start at 0, so "%1:s %s" takes the second argument and then the
    // third.
    if (j < format.size() && format[j] == ':' && j > i) {
      next = static_cast<size_t>(ReadNumber(format, i));
      ++i;
    }
    // A leading 0 is taken as a flag before the width is read: "%08x" means zero fill and width 8.
    for (; i < format.size() && (format[i] == '-' || format[i] == '0'); ++i)
      (format[i] == '-' ? d.LeftJustify : d.ZeroFill) = true;
    if (i < format.size() && IsDigit(format[i])) d.Width = ReadNumber(format, i);
    if (i < format.size() && format[i] == '.') d.Precision = ReadNumber(format, ++i);
    // Catches a directive cut off before its type letter and one without an argument. Surplus
    // arguments are ignored.
    if (i >= format.size() || next >= list.size()) FormatError(format);
    // Type letters work in either case, but X keeps its own because it selects upper-case digits.
    d.Type = static_cast<char>(AsciiLower(format[i]) == 'x' ? format[i] : AsciiLower(format[i]));
    out += Render(d, *list[next++], format);
  }
  return out;
}

std::string IntToStr(long long value) { return Format("%d", {value}); }

bool TryStrToInt(std::string_view text, int32_t& value) { return TryParseDecimal(text, value); }
bool TryStrToInt64(std::string_view text, int64_t& value) { return TryParseDecimal(text, value); }

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
  int32_t value;
  return TryStrToInt(text, value) ? value : fallback;
}

int64_t StrToInt64Def(std::string_view text, int64_t fallback) {
  int64_t value;
  return TryStrToInt64(text, value) ? value : fallback;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

// Letters compare as upper case, so '_' (0x5F) sorts after 'a', which counts as 0x41. When one
// text is the start of the other, the shorter comes first.
int CompareText(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(AsciiUpper(a[i]));
    unsigned char y = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return std::string(text.substr(i));
}

std::string TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && IsBlank(text[n - 1])) --n;
  return std::string(text.substr(0, n));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }
