// An INI document held in memory and written back to its file as a whole.
//  - Sections keep their file order; a section name that occurs twice stays two sections, and
//    the by-name operations use the first of them.
//  - Section and key names are compared ignoring ASCII letter case. A section is found by name
//    through an index, so that reading and writing a document take time in proportion to it.
//  - Values are byte-clean (a zero byte survives); blanks and tabs around names and values are
//    dropped on reading. A value cannot hold a line break: writing one raises EIniFileError.
//    So does writing a name that would not read back as itself: a line break in any name,
//    blanks at its ends, "]" in a section name, "=" in a key or a key that begins with ";", "#"
//    or "[".
//  - A UTF-8 byte order mark is accepted on reading; lines that begin with ";" or "#" and lines
//    before the first section are skipped.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lib/SysUtils.h"

class EIniFileError : public Exception {
public:
  using Exception::Exception;
};

class TMemIniFile {
public:
  TMemIniFile() = default;
  // Loads the file when it exists; raises EFileError when it exists but cannot be read.
  explicit TMemIniFile(std::string fileName);

  const std::string& FileName() const { return FFileName; }
  void LoadFromText(std::string_view text);
  std::string ToText() const;
  // Writes the document to its file through a temporary file (WriteFileAtomically).
  void UpdateFile() const;

  int SectionCount() const { return static_cast<int>(FSections.size()); }
  const std::string& SectionName(int index) const { return FSections.at(index).Name; }
  std::vector<std::string> ReadSections() const;
  // The keys of the first section of that name, in file order.
  std::vector<std::string> ReadSection(std::string_view section) const;
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;

  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The same for the section at a position, so that sections of one name can all be read.
  std::string ReadString(int sectionIndex, std::string_view key, std::string_view fallback) const;
  // A value that is not a decimal 32-bit integer gives the default.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
  // A value whose first character is "1" is true, any other non-empty value false; a missing key
  // or an empty value gives the default.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  // Replaces the value in the first section of that name, or appends the key (and the section).
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  // Writes "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);

  void EraseSection(std::string_view section);  // every section of that name
  void DeleteKey(std::string_view section, std::string_view key);
  void Clear();

private:
  struct TEntry {
    std::string Key;
    std::string Value;
  };
  struct TSection {
    std::string Name;
    std::vector<TEntry> Entries;
  };
  // The position of the first section of that name; SectionCount() when there is none.
  size_t IndexOf(std::string_view name) const;
  const TSection* FindSection(std::string_view name) const;
  static const TEntry* FindEntry(const TSection& section, std::string_view key);
  TSection& AddSection(std::string name);
  void Reindex();

  std::string FFileName;
  std::vector<TSection> FSections;
  // Upper-case name to the position of the first section of that name.
  std::unordered_map<std::string, size_t> FFirstSection;
};
