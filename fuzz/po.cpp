// The PO catalog reader and its plural rules: any text reads or raises EPOFileError, a rule's
// index always names one of its forms, every entry read is found again by its context and text,
// and what a plain writer (below) makes of the catalog reads back as the same header and entries.
//   input: plural rule 0x01 catalog
#include "FuzzCheck.h"
#include "lib/POFile.h"
#include "lib/Utf8.h"

namespace {

bool IsUtf8(const std::string& text) { return Utf16ToUtf8(Utf8ToUtf16(text)) == text; }

// The text as quoted strings, one per line, broken after each "\n" as gettext breaks them. Bytes
// that the reader would not take as they are (controls, and any text that is not UTF-8) become
// octal escapes of three digits, so that no digit after them joins the escape.
std::string Quoted(const std::string& text) {
  bool raw = IsUtf8(text);
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += text[i];
    } else if (byte == '\n') {
      out += "\\n";
      if (i + 1 < text.size()) out += "\"\n\"";
    } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !raw)) {
      out += '\\';
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    } else {
      out += text[i];
    }
  }
  return out + "\"\n";
}

std::string WriteCatalog(const TPOFile& po) {
  std::string out;
  if (po.HasHeader()) out += "msgid \"\"\nmsgstr " + Quoted(po.Header()) + "\n";
  for (const TPOEntry& entry : po.Entries()) {
    if (!entry.References.empty()) {
      out += "#:";
      for (const std::string& reference : entry.References) out += " " + reference;
      out += " \n";  // the blank keeps a reference's last character, even a carriage return
    }
    if (!entry.Context.empty()) out += "msgctxt " + Quoted(entry.Context);
    out += "msgid " + Quoted(entry.Id);
    if (entry.IdPlural.empty()) {
      out += "msgstr " + Quoted(entry.Translations.front());
    } else {
      out += "msgid_plural " + Quoted(entry.IdPlural);
      for (size_t i = 0; i < entry.Translations.size(); ++i)
        out += "msgstr[" + std::to_string(i) + "] " + Quoted(entry.Translations[i]);
    }
    out += "\n";
  }
  return out;
}

bool SameEntry(const TPOEntry& a, const TPOEntry& b) {
  return a.Context == b.Context && a.Id == b.Id && a.IdPlural == b.IdPlural && a.Translations == b.Translations &&
         a.References == b.References;
}

void CheckRule(const TPluralForms& forms) {
  for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 11ul, 21ul, 100ul, 101ul, 1000000ul, ~0ul})
    FUZZ_CHECK(forms.Index(n) < forms.Count());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string_view> parts = FuzzParts(FuzzText(data, size), 2);
  try {
    CheckRule(TPluralForms::Parse(parts[0]));
  } catch (const EPOFileError&) {}
  TPOFile po;
  try {
    po = TPOFile::FromText(parts[1]);
  } catch (const EPOFileError&) { return 0; }
  CheckRule(po.PluralForms());
  for (const TPOEntry& entry : po.Entries()) {
    FUZZ_CHECK(po.Find(entry.Context, entry.Id) == &entry);
    po.Translate(entry.Context, entry.Id);
    po.TranslatePlural(entry.Context, entry.Id, entry.IdPlural, 2);
  }
  std::string written = WriteCatalog(po);
  TPOFile again = TPOFile::FromText(written);
  FUZZ_CHECK(again.HasHeader() == po.HasHeader() && again.Header() == po.Header());
  FUZZ_CHECK(again.Entries().size() == po.Entries().size());
  for (size_t i = 0; i < po.Entries().size(); ++i) FUZZ_CHECK(SameEntry(again.Entries()[i], po.Entries()[i]));
  return 0;
}
