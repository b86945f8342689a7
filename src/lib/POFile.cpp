#include "lib/POFile.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "lib/Files.h"

// --- Plural forms ---------------------------------------------------------------------------

struct TPluralForms::TNode {
  enum class TKind { Number, N, Not, Binary, Conditional } Kind = TKind::Number;
  std::string Op;  // of a binary node
  uint64_t Value = 0;
  // Not uses A alone, Binary uses A and B, and Conditional keeps its condition in A, the result
  // for a nonzero condition in B and the other one in C. Unused children stay null.
  std::unique_ptr<TNode> A, B, C;
};

namespace {

using TNode = TPluralForms::TNode;
using TNodePtr = std::unique_ptr<TNode>;

// Long enough for every language's rule; short enough that the tree's depth stays small.
constexpr size_t kMaxRuleLength = 1000;
// The whole rule takes one level, and each open parenthesis, "!" or conditional branch one more
// while it is being parsed, so 39 nested parentheses pass and 40 fail. Chains such as n+n+n are
// not counted; kMaxRuleLength bounds those.
constexpr int kMaxNesting = 40;
constexpr unsigned kMaxPlurals = 100;

class TPluralParser {
public:
  explicit TPluralParser(std::string_view text) : FText(text) {}

  TNodePtr ParseWhole() {
    TNodePtr node = Expression();
    SkipBlanks();
    // Expression stops at the first thing it cannot use, so leftovers such as the second n in "n
    // n" have to be refused here.
    if (FPos != FText.size()) Fail("unexpected text");
    return node;
  }

private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw EPOFileError("Invalid plural expression (" + what + " at position " + IntToStr(FPos + 1) +
                       "): " + std::string(FText));
  }
  void SkipBlanks() {
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == '\n')) ++FPos;
  }
  // On success this moves past the blanks and the token, on failure past the blanks alone, so the
  // caller can try another token at the same place.
  bool Take(std::string_view token) {
    SkipBlanks();
    if (FText.substr(FPos, token.size()) != token) return false;
    // "<" must not take the first half of "<=", nor "!" that of "!=".
    if (token.size() == 1 && FPos + 1 < FText.size() && FText[FPos + 1] == '=' &&
        (token == "<" || token == ">" || token == "!" || token == "="))
      return false;
    FPos += token.size();
    return true;
  }
  static TNodePtr Binary(std::string op, TNodePtr a, TNodePtr b) {
    auto node = std::make_unique<TNode>();
    node->Kind = TNode::TKind::Binary;
    node->Op = std::move(op);
    node->A = std::move(a);
    node->B = std::move(b);
    return node;
  }
  struct TDepth {
    explicit TDepth(TPluralParser& parser) : Parser(parser) {
      if (++Parser.FDepth > kMaxNesting) Parser.Fail("nested too deeply");
    }
    ~TDepth() { --Parser.FDepth; }
    TPluralParser& Parser;
  };

  TNodePtr Expression() {
    TDepth depth(*this);
    TNodePtr condition = Level(0);
    if (!Take("?")) return condition;
    auto node = std::make_unique<TNode>();
    node->Kind = TNode::TKind::Conditional;
    node->A = std::move(condition);
    // Both branches are full expressions, so the operator groups to the right: "n==1 ? 0 : n==2 ?
    // 1 : 2" reads as "n==1 ? 0 : (n==2 ? 1 : 2)".
    node->B = Expression();
    if (!Take(":")) Fail("\":\" expected");
    node->C = Expression();
    return node;
  }
  // The binary operators by rising precedence; each level is left-associative.
  TNodePtr Level(size_t level) {
    static const std::vector<std::vector<std::string_view>> kLevels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == kLevels.size()) return Unary();
    TNodePtr left = Level(level + 1);
    // For "n-2-1" the first pass leaves n-2 in left and the second wraps it as (n-2)-1. Parsing
    // the right side at the same level instead of the next would give n-(2-1).
    for (;;) {
      std::string_view matched;
      for (std::string_view op : kLevels[level])
        if (Take(op)) {
          matched = op;
          break;
        }
      if (matched.empty()) return left;
      left = Binary(std::string(matched), std::move(left), Level(level + 1));
    }
  }
  TNodePtr Unary() {
    if (Take("!")) {
      TDepth depth(*this);
      auto node = std::make_unique<TNode>();
      node->Kind = TNode::TKind::Not;
      node->A = Unary();
      return node;
    }
    if (Take("(")) {
      TNodePtr inner = Expression();
      if (!Take(")")) Fail("\")\" expected");
      return inner;
    }
    SkipBlanks();
    auto node = std::make_unique<TNode>();
    if (FPos < FText.size() && FText[FPos] == 'n') {
      ++FPos;
      node->Kind = TNode::TKind::N;
      return node;
    }
    if (FPos >= FText.size() || FText[FPos] < '0' || FText[FPos] > '9') Fail("value expected");
    while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') {
      // Tested before the multiplication, so that Value * 10 + 9 fits in 64 bits whatever the next
      // digit is. The limit works out as 1844674407370955160.
      if (node->Value > (UINT64_MAX - 9) / 10) Fail("number too large");
      node->Value = node->Value * 10 + static_cast<uint64_t>(FText[FPos++] - '0');
    }
    return node;
  }

  std::string_view FText;
  size_t FPos = 0;
  int FDepth = 0;
};

