// The item settings string: key/value pairs written as KEY=value; with percent escaping.
// Presets store it as each item's Config value, so the text form is fixed byte for byte.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lib/SysUtils.h"

class EQueryStr : public Exception {
public:
  using Exception::Exception;
};

class TQueryStr {
public:
  bool HasKey(std::string_view key) const;
  // The empty text when the key is absent.
  std::string GetStr(std::string_view key) const;
  // Raises EQueryStr "Trying to set an empty key" when the key is empty after normalising.
  void SetStr(std::string_view key, std::string_view value);
  // 0 (or the default) when the key is absent or its value is not a 32-bit decimal integer.
  int32_t GetInt(std::string_view key) const;
  int32_t GetIntDef(std::string_view key, int32_t fallback) const;
  void SetInt(std::string_view key, int32_t value);
  bool GetBool(std::string_view key) const;
  void SetBool(std::string_view key, bool value);

  // Adds the pairs of a settings string; keys it holds replace the values of keys already held.
  void Parse(std::string_view text);
  std::string Serialize() const;
  int Count() const;

private:
  int IndexOf(const std::string& normalisedKey) const;

  std::vector<std::string> Keys;
  std::vector<std::string> Values;
};

// Hexadecimal digits 0-9 and A-F only; raises Exception "Invalid Hex: " + Text for anything else.
int32_t HexToInt(std::string_view text);
// "1" and "true" (any case) are true, "0" and "false" false, anything else Default.
bool QueryStrToBool(std::string_view text, bool fallback);
