// Basic text, number and exception helpers shared by every unit.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The root of the program's exceptions: a message and nothing else.
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A format string that does not fit its arguments.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// An object taken as a class it is not of.
class EInvalidCast : public Exception {
public:
  using Exception::Exception;
};

// One argument of Format.
class TFormatArg {
public:
  enum class TKind { Signed, Unsigned, Float, Text };
  TFormatArg(int value) : Kind(TKind::Signed), Signed(value) {}
  TFormatArg(long value) : Kind(TKind::Signed), Signed(value) {}
  TFormatArg(long long value) : Kind(TKind::Signed), Signed(value) {}
  TFormatArg(unsigned value) : Kind(TKind::Unsigned), Unsigned(value) {}
  TFormatArg(unsigned long value) : Kind(TKind::Unsigned), Unsigned(value) {}
  TFormatArg(unsigned long long value) : Kind(TKind::Unsigned), Unsigned(value) {}
  TFormatArg(double value) : Kind(TKind::Float), Float(value) {}
  TFormatArg(const char* value) : Kind(TKind::Text), Text(value) {}
  TFormatArg(const std::string& value) : Kind(TKind::Text), Text(value) {}
  TFormatArg(std::string_view value) : Kind(TKind::Text), Text(value) {}

  TKind Kind;
  long long Signed = 0;
  unsigned long long Unsigned = 0;
  double Float = 0;
  std::string_view Text;
};

// printf-like formatting with the directives %d, %u, %x, %X, %f, %s and %%, each with optional
// "-" (left-justify), "0" (zero fill), width and ".precision"; "%1:s" picks an argument by index.
// Raises EConvertError when a directive and its argument do not fit, and for a width, precision
// or index above 4096.
std::string Format(std::string_view format, std::initializer_list<TFormatArg> args);

std::string IntToStr(long long value);
// Decimal with an optional sign; false for anything else or a value out of range.
bool TryStrToInt(std::string_view text, int32_t& value);
bool TryStrToInt64(std::string_view text, int64_t& value);
int32_t StrToIntDef(std::string_view text, int32_t fallback);
int64_t StrToInt64Def(std::string_view text, int64_t fallback);

// ASCII letter case only: every other byte stays as it is.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// <0, 0 or >0, ignoring ASCII letter case.
int CompareText(std::string_view a, std::string_view b);
// Strip bytes up to the space (control characters and blanks).
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

#ifdef _WIN32
// The system's text for a Windows error code or HRESULT, on one line without the closing line
// break; "System error N" when the system has none.
std::string SysErrorMessage(uint32_t code);
#endif
