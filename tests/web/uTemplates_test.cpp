#include "web/uTemplates.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "lib/Files.h"
#include "support/TempFolder.h"

namespace {

std::string RenderText(std::string_view text, const TTemplateView& view) {
  TTemplate t;
  t.Parse(text);
  return t.Render(view);
}

// Flag true, Off false, Name "World", Html markup, Items a list of two, Empty a declared empty list.
TTemplateView SampleView() {
  TTemplateView view;
  view.SetValue("Flag", true);
  view.SetValue("Off", false);
  view.SetValue("Name", "World");
  view.SetValue("Html", "<b>&</b>");
  view.AddChild("Items").SetValue("Name", "a");
  view.AddChild("Items").SetValue("Name", "b");
  view.AddChildList("Empty");
  return view;
}

TEST(Templates, RendersTagsAndBlocks) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"plain <p>text</p>\r\n", "plain <p>text</p>\r\n"},
      {"Hello {{Name}}!", "Hello World!"},
      {"{{ Name }}{{\tName\r\n}}", "WorldWorld"},
      {"{{Html}}", "<b>&</b>"},
      {"a {{ b", "a {{ b"},
      {"x}}{{Name", "x}}{{Name"},
      {"{{Name}} }}", "World }}"},
      {"\xEF\xBB\xBF{{Name}}", "\xEF\xBB\xBFWorld"},
      {"[{{IF Flag}}yes{{ENDIF Flag}}]", "[yes]"},
      {"[{{IF Off}}yes{{ENDIF Off}}]", "[]"},
      {"[{{IF NOT Flag}}no{{ENDIF NOT Flag}}]", "[]"},
      {"[{{IF NOT Off}}no{{ENDIF NOT Off}}]", "[no]"},
      {"[{{IF NOT Off extra words}}no{{ENDIF NOT Off extra words}}]", "[no]"},
      {"[{{IF Flag}}to the end {{Name}}", "[to the end World"},
      {"[{{IFDEF Name}}d{{ENDIFDEF Name}}{{IFDEF Empty}}e{{ENDIFDEF Empty}}{{IFDEF name}}x{{ENDIFDEF name}}]", "[de]"},
      {"[{{FOR Items}}<{{Name}}>{{ENDFOR Items}}]", "[<a><b>]"},
      {"[{{FOR Empty}}{{Nothing}}{{ENDFOR Empty}}]", "[]"},
      {"{{FOR Items}}{{IF NOT Skip}}{{Name}}{{ENDIF NOT Skip}}{{ENDFOR Items}}", "ab"},
      // Blocks of different content nest; the inner one is parsed as part of the outer body.
      {"{{IF Flag}}1{{IF NOT Off}}2{{ENDIF NOT Off}}3{{ENDIF Flag}}4", "1234"},
      {"{{IF Off}}1{{IF NOT Off}}2{{ENDIF NOT Off}}3{{ENDIF Off}}4", "4"},
      // The end tag is matched on the opening tag's content exactly.
      {"{{IF Off}}a{{ ENDIF Off\n}}b", "b"},
      {"{{IF  Flag}}a{{ENDIF  Flag}}b", "ab"},
      {"{{ENDIF}}", "!"},
  };
  TTemplateView view = SampleView();
  view.GetChildList("Items", false)[0]->SetValue("Skip", false);
  view.GetChildList("Items", false)[1]->SetValue("Skip", false);
  view.SetValue("ENDIF", "!");
  for (const Case& c : cases) {
    try {
      EXPECT_EQ(RenderText(c.text, view), c.expected) << c.text;
    } catch (const ETemplateError& e) { ADD_FAILURE() << c.text << ": " << e.what(); }
  }
}

TEST(Templates, SameContentNestedEndsTheOuterBlockEarly) {
  TTemplate t;
  t.Parse("{{IF A}}x{{IF A}}y{{ENDIF A}}z");  // the outer body is "x{{IF A}}y"
  // The only end tag closes the outer block, so the inner one has none and runs to the end of the
  // outer body. With A true that gives x, y and then z; with A false the inner block is skipped
  // along with the outer one.
  ASSERT_EQ(t.Children.size(), 2u);
  EXPECT_EQ(t.Children[1]->Name, "z");
  TTemplateView view;
  view.SetValue("A", true);
  EXPECT_EQ(t.Render(view), "xyz");
  view.SetValue("A", false);
  EXPECT_EQ(t.Render(view), "z");
}

