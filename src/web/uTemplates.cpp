#include "web/uTemplates.h"

#include <algorithm>
#include <iterator>

#include "lib/Files.h"

namespace {

constexpr std::string_view kTagOpen = "{{";
constexpr std::string_view kTagClose = "}}";
constexpr std::string_view kWordSeparators = "\t\n\r ";
constexpr std::string_view kLineBreaks = "\t\n\r";
constexpr int kPreviewLength = 20;
#ifdef _WIN32
constexpr char kPathDelimiter = '\\';
#else
constexpr char kPathDelimiter = '/';
#endif

const char* NodeTypeName(TTemplateNodeType type) {
  switch (type) {
    case TTemplateNodeType::tntNone:
      return "tntNone";
    case TTemplateNodeType::tntText:
      return "tntText";
    case TTemplateNodeType::tntLabel:
      return "tntLabel";
    case TTemplateNodeType::tntForLoop:
      return "tntForLoop";
    case TTemplateNodeType::tntIfCondition:
      return "tntIfCondition";
    case TTemplateNodeType::tntIfDefined:
      return "tntIfDefined";
  }
  return "?";
}

// A type listed here makes ParseStep look for an end tag and parse a body; a new block type also
// needs its case in RenderTo.
bool IsBlock(TTemplateNodeType type) {
  return type == TTemplateNodeType::tntForLoop || type == TTemplateNodeType::tntIfCondition ||
         type == TTemplateNodeType::tntIfDefined;
}

std::string Indent(int level) { return RepeatString("    ", level); }

}  // namespace

// --- values ---

std::string TTemplateValue::AsText() const {
  if (const auto* text = std::get_if<std::string>(&Data)) return *text;
  if (const auto* flag = std::get_if<bool>(&Data)) return *flag ? "True" : "False";
  return IntToStr(std::get<int64_t>(Data));
}

// Leaves value untouched when it returns false. For text, " TRUE " gives true, "0" false and "2"
// true, since the text is trimmed and case is ignored before the integer is tried.
bool TTemplateValue::TryAsBoolean(bool& value) const {
  if (const auto* flag = std::get_if<bool>(&Data)) {
    value = *flag;
    return true;
  }
  if (const auto* number = std::get_if<int64_t>(&Data)) {
    value = *number != 0;
    return true;
  }
  const std::string& text = std::get<std::string>(Data);
  int64_t number = 0;
  if (SameText(Trim(text), "true")) value = true;
  else if (SameText(Trim(text), "false")) value = false;
  else if (TryStrToInt64(Trim(text), number)) value = number != 0;
  else return false;
  return true;
}

// --- views ---

void TTemplateView::SetValue(const std::string& name, TTemplateValue value) {
  for (auto& [key, stored] : Values) {
    if (key == name) {
      stored = std::move(value);
      return;
    }
  }
  Values.emplace_back(name, std::move(value));
}

TTemplateValue TTemplateView::GetValue(const std::string& name) const {
  auto found = std::find_if(Values.begin(), Values.end(), [&](const auto& pair) { return pair.first == name; });
  if (found == Values.end()) throw ETemplateError(Format("Template value \"%s\" is not defined.", {name}));
  // The hook gets a copy, so a hook that escapes markup works on the stored text each time and not
  // on its own earlier output.
  TTemplateValue value = found->second;
  if (ValueHook) ValueHook(name, value);
  return value;
}

// Looks at names alone: a value of false, an empty text or an empty list counts as defined, and
// the hook is not called.
bool TTemplateView::HasName(std::string_view name) const {
  return FindChildList(name) != nullptr ||
         std::any_of(Values.begin(), Values.end(), [&](const auto& pair) { return pair.first == name; });
}

const TTemplateViewList* TTemplateView::FindChildList(std::string_view name) const {
  for (const auto& [key, list] : ChildLists) {
    if (key == name) return &list;
  }
  return nullptr;
}