uint64_t Evaluate(const TNode& node, uint64_t n) {
  switch (node.Kind) {
    case TNode::TKind::Number:
      return node.Value;
    case TNode::TKind::N:
      return n;
    case TNode::TKind::Not:
      return Evaluate(*node.A, n) == 0;
    case TNode::TKind::Conditional:
      return Evaluate(*node.A, n) ? Evaluate(*node.B, n) : Evaluate(*node.C, n);
    case TNode::TKind::Binary:
      break;
  }
  const std::string& op = node.Op;
  uint64_t a = Evaluate(*node.A, n);
  if (op == "||") return a || Evaluate(*node.B, n);
  if (op == "&&") return a && Evaluate(*node.B, n);
  uint64_t b = Evaluate(*node.B, n);
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == ">") return a > b;
  if (op == "<=") return a <= b;
  if (op == ">=") return a >= b;
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (op == "/") return b ? a / b : 0;
  return b ? a % b : 0;
}

// The value after "name=" in a rule, up to the next ";" (or the end).
std::optional<std::string> RulePart(std::string_view rule, std::string_view name) {
  size_t pos = 0;
  while (pos < rule.size()) {
    size_t end = rule.find(';', pos);
    if (end == std::string_view::npos) end = rule.size();
    std::string part = Trim(rule.substr(pos, end - pos));
    // Only the first "=" splits, so "plural=n==1 ? 0 : 1" yields "n==1 ? 0 : 1". The name is
    // compared whole, which keeps "plural" from matching "nplurals".
    size_t eq = part.find('=');
    if (eq != std::string::npos && Trim(std::string_view(part).substr(0, eq)) == name)
      return Trim(std::string_view(part).substr(eq + 1));
    pos = end + 1;
  }
  return std::nullopt;
}

}  // namespace

// These are defined here, after TNode is complete, because destroying a tree of nodes needs the
// full type.
TPluralForms::TPluralForms() = default;
TPluralForms::~TPluralForms() = default;
TPluralForms::TPluralForms(TPluralForms&&) noexcept = default;
TPluralForms& TPluralForms::operator=(TPluralForms&&) noexcept = default;

TPluralForms TPluralForms::Parse(std::string_view rule) {
  if (rule.size() > kMaxRuleLength) throw EPOFileError("Plural-Forms rule too long");
  std::optional<std::string> count = RulePart(rule, "nplurals");
  std::optional<std::string> plural = RulePart(rule, "plural");
  if (!count || !plural) throw EPOFileError("Plural-Forms needs nplurals and plural: " + std::string(rule));
  int32_t value;
  if (!TryStrToInt(*count, value) || value < 1 || static_cast<unsigned>(value) > kMaxPlurals)
    throw EPOFileError("Invalid nplurals in Plural-Forms: " + std::string(rule));
  TPluralForms forms;
  forms.FCount = static_cast<unsigned>(value);
  forms.FRoot = TPluralParser(*plural).ParseWhole();
  return forms;
}

// Without a parsed rule the raw index is 0 for n = 1 and 1 for other counts. A result outside the
// declared forms becomes 0: with nplurals=2, a rule that yields 2 selects form 0.
unsigned TPluralForms::Index(unsigned long n) const {
  uint64_t index = FRoot ? Evaluate(*FRoot, n) : (n != 1);
  return index < FCount ? static_cast<unsigned>(index) : 0;
}

// --- Catalog --------------------------------------------------------------------------------

