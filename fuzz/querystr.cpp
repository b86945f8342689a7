// The item settings string: any text parses or raises EQueryStr, and the serialized form parses
// back to itself. A value set under a key reads back unchanged, also through the text.
//   input: key 0x01 value 0x01 settings string
#include "FuzzCheck.h"
#include "core/uQueryStr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string_view> parts = FuzzParts(FuzzText(data, size), 3);
  TQueryStr settings;
  try {
    settings.Parse(parts[2]);
  } catch (const Exception&) { return 0; }
  std::string text = settings.Serialize();
  TQueryStr again;
  again.Parse(text);
  FUZZ_CHECK(again.Serialize() == text);
  settings.GetInt(parts[0]);
  settings.GetBool(parts[0]);
  try {
    settings.SetStr(parts[0], parts[1]);
  } catch (const EQueryStr&) { return 0; }
  FUZZ_CHECK(settings.GetStr(parts[0]) == parts[1]);
  TQueryStr reread;
  reread.Parse(settings.Serialize());
  FUZZ_CHECK(reread.GetStr(parts[0]) == parts[1]);
  return 0;
}