TEST(Templates, ReportsEveryErrorWithItsText) {
  struct Case {
    const char* text;
    const char* message;
  };
  const std::vector<Case> parseErrors = {
      {"a{{}}b", "Empty tag content."},
      {"{{ \t\r\n }}", "Empty tag content."},
      {"{{IF X Flag}}", "Invalid syntax of IF condition: IF X Flag"},
      {"{{IF not Flag}}", "Invalid syntax of IF condition: IF not Flag"},
      {"{{ WHILE Flag }}", "Unknown or unexpected keyword in tag: WHILE Flag"},
      {"{{if Flag}}", "Unknown or unexpected keyword in tag: if Flag"},
      {"text{{ENDIF Flag}}", "Unknown or unexpected keyword in tag: ENDIF Flag"},
      {"{{IF Flag}}{{bad tag}}{{ENDIF Flag}}", "Unknown or unexpected keyword in tag: bad tag"},
  };
  for (const Case& c : parseErrors) {
    TTemplate t;
    try {
      t.Parse(c.text);
      ADD_FAILURE() << c.text << " parsed";
    } catch (const ETemplateError& e) { EXPECT_STREQ(e.what(), c.message) << c.text; }
  }
  const std::vector<Case> renderErrors = {
      {"{{Missing}}", "Template value \"Missing\" is not defined."},
      {"{{name}}", "Template value \"name\" is not defined."},
      {"{{IF Missing}}x{{ENDIF Missing}}", "Template value \"Missing\" is not defined."},
      {"{{IF NOT Missing}}x{{ENDIF NOT Missing}}", "Template value \"Missing\" is not defined."},
      {"{{FOR Missing}}x{{ENDFOR Missing}}", "Template child view \"Missing\" is not defined."},
      {"{{FOR Items}}{{Flag}}{{ENDFOR Items}}", "Template value \"Flag\" is not defined."},
      {"{{IF Name}}x{{ENDIF Name}}", "Template value \"Name\" is not a Boolean."},
  };
  for (const Case& c : renderErrors) {
    try {
      RenderText(c.text, SampleView());
      ADD_FAILURE() << c.text << " rendered";
    } catch (const ETemplateError& e) { EXPECT_STREQ(e.what(), c.message) << c.text; }
  }
  TTemplate node;
  node.NodeType = static_cast<TTemplateNodeType>(9);
  try {
    node.Render(TTemplateView());
    ADD_FAILURE();
  } catch (const ETemplateError& e) { EXPECT_STREQ(e.what(), "Not supported block type for render: 9"); }
}

TEST(Templates, ParsesIntoTheNodeTree) {
  TTemplate t;
  t.Parse("<{{FOR Rows}}{{IF NOT Hidden}}{{Cell}}{{ENDIF NOT Hidden}}{{ENDFOR Rows}}{{IFDEF X}}{{ENDIFDEF X}}");
  // Four spaces mark each level, and a text node shows its length before the text. NOT stays in
  // the condition's name, and the empty block becomes a node without children.
  EXPECT_EQ(t.ToString(),
            "[tntNone] \r\n"
            "    [tntText] (1) <\r\n"
            "    [tntForLoop] Rows\r\n"
            "        [tntIfCondition] NOT Hidden\r\n"
            "            [tntLabel] Cell\r\n"
            "    [tntIfDefined] X\r\n");
}

TEST(Templates, ValueHookSeesEveryReadAndReachesChildren) {
  TTemplateView view;
  view.SetValue("Title", "<T>");
  view.SetValue("Show", "true");
  view.AddChild("Rows").SetValue("Cell", "a&b");
  std::vector<std::string> reads;
  view.SetValueHook([&](const std::string& name, TTemplateValue& value) {
    reads.push_back(name);
    if (value.IsText()) {
      std::string text = value.AsText(), escaped;
      for (char c : text) escaped += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
      value = escaped;
    }
  });
  view.AddChild("Rows").SetValue("Cell", "<");  // made after the hook was set: inherits it
  EXPECT_EQ(RenderText("{{Title}}{{IF Show}}{{FOR Rows}}[{{Cell}}]{{ENDFOR Rows}}{{ENDIF Show}}", view),
            "&lt;T>[a&amp;b][&lt;]");
  // FOR reads a list and not a value, so Rows is not among the reads. Cell comes twice, once for
  // the row made before the hook was set and once for the one made after it.
  EXPECT_EQ(reads, (std::vector<std::string>{"Title", "Show", "Cell", "Cell"}));
  // Rendering changes nothing in the view.
  EXPECT_EQ(view.ToString().substr(0, 16), "Title = (3) <T>\r");
}

