// The INI codec: any text loads, and its written form reads back as itself. A value written under
// a section and key that the codec accepts reads back unchanged, and through the text without
// the blanks and tabs at its ends.
//   input: section 0x01 key 0x01 value 0x01 document
#include "FuzzCheck.h"
#include "lib/IniFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string_view> parts = FuzzParts(FuzzText(data, size), 4);
  TMemIniFile ini;
  ini.LoadFromText(parts[3]);
  std::string text = ini.ToText();
  TMemIniFile again;
  again.LoadFromText(text);
  FUZZ_CHECK(again.ToText() == text);
  for (const std::string& section : ini.ReadSections()) {
    for (const std::string& key : ini.ReadSection(section)) ini.ReadString(section, key, "");
  }
  try {
    ini.WriteString(parts[0], parts[1], parts[2]);
  } catch (const EIniFileError&) { return 0; }
  FUZZ_CHECK(ini.ReadString(parts[0], parts[1], "") == parts[2]);
  again.LoadFromText(ini.ToText());
  std::string_view value = parts[2];
  size_t first = value.find_first_not_of(" \t");
  value = first == std::string_view::npos ? std::string_view()
                                          : value.substr(first, value.find_last_not_of(" \t") + 1 - first);
  FUZZ_CHECK(again.ReadString(parts[0], parts[1], "") == value);
  return 0;
}
