// The template engine of the web interface: HTML text with tags between "{{" and "}}", parsed
// once into a tree of nodes and rendered many times against a view of named values and lists.
//
// Tags: {{Name}} writes a value; {{IF Name}}...{{ENDIF Name}}, {{IF NOT Name}}...{{ENDIF NOT Name}},
// {{IFDEF Name}}...{{ENDIFDEF Name}} and {{FOR List}}...{{ENDFOR List}} are blocks. A block ends at
// the first later tag whose content is "END" plus the opening tag's whole content; without one it
// runs to the end of the text. Positions in this unit are 0-based byte offsets.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "lib/SysUtils.h"

// Every parse, lookup and render error of the engine.
class ETemplateError : public Exception {
public:
  using Exception::Exception;
};

// A value of a view: a text, a Boolean or an integer.
class TTemplateValue {
public:
  TTemplateValue() : Data(std::string()) {}
  TTemplateValue(std::string text) : Data(std::move(text)) {}
  TTemplateValue(std::string_view text) : Data(std::string(text)) {}
  TTemplateValue(const char* text) : Data(std::string(text)) {}
  TTemplateValue(bool value) : Data(value) {}
  TTemplateValue(int value) : Data(int64_t(value)) {}
  TTemplateValue(int64_t value) : Data(value) {}

  bool IsText() const { return std::holds_alternative<std::string>(Data); }
  // A Boolean as "True" or "False", an integer in decimal.
  std::string AsText() const;
  // An integer is true when not 0; a text when it reads "True" or "False" (any case) or a
  // decimal integer. False for any other text.
  bool TryAsBoolean(bool& value) const;

  bool operator==(const TTemplateValue&) const = default;

private:
  std::variant<std::string, bool, int64_t> Data;
};

class TTemplateView;
using TTemplateViewList = std::vector<std::unique_ptr<TTemplateView>>;
// Called with every value a template reads; may replace it (the pages escape markup here).
using TTemplateValueHook = std::function<void(const std::string& name, TTemplateValue& value)>;

// The named values and child lists one render reads. Names are compared exactly.
class TTemplateView {
public:
  // Adds or replaces.
  void SetValue(const std::string& name, TTemplateValue value);
  // The stored value passed through the value hook; raises ETemplateError
  // "Template value "Name" is not defined." when the view does not hold it.
  TTemplateValue GetValue(const std::string& name) const;
  // True for a value or a child list of that name.
  bool HasName(std::string_view name) const;
  // Missing and createIfMissing: a new empty list is stored. Missing otherwise: raises
  // ETemplateError "Template child view "Name" is not defined.".
  TTemplateViewList& GetChildList(const std::string& name, bool createIfMissing);
  const TTemplateViewList& GetChildList(const std::string& name) const;
  // Declares the list, possibly empty.
  void AddChildList(const std::string& name);
  // A new child with this view's hook, appended to the list (created when missing).
  TTemplateView& AddChild(const std::string& listName);
  // Here and in every child view below.
  void SetValueHook(const TTemplateValueHook& hook);

  // Debug dump: values and lists, children indented by four spaces a level.
  std::string ToString(int level = 0) const;

private:
  const TTemplateViewList* FindChildList(std::string_view name) const;

  std::vector<std::pair<std::string, TTemplateValue>> Values;  // in insertion order
  std::vector<std::pair<std::string, TTemplateViewList>> ChildLists;
  TTemplateValueHook ValueHook;
};

// In this order.
enum class TTemplateNodeType { tntNone, tntText, tntLabel, tntForLoop, tntIfCondition, tntIfDefined };

class TTemplateNode {
public:
  explicit TTemplateNode(TTemplateNodeType nodeType, std::string name = {}, bool negate = false)
      : NodeType(nodeType), Name(std::move(name)), Negate(negate) {}
  virtual ~TTemplateNode() = default;
  TTemplateNode(const TTemplateNode&) = delete;
  TTemplateNode& operator=(const TTemplateNode&) = delete;

