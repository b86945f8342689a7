#include "lib/IniFiles.h"

#include <utility>

#include "lib/Files.h"

namespace {

std::string_view StripBlanks(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return text.substr(begin, end - begin);
}

void CheckLine(std::string_view text, const char* what) {
  if (text.find_first_of("\r\n") != std::string_view::npos)
    throw EIniFileError(std::string("An INI ") + what + " cannot hold a line break: " + std::string(text));
}

// A name the reader would trim, cut or skip would come back as another name, or not at all: its
// value would silently move or vanish at the next load.
void CheckName(std::string_view name, const char* what, std::string_view forbidden, std::string_view badStart) {
  CheckLine(name, what);
  // Throws, so the first rule broken is the one reported.
  auto fail = [&](const std::string& why) {
    throw EIniFileError(std::string("An INI ") + what + " cannot " + why + ": \"" + std::string(name) + "\"");
  };
  // StripBlanks only shortens, so an equal length means that nothing was trimmed.
  if (StripBlanks(name).size() != name.size()) fail("begin or end with a blank");
  if (size_t at = name.find_first_of(forbidden); at != std::string_view::npos)
    fail(std::string("hold \"") + name[at] + "\"");
  if (!name.empty() && badStart.find(name[0]) != std::string_view::npos)
    fail(std::string("begin with \"") + name[0] + "\"");
}

}  // namespace

TMemIniFile::TMemIniFile(std::string fileName) : FFileName(std::move(fileName)) {
  // A missing file leaves the document empty but keeps the name, so UpdateFile can create it.
  if (FileExists(FFileName)) LoadFromText(ReadFileToString(FFileName));
}

void TMemIniFile::LoadFromText(std::string_view text) {
  Clear();
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TSection* current = nullptr;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = StripBlanks(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      std::string_view name = line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
      current = &AddSection(std::string(StripBlanks(name)));
      continue;
    }
    if (!current) continue;
    size_t equals = line.find('=');
    std::string_view key = StripBlanks(line.substr(0, equals));
    std::string_view value =
        equals == std::string_view::npos ? std::string_view() : StripBlanks(line.substr(equals + 1));
    current->Entries.push_back({std::string(key), std::string(value)});
  }
}

std::string TMemIniFile::ToText() const {
  std::string out;
  for (const TSection& section : FSections) {
    // Puts a blank line between sections. Comment lines were not stored on loading, so they are
    // absent from the text.
    if (!out.empty()) out += "\r\n";
    out += "[" + section.Name + "]\r\n";
    for (const TEntry& entry : section.Entries) out += entry.Key + "=" + entry.Value + "\r\n";
  }
  return out;
}

void TMemIniFile::UpdateFile() const { WriteFileAtomically(FFileName, ToText()); }

void TMemIniFile::Clear() {
  FSections.clear();
  FFirstSection.clear();
}

size_t TMemIniFile::IndexOf(std::string_view name) const {
  auto found = FFirstSection.find(UpperCase(name));
  // The position past the end stands for "not found"; callers must compare it with
  // FSections.size() before using it.
  return found == FFirstSection.end() ? FSections.size() : found->second;
}

const TMemIniFile::TSection* TMemIniFile::FindSection(std::string_view name) const {
  size_t index = IndexOf(name);
  return index < FSections.size() ? &FSections[index] : nullptr;
}

// Appends a section even when the name is known. The index entry is made before the push, while
// the size still equals the new section's position. The returned reference lasts only until
// FSections changes again.
TMemIniFile::TSection& TMemIniFile::AddSection(std::string name) {
  // A later section of a known name keeps the first one's place in the index.
  FFirstSection.try_emplace(UpperCase(name), FSections.size());
  FSections.push_back({std::move(name), {}});
  return FSections.back();
}

// Needed after a removal, which shifts the later positions. Going upwards with try_emplace, which
// leaves a known name alone, keeps the first section of each name.
void TMemIniFile::Reindex() {
  FFirstSection.clear();
  for (size_t i = 0; i < FSections.size(); ++i) FFirstSection.try_emplace(UpperCase(FSections[i].Name), i);
}

const TMemIniFile::TEntry* TMemIniFile::FindEntry(const TSection& section, std::string_view key) {
  for (const TEntry& entry : section.Entries)
    if (SameText(entry.Key, key)) return &entry;
  return nullptr;
}

std::vector<std::string> TMemIniFile::ReadSections() const {
  std::vector<std::string> names;
  for (const TSection& section : FSections) names.push_back(section.Name);
  return names;
}

std::vector<std::string> TMemIniFile::ReadSection(std::string_view name) const {
  std::vector<std::string> keys;
  if (const TSection* section = FindSection(name))
    for (const TEntry& entry : section->Entries) keys.push_back(entry.Key);
  return keys;
}

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view name, std::string_view key) const {
  const TSection* section = FindSection(name);
  return section && FindEntry(*section, key);
}

std::string TMemIniFile::ReadString(std::string_view name, std::string_view key, std::string_view fallback) const {
  const TSection* section = FindSection(name);
  const TEntry* entry = section ? FindEntry(*section, key) : nullptr;
  return std::string(entry ? std::string_view(entry->Value) : fallback);
}

std::string TMemIniFile::ReadString(int sectionIndex, std::string_view key, std::string_view fallback) const {
  // at() raises std::out_of_range for a bad index, a negative one included, since it converts to a
  // huge unsigned number.
  const TEntry* entry = FindEntry(FSections.at(sectionIndex), key);
  return std::string(entry ? std::string_view(entry->Value) : fallback);
}

int32_t TMemIniFile::ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const {
  return StrToIntDef(ReadString(section, key, ""), fallback);
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  std::string value = ReadString(section, key, "");
  // Only the first character counts: "10" is true, while "true" is false.
  return value.empty() ? fallback : value[0] == '1';
}

void TMemIniFile::WriteString(std::string_view name, std::string_view key, std::string_view value) {
  // The checks run before anything changes, so a refused write leaves the document as it was.
  CheckName(name, "section name", "]", "");
  CheckName(key, "key", "=", ";#[");
  CheckLine(value, "value");
  size_t index = IndexOf(name);
  TSection& section = index < FSections.size() ? FSections[index] : AddSection(std::string(name));
  for (TEntry& entry : section.Entries) {
    if (SameText(entry.Key, key)) {
      // The entry keeps its place and the spelling of its key; a later duplicate keeps its old
      // value.
      entry.Value = value;
      return;
    }
  }
  section.Entries.push_back({std::string(key), std::string(value)});
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, IntToStr(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TMemIniFile::EraseSection(std::string_view name) {
  // Compares every section rather than using the index, which knows only the first of each name.
  if (std::erase_if(FSections, [&](const TSection& s) { return SameText(s.Name, name); }) > 0) Reindex();
}

// Removes every entry with that key from the first section of the name, so no duplicate surfaces
// afterwards. The section stays even when emptied, so the positions in the index remain right.
void TMemIniFile::DeleteKey(std::string_view name, std::string_view key) {
  size_t index = IndexOf(name);
  if (index < FSections.size())
    std::erase_if(FSections[index].Entries, [&](const TEntry& e) { return SameText(e.Key, key); });
}