const TTemplateViewList& TTemplateView::GetChildList(const std::string& name) const {
  const TTemplateViewList* list = FindChildList(name);
  if (!list) throw ETemplateError(Format("Template child view \"%s\" is not defined.", {name}));
  return *list;
}

TTemplateViewList& TTemplateView::GetChildList(const std::string& name, bool createIfMissing) {
  if (!createIfMissing || FindChildList(name)) {
    return const_cast<TTemplateViewList&>(std::as_const(*this).GetChildList(name));
  }
  // The returned reference holds until another list is added, which may move the vector's
  // elements.
  return ChildLists.emplace_back(name, TTemplateViewList()).second;
}

// After this, FOR over the list writes nothing instead of raising, and IFDEF sees the name.
void TTemplateView::AddChildList(const std::string& name) { GetChildList(name, true); }

TTemplateView& TTemplateView::AddChild(const std::string& listName) {
  auto child = std::make_unique<TTemplateView>();
  child->ValueHook = ValueHook;
  // The list holds pointers, so the returned child stays where it is when the list grows.
  return *GetChildList(listName, true).emplace_back(std::move(child));
}

void TTemplateView::SetValueHook(const TTemplateValueHook& hook) {
  ValueHook = hook;
  for (auto& [name, list] : ChildLists) {
    for (auto& child : list) child->SetValueHook(hook);
  }
}

std::string TTemplateView::ToString(int level) const {
  std::string dump;
  for (const auto& [name, value] : Values) {
    dump += Indent(level) + name + " = " + PreviewText(value.AsText(), kPreviewLength) + "\r\n";
  }
  for (const auto& [name, list] : ChildLists) {
    dump += Indent(level) + "[" + name + "]\r\n";
    for (const auto& child : list) dump += child->ToString(level + 1);
  }
  return dump;
}

// --- parsing ---

bool TTemplateNode::FindNextTag(std::string_view text, size_t& pos, std::string& content, size_t& tagStart) {
  content.clear();
  tagStart = 0;
  // In "a {{ X }} b" from 0, open is 2 and close is 7, so content is "X", tagStart 2 and pos 9.
  size_t open = pos < text.size() ? text.find(kTagOpen, pos) : std::string_view::npos;
  size_t close = open == std::string_view::npos ? open : text.find(kTagClose, open + kTagOpen.size());
  if (close == std::string_view::npos) {
    // A "{{" with no "}}" after it counts as plain text; moving pos to the end lets the callers'
    // loops stop.
    pos = text.size();
    return false;
  }
  tagStart = open;
  content = Trim(text.substr(open + kTagOpen.size(), close - open - kTagOpen.size()));
  pos = close + kTagClose.size();
  return true;
}

bool TTemplateNode::FindClosingTag(std::string_view text, size_t& pos, std::string_view closeContent,
                                   size_t& tagStart) {
  std::string content;
  while (FindNextTag(text, pos, content, tagStart)) {
    if (content == closeContent) return true;
  }
  return false;
}

// One word is a label whatever it says, so {{IF}} reads a value named IF, while {{IF NOT}} tests a
// value named NOT. An end tag such as {{ENDIF A}} that closed no block arrives here and raises as
// an unknown keyword. Words after those read here are not looked at, but the end tag must still
// repeat them.
std::unique_ptr<TTemplateNode> TTemplateNode::CreateNodeFromTag(const std::string& content) {
  TWordTokenizer words(kWordSeparators, content);
  std::string first, second, third;
  if (!words.NextWord(first)) throw ETemplateError("Empty tag content.");
  if (!words.NextWord(second)) return std::make_unique<TTemplateNode>(TTemplateNodeType::tntLabel, first);
  if (first == "IF") {
    if (!words.NextWord(third)) return std::make_unique<TTemplateNode>(TTemplateNodeType::tntIfCondition, second);
    if (second != "NOT") throw ETemplateError("Invalid syntax of IF condition: " + content);
    return std::make_unique<TTemplateNode>(TTemplateNodeType::tntIfCondition, third, true);
  }
  if (first == "IFDEF") return std::make_unique<TTemplateNode>(TTemplateNodeType::tntIfDefined, second);
  if (first == "FOR") return std::make_unique<TTemplateNode>(TTemplateNodeType::tntForLoop, second);
  throw ETemplateError("Unknown or unexpected keyword in tag: " + content);
}