  TTemplateNodeType NodeType;
  // The literal text of a text node, the value name of a label or condition, the list name of a
  // loop; empty for a root.
  std::string Name;
  // A condition read IF NOT.
  bool Negate;
  // The body of a root or block, in text order.
  std::vector<std::unique_ptr<TTemplateNode>> Children;

  // The next tag at or after pos: its trimmed content and the offset of its "{{"; pos moves past
  // its "}}". False (pos at the end) when no complete tag follows.
  static bool FindNextTag(std::string_view text, size_t& pos, std::string& content, size_t& tagStart);
  // The next tag whose content equals closeContent.
  static bool FindClosingTag(std::string_view text, size_t& pos, std::string_view closeContent, size_t& tagStart);
  // A label, condition, definition test or loop by the tag's words; raises ETemplateError for an
  // empty tag, a malformed IF and an unknown keyword.
  static std::unique_ptr<TTemplateNode> CreateNodeFromTag(const std::string& content);
  // Appends the text before the next tag and the tag's node (with its parsed body) to Children.
  void ParseStep(std::string_view text, size_t& pos);
  void ParseText(std::string_view text);

  // The node's output; raises ETemplateError for a value or list the view does not hold.
  std::string Render(const TTemplateView& view) const;
  std::string RenderChildren(const TTemplateView& view) const;

  // Debug dump of the tree.
  std::string ToString(int level = 0) const;

private:
  void RenderTo(const TTemplateView& view, std::string& out) const;
  void RenderChildrenTo(const TTemplateView& view, std::string& out) const;
};

// A parsed template, looked up by its file name.
class TTemplate : public TTemplateNode {
public:
  TTemplate() : TTemplateNode(TTemplateNodeType::tntNone) {}

  std::string TemplateName;  // the file name with extension, without folder

  void Parse(std::string_view text) { ParseText(text); }
  // From the stream's position to its end.
  void LoadFromStream(std::istream& stream);
  // Raises EFileError when the file cannot be read.
  void LoadFromFile(const std::string& fileName);
};

// The loaded templates, in load order.
class TTemplates {
public:
  // Exact name (letter case counts); nullptr when none.
  TTemplate* FindByName(std::string_view name) const;
  // Raises ETemplateError "Template by name "Name" is not found.".
  TTemplate& GetByName(std::string_view name) const;
  // Appends the template of the file, or passes its error on and keeps nothing of it.
  TTemplate& AddFromFile(const std::string& fileName);
  // Every file of the folder matching the mask ("*.html"), in the order the file system lists
  // them; the first bad file stops the load, keeping the templates loaded before it.
  void LoadFromFolder(const std::string& folder, std::string_view mask);
  void Clear() { Items.clear(); }
  size_t Count() const { return Items.size(); }
  TTemplate& operator[](size_t index) const { return *Items[index]; }

private:
  std::vector<std::unique_ptr<TTemplate>> Items;
};

// Splits a text into the words between runs of separator bytes.
class TWordTokenizer {
public:
  TWordTokenizer(std::string_view separators, std::string_view text) : Separators(separators), Text(text) {}
  // False when no word is left.
  bool NextWord(std::string& word);

  std::string_view Separators;
  std::string_view Text;
  size_t Position = 0;
};

// The first offset from start whose byte is not in the set, or the text's length.
size_t SkipCharsInSet(std::string_view text, std::string_view set, size_t start);
// The first offset from start whose byte is in the set, looking at no more than maxCount bytes
// when maxCount is not negative; else the offset where the search stopped.
size_t FindCharInSet(std::string_view text, std::string_view set, size_t start, int64_t maxCount);
std::string RepeatString(std::string_view text, int count);
// "(length) " and the text's first line from its first non-blank byte, at most maxLen bytes,
// with "..." when it was cut.
std::string PreviewText(std::string_view text, int maxLen);
