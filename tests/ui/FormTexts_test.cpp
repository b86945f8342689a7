/*
 * Checks that a designed text is looked up by an upper-cased, dotted path and that an installed
 * translator may replace it. The translator is a setting shared between the tests, so those that
 * need one install it through a scope object, and the last test relies on none being left behind.
 */
#include "ui/FormTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Clears the translator even when a test returns early; a lambda left installed would refer to
// locals that are gone.
struct TTranslatorScope {
  explicit TTranslatorScope(TFormTextTranslator translator) { SetFormTextTranslator(std::move(translator)); }
  ~TTranslatorScope() { SetFormTextTranslator(nullptr); }
};

TEST(FormTexts, PathsAreUpperCasedAndLeaveOutAMissingComponent) {
  EXPECT_EQ(FormTextPath("TForm_Message", "BB_Continue", "Caption"), "TFORM_MESSAGE.BB_CONTINUE.CAPTION");
  EXPECT_EQ(FormTextPath("TForm_Message", "", "Caption"), "TFORM_MESSAGE.CAPTION");
  EXPECT_EQ(FormTextPath("TForm_Main", "LV_Events", "Columns[1].Caption"), "TFORM_MAIN.LV_EVENTS.COLUMNS[1].CAPTION");
}

TEST(FormTexts, TranslatorSeesThePathAndMayReplaceTheText) {
  std::vector<std::string> asked;
  TTranslatorScope scope([&](std::string_view path, std::string_view designed) -> std::string {
    asked.push_back(std::string(path) + "=" + std::string(designed));
    return path == "TFORM_X.BUTTON_OK.CAPTION" ? "&Gut" : "";
  });
  EXPECT_EQ(FormText("TForm_X", "Button_OK", "Caption", "&OK"), "&Gut");
  EXPECT_EQ(FormText("TForm_X", "Label1", "Caption", "Name:"), "Name:");  // no translation: designed text
  EXPECT_EQ(FormText("TForm_X", "", "Caption", ""), "");                  // empty texts are not looked up
  EXPECT_EQ(asked, (std::vector<std::string>{"TFORM_X.BUTTON_OK.CAPTION=&OK", "TFORM_X.LABEL1.CAPTION=Name:"}));
}

TEST(FormTexts, ComponentsWithoutANameKeepTheirText) {
  // This translator has an answer for whatever it is asked, so the dash that stays shows
  // ComponentText skips an empty component name, while FormText takes it as the form itself.
  TTranslatorScope scope([](std::string_view path, std::string_view) -> std::string {
    return path == "TFORM_X.CAPTION" ? "Fenster" : "Knopf";
  });
  EXPECT_EQ(ComponentText("TForm_X", "", "Caption", "-"), "-");
  EXPECT_EQ(ComponentText("TForm_X", "Button_OK", "Caption", "&OK"), "Knopf");
  EXPECT_EQ(FormText("TForm_X", "", "Caption", "Window"), "Fenster");
}

TEST(FormTexts, WithoutTranslatorTheDesignedTextStays) {
  EXPECT_EQ(FormText("TForm_X", "Button_OK", "Caption", "&OK"), "&OK");
}

}  // namespace