void TTemplateNode::ParseStep(std::string_view text, size_t& pos) {
  size_t start = pos;
  std::string content;
  size_t tagStart = 0;
  if (!FindNextTag(text, pos, content, tagStart)) {
    Children.push_back(std::make_unique<TTemplateNode>(TTemplateNodeType::tntText, std::string(text.substr(start))));
    return;
  }
  if (start < tagStart) {
    Children.push_back(
        std::make_unique<TTemplateNode>(TTemplateNodeType::tntText, std::string(text.substr(start, tagStart - start))));
  }
  TTemplateNode& node = *Children.emplace_back(CreateNodeFromTag(content));
  if (!IsBlock(node.NodeType)) return;
  size_t bodyStart = pos;
  size_t closeStart = 0;
  // For "{{IF A}}x{{ENDIF A}}y", bodyStart is 8 and closeStart 9, so the body is "x" and pos ends
  // at 20, on the "y". The search does not count nested openings, so a block inside another needs
  // different tag content. With no end tag, FindClosingTag has left pos at the end of the text and
  // the body takes all the rest.
  std::string_view body = FindClosingTag(text, pos, "END" + content, closeStart)
                              ? text.substr(bodyStart, closeStart - bodyStart)
                              : text.substr(bodyStart);
  // The body is parsed as a text of its own, with offsets from 0, so a block inside it cannot end
  // beyond it.
  node.ParseText(body);
}

// Each step moves pos past a tag or to the end, so the loop finishes. Nodes are appended after
// those already in Children; an empty text adds none.
void TTemplateNode::ParseText(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) ParseStep(text, pos);
}

// --- rendering ---

std::string TTemplateNode::Render(const TTemplateView& view) const {
  std::string out;
  RenderTo(view, out);
  return out;
}

std::string TTemplateNode::RenderChildren(const TTemplateView& view) const {
  std::string out;
  RenderChildrenTo(view, out);
  return out;
}

void TTemplateNode::RenderChildrenTo(const TTemplateView& view, std::string& out) const {
  for (const auto& child : Children) child->RenderTo(view, out);
}

void TTemplateNode::RenderTo(const TTemplateView& view, std::string& out) const {
  switch (NodeType) {
    case TTemplateNodeType::tntNone:
      RenderChildrenTo(view, out);
      return;
    case TTemplateNodeType::tntText:
      out += Name;
      return;
    case TTemplateNodeType::tntLabel:
      out += view.GetValue(Name).AsText();
      return;
    case TTemplateNodeType::tntForLoop:
      // Inside the body the child is the only view: the parent's values are not visible.
      for (const auto& child : view.GetChildList(Name)) RenderChildrenTo(*child, out);
      return;
    case TTemplateNodeType::tntIfCondition: {
      bool condition = false;
      // A name the view lacks raises in GetValue, even under IF NOT; only IFDEF accepts a missing
      // name.
      if (!view.GetValue(Name).TryAsBoolean(condition)) {
        throw ETemplateError(Format("Template value \"%s\" is not a Boolean.", {Name}));
      }
      // IF renders on true (true != false) and IF NOT on false (false != true).
      if (condition != Negate) RenderChildrenTo(view, out);
      return;
    }
    case TTemplateNodeType::tntIfDefined:
      if (view.HasName(Name)) RenderChildrenTo(view, out);
      return;
  }
  throw ETemplateError("Not supported block type for render: " + IntToStr(static_cast<int>(NodeType)));
}