namespace {

constexpr char kContextSeparator = '\x04';

// The separator is added even for an empty context, so "Open" without a context becomes
// "\x04Open". It also keeps context "ab" with id "c" apart from context "a" with id "bc".
std::string Key(std::string_view context, std::string_view id) {
  std::string key(context);
  key += kContextSeparator;
  key.append(id);
  return key;
}

bool ValidUtf8(std::string_view text, size_t& badOffset) {
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80             ? 0
                : (lead & 0xE0) == 0xC0 ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
      badOffset = i;
      return false;
    }
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        badOffset = i;
        return false;
      }
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      badOffset = i;
      return false;
    }
    i += extra + 1;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class TPOParser {
public:
  explicit TPOParser(std::string_view text) : FText(text) {}

  std::vector<std::pair<TPOEntry, bool>> Parse() {  // each entry with its fuzzy flag
    if (FText.substr(0, 3) == "\xEF\xBB\xBF") FText.remove_prefix(3);
    size_t bad;
    if (!ValidUtf8(FText, bad)) {
      FLine = 1;
      for (size_t i = 0; i < bad; ++i) FLine += FText[i] == '\n';
      Fail("the text is not UTF-8");
    }
    size_t pos = 0;
    // With "<=" a text that ends in a newline gives one more, empty line, and an empty text gives
    // a single one. The loop ends because pos becomes size + 1 after the last line.
    while (pos <= FText.size()) {
      size_t end = FText.find('\n', pos);
      if (end == std::string_view::npos) end = FText.size();
      std::string_view line = FText.substr(pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++FLine;
      ParseLine(line);
      pos = end + 1;
    }
    // The last entry needs no blank line after it; if it is unfinished, this call raises the
    // error.
    Flush();
    return std::move(FResult);
  }

private:
  enum class TField { None, Context, Id, IdPlural, Str };

  [[noreturn]] void Fail(const std::string& what) const {
    throw EPOFileError("Invalid catalog, line " + IntToStr(FLine) + ": " + what);
  }

  // Counts the strings, not their text: msgstr "" completes an entry here, and FromText filters it
  // out later.
  bool HasTranslation() const { return !FEntry.Translations.empty(); }

  void Flush() {
    if (FField == TField::None && FEntry.References.empty() && !FFuzzy) return;
    if (FField == TField::None) {  // comments only, at the end of the file
      Reset();
      return;
    }
    if (!FHasId) Fail("entry without msgid");
    if (!HasTranslation()) Fail("entry without msgstr");
    FResult.emplace_back(std::move(FEntry), FFuzzy);
    Reset();
  }
  void Reset() {
    FEntry = TPOEntry();
    FField = TField::None;
    FHasId = FFuzzy = false;
  }

  // A comment ends the entry before it when that one is complete.
  void Comment(std::string_view line) {
    if (HasTranslation()) Flush();
    else if (FField != TField::None) Fail("comment inside an entry");
    if (line.substr(0, 2) == "#,") {
      std::string flags(line.substr(2));
      for (size_t pos = 0; pos < flags.size();) {
        size_t end = flags.find(',', pos);
        if (end == std::string::npos) end = flags.size();
        if (Trim(std::string_view(flags).substr(pos, end - pos)) == "fuzzy") FFuzzy = true;
        pos = end + 1;
      }
    } else if (line.substr(0, 2) == "#:") {
      std::string_view rest = line.substr(2);
      // Blanks separate references, and each is kept as written: "#: a.cpp:1 b.cpp:2" adds two.
      for (size_t pos = 0; pos < rest.size();) {
        while (pos < rest.size() && (rest[pos] == ' ' || rest[pos] == '\t')) ++pos;
        size_t end = pos;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t') ++end;
        if (end > pos) FEntry.References.emplace_back(rest.substr(pos, end - pos));
        pos = end;
      }
    }
  }

  // The contents of a quoted string that makes up the rest of the line.
  std::string QuotedString(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos >= text.size() || text[pos] != '"') Fail("quoted string expected");
    ++pos;
    std::string out;
    for (;;) {
      if (pos >= text.size()) Fail("string without its closing quote");
      char c = text[pos++];
      if (c == '"') break;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos >= text.size()) Fail("string without its closing quote");
      char e = text[pos++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'v':
          out += '\v';
          break;
        case '\\':
        case '"':
        case '\'':
        case '?':
          out += e;
          break;
        case 'x': {
          int value = 0, digits = 0;
          while (pos < text.size() && HexDigit(text[pos]) >= 0 && digits < 2) {
            value = value * 16 + HexDigit(text[pos++]);
            ++digits;
          }
          if (digits == 0) Fail("\\x without hexadecimal digits");
          out += static_cast<char>(value);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            int value = e - '0';
            for (int k = 0; k < 2 && pos < text.size() && text[pos] >= '0' && text[pos] <= '7'; ++k)
              value = value * 8 + (text[pos++] - '0');
            if (value > 0xFF) Fail("octal escape out of range");
            out += static_cast<char>(value);
          } else {
            Fail(std::string("unknown escape \\") + e);
          }
      }
    }
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos != text.size()) Fail("text after the closing quote");
    return out;
  }

  std::string* Current() {
    switch (FField) {
      case TField::Context:
        return &FEntry.Context;
      case TField::Id:
        return &FEntry.Id;
      case TField::IdPlural:
        return &FEntry.IdPlural;
      case TField::Str:
        return &FEntry.Translations.back();
      case TField::None:
        break;
    }
    return nullptr;
  }

  void Keyword(std::string_view line) {
    size_t end = 0;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '"') ++end;
    std::string_view word = line.substr(0, end);
    // The string is read before the keyword is checked, so a line with both wrong is reported for
    // its string.
    std::string text = QuotedString(line.substr(end));
    if (word == "msgctxt") {
      // With a translation already present the keyword opens the next entry, so entries need no
      // blank line between them.
      if (HasTranslation()) Flush();
      if (FField != TField::None) Fail("msgctxt inside an entry");
      FEntry.Context = std::move(text);
      FField = TField::Context;
    } else if (word == "msgid") {
      if (HasTranslation()) Flush();
      if (FHasId) Fail("msgid without msgstr before it");
      FHasId = true;
      FEntry.Id = std::move(text);
      FField = TField::Id;
    } else if (word == "msgid_plural") {
      if (!FHasId || FField != TField::Id) Fail("msgid_plural without msgid");
      FEntry.IdPlural = std::move(text);
      FField = TField::IdPlural;
    } else if (word == "msgstr") {
      if (!FHasId || HasTranslation()) Fail("msgstr without its msgid");
      if (FField == TField::IdPlural) Fail("a plural entry needs msgstr[0], msgstr[1] ...");
      FEntry.Translations.push_back(std::move(text));
      FField = TField::Str;
    } else if (word.substr(0, 7) == "msgstr[" && word.back() == ']') {
      int32_t index;
      // Leaves out the seven characters of "msgstr[" and the closing bracket: "msgstr[12]" has 10
      // characters, so 10 - 8 = 2 digits remain.
      if (!TryStrToInt(word.substr(7, word.size() - 8), index)) Fail("invalid index in " + std::string(word));
      if (!FHasId || (FField != TField::IdPlural && FField != TField::Str) || FEntry.IdPlural.empty())
        Fail(std::string(word) + " without msgid_plural");
      // Forms must come as 0, 1, 2 without gaps, because the position in Translations is the index
      // that TPluralForms::Index selects.
      if (index != static_cast<int32_t>(FEntry.Translations.size())) Fail(std::string(word) + " out of order");
      if (FEntry.Translations.size() >= kMaxPlurals) Fail("too many plural forms");
      FEntry.Translations.push_back(std::move(text));
      FField = TField::Str;
    } else {
      Fail("unknown keyword \"" + std::string(word) + "\"");
    }
  }

  void ParseLine(std::string_view line) {
    size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    line.remove_prefix(first);
    if (line.empty()) {
      // A blank line ends only a complete entry. Between msgid and msgstr, or after leading
      // comments, it changes nothing.
      if (HasTranslation()) Flush();
      return;
    }
    // Obsolete entries keep their lines behind "#~"; previous texts behind "#|". Neither counts.
    if (line.substr(0, 2) == "#~" || line.substr(0, 2) == "#|") {
      if (HasTranslation()) Flush();
      else if (FField != TField::None) Fail("comment inside an entry");
      return;
    }
    if (line[0] == '#') return Comment(line);
    if (line[0] == '"') {
      std::string* field = Current();
      if (!field) Fail("string outside an entry");
      field->append(QuotedString(line));
      return;
    }
    Keyword(line);
  }

  std::string_view FText;
  int FLine = 0;
  TPOEntry FEntry;
  TField FField = TField::None;
  // FHasId is needed because an empty Id proves nothing: the header's own msgid is "".
  bool FHasId = false, FFuzzy = false;
  std::vector<std::pair<TPOEntry, bool>> FResult;
};

}  // namespace

