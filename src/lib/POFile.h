// A reader of gettext PO catalogs, as gettext's own tools write them: contexts (msgctxt), plural
// forms chosen by the header's Plural-Forms expression, C escapes, strings wrapped over several
// lines, UTF-8 with or without a byte order mark. Fuzzy and obsolete ("#~") entries are left out,
// as are entries without a translation. A catalog that breaks the format raises EPOFileError with
// the line at fault; nothing in the input can make the reader crash or loop.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lib/SysUtils.h"

class EPOFileError : public Exception {
public:
  using Exception::Exception;
};

struct TPOEntry {
  std::string Context;
  std::string Id;
  std::string IdPlural;
  std::vector<std::string> Translations;  // msgstr, or msgstr[0], msgstr[1] ... with a plural
  std::vector<std::string> References;    // the "#:" comment's words
};

// The header's Plural-Forms rule: "nplurals=N; plural=EXPRESSION;". The expression is parsed once
// into a tree and evaluated without recursion limits being reachable from the input (its depth
// is bounded); division by zero gives 0 and an index outside 0..N-1 gives 0.
class TPluralForms {
public:
  TPluralForms();  // gettext's default: two forms, n != 1
  ~TPluralForms();
  TPluralForms(TPluralForms&&) noexcept;
  TPluralForms& operator=(TPluralForms&&) noexcept;
  // Raises EPOFileError on a malformed rule.
  static TPluralForms Parse(std::string_view rule);
  unsigned Count() const { return FCount; }
  unsigned Index(unsigned long n) const;

  struct TNode;

private:
  unsigned FCount = 2;
  std::unique_ptr<TNode> FRoot;
};

class TPOFile {
public:
  // Raise EPOFileError on a malformed catalog.
  static TPOFile FromText(std::string_view text);
  // Also raises EFileError when the file cannot be read.
  static TPOFile Load(const std::string& fileName);

  // The translation of the empty message id: the "Name: value" lines of the header.
  const std::string& Header() const { return FHeader; }
  bool HasHeader() const { return FHasHeader; }
  // The value of one header line, found by its name ignoring letter case; empty when absent.
  std::string HeaderField(std::string_view name) const;
  const TPluralForms& PluralForms() const { return FPlural; }
  const std::vector<TPOEntry>& Entries() const { return FEntries; }

  // The entry of a text in a context, or nullptr.
  const TPOEntry* Find(std::string_view context, std::string_view id) const;
  // The translation of a text known to the program by an identifier: the entry whose context is
  // the identifier (ignoring ASCII case; the one with the same text first), else the entry whose
  // "#:" reference is the identifier, else the entry of the original text without a context.
  // Empty when the catalog has none.
  std::string Translate(std::string_view identifier, std::string_view original) const;
  // As Translate, for a text with a plural: the form that the header's rule picks for n; without
  // a translation the original singular (n == 1) or plural.
  std::string TranslatePlural(std::string_view identifier, std::string_view singular, std::string_view plural,
                              unsigned long n) const;

private:
  const TPOEntry* Lookup(std::string_view identifier, std::string_view original) const;

  std::string FHeader;
  bool FHasHeader = false;
  TPluralForms FPlural;
  std::vector<TPOEntry> FEntries;
  std::unordered_map<std::string, size_t> FByKey;        // context "\x04" id
  std::unordered_map<std::string, size_t> FByContext;    // lower-case context
  std::unordered_map<std::string, size_t> FByReference;  // lower-case reference
};