std::string TTemplateNode::ToString(int level) const {
  std::string dump = Indent(level) + "[" + NodeTypeName(NodeType) + "] ";
  if (NodeType == TTemplateNodeType::tntText) dump += PreviewText(Name, kPreviewLength);
  else if (NodeType == TTemplateNodeType::tntIfCondition) dump += (Negate ? "NOT " : "") + Name;
  else if (NodeType != TTemplateNodeType::tntNone) dump += Name;
  dump += "\r\n";
  for (const auto& child : Children) dump += child->ToString(level + 1);
  return dump;
}

// --- templates ---

void TTemplate::LoadFromStream(std::istream& stream) {
  Parse(std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>()));
}

void TTemplate::LoadFromFile(const std::string& fileName) { Parse(ReadFileToString(fileName)); }

// With two templates of one name the first loaded wins. The pointer stays owned by Items and is
// invalid after Clear.
TTemplate* TTemplates::FindByName(std::string_view name) const {
  for (const auto& item : Items) {
    if (item->TemplateName == name) return item.get();
  }
  return nullptr;
}

TTemplate& TTemplates::GetByName(std::string_view name) const {
  TTemplate* found = FindByName(name);
  if (!found) throw ETemplateError(Format("Template by name \"%s\" is not found.", {name}));
  return *found;
}

TTemplate& TTemplates::AddFromFile(const std::string& fileName) {
  auto item = std::make_unique<TTemplate>();
  // Both slashes count on every platform: "pages/a.html" gives "a.html", and a name without a
  // slash is used whole.
  size_t slash = fileName.find_last_of("/\\");
  item->TemplateName = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  item->LoadFromFile(fileName);
  // Appended only after the load went through, so a failing file leaves Items as it was.
  return *Items.emplace_back(std::move(item));
}

void TTemplates::LoadFromFolder(const std::string& folder, std::string_view mask) {
  std::string prefix = folder;
  if (!prefix.empty() && prefix.back() != '/' && prefix.back() != kPathDelimiter) prefix += kPathDelimiter;
  for (const std::string& name : FindFileNames(folder, mask)) {
    if (!DirectoryExists(prefix + name)) AddFromFile(prefix + name);
  }
}

// --- words and text helpers ---

bool TWordTokenizer::NextWord(std::string& word) {
  word.clear();
  if (Position >= Text.size()) return false;
  // For "IF NOT A" the calls cover bytes 0 to 2, 3 to 6 and 7 to 8, the end not included. When
  // only separators are left, from and to both equal the text length and the result is false.
  size_t from = SkipCharsInSet(Text, Separators, Position);
  size_t to = FindCharInSet(Text, Separators, from, -1);
  Position = to;
  if (from >= to) return false;
  word = Text.substr(from, to - from);
  return true;
}

size_t SkipCharsInSet(std::string_view text, std::string_view set, size_t start) {
  size_t found = text.find_first_not_of(set, start);
  return found == std::string_view::npos ? text.size() : found;
}

size_t FindCharInSet(std::string_view text, std::string_view set, size_t start, int64_t maxCount) {
  size_t end = text.size();
  // Comparing with the bytes left keeps start + maxCount from overflowing: for 30 bytes, start 2
  // and a limit of 20, the scan ends at 22.
  if (maxCount >= 0 && start < end) end = start + std::min<uint64_t>(uint64_t(maxCount), end - start);
  for (size_t pos = start; pos < end; ++pos) {
    if (set.find(text[pos]) != std::string_view::npos) return pos;
  }
  return std::max(start, end);
}

std::string RepeatString(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

std::string PreviewText(std::string_view text, int maxLen) {
  size_t from = SkipCharsInSet(text, kWordSeparators, 0);
  // "  Hello\nWorld" has from 2 and stop 7 and gives "(13) Hello..."; the number counts the whole
  // text, blanks included. A text of blanks gives its length and nothing after it.
  size_t stop = FindCharInSet(text, kLineBreaks, from, maxLen);
  std::string preview = "(" + IntToStr(static_cast<long long>(text.size())) + ") ";
  preview += text.substr(from, stop - from);
  if (stop < text.size()) preview += "...";
  return preview;
}