TPOFile TPOFile::FromText(std::string_view text) {
  TPOFile file;
  std::unordered_set<std::string> seen;
  for (auto& [entry, fuzzy] : TPOParser(text).Parse()) {
    bool isHeader = entry.Id.empty() && entry.Context.empty();
    if (isHeader) {
      // gettext keeps the header of a catalog even while it is marked fuzzy.
      if (file.FHasHeader) throw EPOFileError("Invalid catalog: two headers");
      file.FHasHeader = true;
      file.FHeader = entry.Translations.front();
      continue;
    }
    std::string key = Key(entry.Context, entry.Id);
    // The key is recorded before the fuzzy test, so a fuzzy entry and a normal one with the same
    // context and id also count as a duplicate.
    if (!seen.insert(key).second)
      throw EPOFileError("Invalid catalog: the message \"" + entry.Id + "\" is defined twice");
    if (fuzzy) continue;
    bool translated = false;
    // One nonempty form is enough to keep a plural entry; TranslatePlural deals with the empty
    // ones.
    for (const std::string& t : entry.Translations) translated |= !t.empty();
    if (!translated) continue;
    // The maps hold positions rather than pointers, because FEntries may reallocate as it grows.
    // The entry is moved in last, after its strings have served as keys.
    size_t index = file.FEntries.size();
    file.FByKey.emplace(key, index);
    if (!entry.Context.empty()) file.FByContext.emplace(LowerCase(entry.Context), index);
    for (const std::string& reference : entry.References) file.FByReference.emplace(LowerCase(reference), index);
    file.FEntries.push_back(std::move(entry));
  }
  std::string rule = file.HeaderField("Plural-Forms");
  if (!rule.empty()) file.FPlural = TPluralForms::Parse(rule);
  std::string contentType = LowerCase(file.HeaderField("Content-Type"));
  size_t charset = contentType.find("charset=");
  if (charset != std::string::npos) {
    std::string name = Trim(std::string_view(contentType).substr(charset + 8));
    // "charset" is the placeholder, in lower case by now, that gettext templates carry until it is
    // filled in. ASCII is accepted as a subset of UTF-8.
    if (name != "utf-8" && name != "utf8" && name != "charset" && name != "ascii" && name != "us-ascii")
      throw EPOFileError("Unsupported catalog character set \"" + name + "\" (UTF-8 expected)");
  }
  return file;
}