TEST(Templates, ViewValuesAndLists) {
  TTemplateView view;
  view.SetValue("A", 1);
  view.SetValue("B", "x");
  view.SetValue("A", "replaced");
  EXPECT_EQ(view.GetValue("A").AsText(), "replaced");
  EXPECT_TRUE(view.HasName("B"));
  EXPECT_FALSE(view.HasName("b"));
  // With false a missing list is an error; with true it is created empty, and HasName then finds
  // it like a value.
  EXPECT_THROW(view.GetChildList("L", false), ETemplateError);
  EXPECT_TRUE(view.GetChildList("L", true).empty());
  EXPECT_TRUE(view.HasName("L"));
  view.AddChild("L").SetValue("C", true);
  view.AddChild("L").AddChild("Inner").SetValue("D", int64_t(-5));
  EXPECT_EQ(view.GetChildList("L", false).size(), 2u);
  EXPECT_EQ(view.ToString(),
            "A = (8) replaced\r\n"
            "B = (1) x\r\n"
            "[L]\r\n"
            "    C = (4) True\r\n"
            "    [Inner]\r\n"
            "        D = (2) -5\r\n");
}

TEST(Templates, ValueConversions) {
  struct Case {
    TTemplateValue value;
    const char* text;
    int boolean;  // -1: not a Boolean
  };
  const std::vector<Case> cases = {
      {true, "True", 1},     {false, "False", 0}, {0, "0", 0},   {int64_t(-7), "-7", 1}, {"TRUE", "TRUE", 1},
      {"false", "false", 0}, {"12", "12", 1},     {"0", "0", 0}, {"", "", -1},           {"yes", "yes", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.AsText(), c.text);
    bool flag = false;
    bool converted = c.value.TryAsBoolean(flag);
    EXPECT_EQ(converted ? int(flag) : -1, c.boolean) << c.text;
  }
}

TEST(Templates, TextHelpers) {
  // The number is the length of the whole text, leading blanks included: "  short" counts 7 though
  // 5 characters are shown. The preview ends at a line break or after 20 characters, with dots
  // only if something was cut off.
  EXPECT_EQ(PreviewText("", 20), "(0) ");
  EXPECT_EQ(PreviewText("  short", 20), "(7) short");
  EXPECT_EQ(PreviewText("line one\r\nline two", 20), "(18) line one...");
  EXPECT_EQ(PreviewText("0123456789abcdefghijXYZ", 20), "(23) 0123456789abcdefghij...");
  EXPECT_EQ(PreviewText("0123456789abcdefghij", 20), "(20) 0123456789abcdefghij");
  EXPECT_EQ(RepeatString("ab", 3), "ababab");
  EXPECT_EQ(RepeatString("ab", 0), "");
  EXPECT_EQ(SkipCharsInSet("  x", " ", 0), 2u);
  EXPECT_EQ(SkipCharsInSet("   ", " ", 1), 3u);
  EXPECT_EQ(FindCharInSet("abc;d", ";", 0, -1), 3u);
  // The last argument limits the search, -1 meaning the end of the text. When nothing is found the
  // limit comes back, here 2, or else the length, 3 in the next line.
  EXPECT_EQ(FindCharInSet("abc;d", ";", 0, 2), 2u);
  EXPECT_EQ(FindCharInSet("abc", ";", 1, -1), 3u);
  TWordTokenizer words("\t ", " IF\t NOT  x ");
  std::vector<std::string> found;
  for (std::string word; words.NextWord(word);) found.push_back(word);
  EXPECT_EQ(found, (std::vector<std::string>{"IF", "NOT", "x"}));
}

TEST(Templates, LoadsAFolderByFileName) {
  TTempFolder folder;
  WriteFileAtomically(folder / "header.html", "<h1>{{Title}}</h1>");
  WriteFileAtomically(folder / "notes.txt", "{{}}");
  ForceDirectories(folder / "sub.html");
  TTemplates templates;
  templates.LoadFromFolder(folder.Path(), "*.html");
  ASSERT_EQ(templates.Count(), 1u);
  templates.LoadFromFolder(folder.Path().substr(0, folder.Path().size() - 1), "*.html");
  ASSERT_EQ(templates.Count(), 2u);  // the folder without its delimiter, loaded once more
  TTemplateView view;
  view.SetValue("Title", "T");
  EXPECT_EQ(templates.GetByName("header.html").Render(view), "<h1>T</h1>");
  EXPECT_EQ(templates.FindByName("Header.html"), nullptr);
  try {
    templates.GetByName("footer.html");
    ADD_FAILURE();
  } catch (const ETemplateError& e) { EXPECT_STREQ(e.what(), "Template by name \"footer.html\" is not found."); }
  // A bad file passes its error on and leaves nothing behind; the good ones stay.
  EXPECT_THROW(templates.AddFromFile(folder / "notes.txt"), ETemplateError);
  EXPECT_THROW(templates.AddFromFile(folder / "missing.html"), EFileError);
  EXPECT_EQ(templates.Count(), 2u);
  std::istringstream stream("skip{{Title}}");
  stream.seekg(4);
  TTemplate fromStream;
  fromStream.LoadFromStream(stream);
  EXPECT_EQ(fromStream.Render(view), "T");
}

}  // namespace