TPOFile TPOFile::Load(const std::string& fileName) {
  std::string text = ReadFileToString(fileName);
  try {
    return FromText(text);
  } catch (const EPOFileError& e) { throw EPOFileError(fileName + ": " + e.what()); }
}

// The first matching line wins. A missing field and one without a value both give an empty string,
// so FromText treats them alike.
std::string TPOFile::HeaderField(std::string_view name) const {
  std::string_view header = FHeader;
  for (size_t pos = 0; pos < header.size();) {
    size_t end = header.find('\n', pos);
    if (end == std::string_view::npos) end = header.size();
    std::string_view line = header.substr(pos, end - pos);
    size_t colon = line.find(':');
    if (colon != std::string_view::npos && SameText(Trim(line.substr(0, colon)), name))
      return Trim(line.substr(colon + 1));
    pos = end + 1;
  }
  return {};
}

// The result points into FEntries, so it is valid only while this object keeps its entries.
const TPOEntry* TPOFile::Find(std::string_view context, std::string_view id) const {
  auto it = FByKey.find(Key(context, id));
  return it == FByKey.end() ? nullptr : &FEntries[it->second];
}

// Goes from the most specific match to the least: identifier and original together, identifier as
// context, identifier as reference, then the original without a context. The second and third
// steps ignore letter case and do not compare the original, so an entry can match although its
// msgid differs.
const TPOEntry* TPOFile::Lookup(std::string_view identifier, std::string_view original) const {
  if (!identifier.empty()) {
    if (const TPOEntry* exact = Find(identifier, original)) return exact;
    std::string lower = LowerCase(identifier);
    if (auto it = FByContext.find(lower); it != FByContext.end()) return &FEntries[it->second];
    if (auto it = FByReference.find(lower); it != FByReference.end()) return &FEntries[it->second];
  }
  return original.empty() ? nullptr : Find("", original);
}

// Returns an empty string when nothing matches, so the caller has to supply the original;
// TranslatePlural falls back to its own arguments instead.
std::string TPOFile::Translate(std::string_view identifier, std::string_view original) const {
  const TPOEntry* entry = Lookup(identifier, original);
  return entry ? entry->Translations.front() : std::string();
}

std::string TPOFile::TranslatePlural(std::string_view identifier, std::string_view singular, std::string_view plural,
                                     unsigned long n) const {
  const TPOEntry* entry = Lookup(identifier, singular);
  // An entry without msgid_plural is passed over, as its single text fits no particular count. A
  // missing or empty form also leads to the fallback, which follows the English rule whatever
  // FPlural says.
  if (entry && !entry->IdPlural.empty()) {
    unsigned index = FPlural.Index(n);
    if (index < entry->Translations.size() && !entry->Translations[index].empty()) return entry->Translations[index];
  }
  return std::string(n == 1 ? singular : plural);
}
