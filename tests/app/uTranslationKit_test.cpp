/*
 * Checks how texts are translated from PO catalogs and how the language is picked. SetTranslation
 * loads one catalog for resource strings and form texts alike; Str and FormText then look up their
 * entry and fall back on the original text. The loaded translation is shared by the process, so
 * the fixture clears it after each test. DetectSystemLanguage gets its sources as an argument and
 * needs no fixture.
 */
#include "app/uTranslationKit.h"

#include <gtest/gtest.h>

#include "lib/Files.h"
#include "lib/POFile.h"
#include "lib/ResourceStrings.h"
#include "support/TempFolder.h"
#include "ui/FormTexts.h"

namespace {

// The part before the dot is the group of the string. The two constants are in different groups,
// so a test can replace one group and watch the other.
constexpr TResourceString sgreeting{"utestkit.sgreeting", "Hello"};
constexpr TResourceString sbutton{"lclstrconsts.rsmbtest", "&Try"};

class TranslationKitTest : public testing::Test {
protected:
  ~TranslationKitTest() override { ClearTranslation(); }
  // Writes a catalog with the header entry, the one with an empty msgid, ahead of the given
  // entries and returns its path.
  std::string Catalog(const std::string& name, const std::string& entries) {
    std::string path = Folder / name;
    WriteFileAtomically(path, "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n" + entries);
    return path;
  }
  TTempFolder Folder;
};

// The switch goes before the variable, and the variable before the locale. The switch ignores case
// and takes its value after "=" or from the next parameter, but "--LANGUAGE=xx" is not taken for
// it. A locale language alone still counts as found, with an empty code and "fr" as the fallback.
TEST(DetectSystemLanguage, SwitchThenVariableThenLocale) {
  struct TCase {
    TLanguageSources Sources;
    bool Found;
    const char* Code;
    const char* Fallback;
  };
  const TCase cases[] = {
      {{.Parameters = {"/preset", "x", "--lang=pt_BR"}, .LangVariable = "de", .LocaleName = "fr_FR"}, true, "pt_BR", ""},
      {{.Parameters = {"--LANG", "ar", "--Lang=he"}}, true, "he", ""},  // the last one wins
      {{.Parameters = {"--LANG=he", "--LANG", "ar"}}, true, "ar", ""},
      {{.Parameters = {"--LANG"}, .LangVariable = "de"}, true, "de", ""},  // as the last parameter: ignored
      {{.Parameters = {"--LANGUAGE=xx"}, .LangVariable = "de_AT"}, true, "de_AT", ""},
      {{.LocaleName = "fr_CA", .LocaleLanguage = "fr"}, true, "fr_CA", "fr"},
      {{.LocaleLanguage = "fr"}, true, "", "fr"},
      {{}, false, "", ""},
  };
  for (const TCase& c : cases) {
    // The stale values show that both results are written even when nothing is found.
    std::string code = "stale", fallback = "stale";
    EXPECT_EQ(DetectSystemLanguage(c.Sources, code, fallback), c.Found);
    EXPECT_EQ(code, c.Code);
    EXPECT_EQ(fallback, c.Fallback);
  }
}

TEST_F(TranslationKitTest, ResourceStringsAndFormTextsFromOneCatalog) {
  SetTranslation(Catalog("all.de.po",
                         "msgctxt \"utestkit.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n\n"
                         "msgctxt \"TFORM_TEST.BTN_GO.CAPTION\"\nmsgid \"Go\"\nmsgstr \"Los\"\n"));
  EXPECT_EQ(sgreeting.Str(), "Hallo");
  // Form, control and property are joined by dots and compared without regard to case, here with
  // TFORM_TEST.BTN_GO.CAPTION. The Hint below has the same original text but another key, so it
  // stays untranslated.
  EXPECT_EQ(FormText("TForm_Test", "Btn_Go", "Caption", "Go"), "Los");
  EXPECT_EQ(FormText("TForm_Test", "Btn_Go", "Hint", "Go"), "Go");
  EXPECT_EQ(FormText("TForm_Test", "Btn_Stop", "Caption", "Stop"), "Stop");
  ClearTranslation();
  EXPECT_EQ(sgreeting.Str(), "Hello");
  EXPECT_EQ(FormText("TForm_Test", "Btn_Go", "Caption", "Go"), "Go");
}

TEST_F(TranslationKitTest, CatalogsOfOnlyOneKindTranslateOnlyThatKind) {
  SetTranslation(Catalog("strings.de.po", "msgctxt \"utestkit.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n"));
  EXPECT_EQ(sgreeting.Str(), "Hallo");
  EXPECT_EQ(FormText("TForm_Test", "Btn_Go", "Caption", "Go"), "Go");
  // A second catalog replaces the first one.
  SetTranslation(Catalog("forms.de.po", "#: TFORM_TEST.BTN_GO.CAPTION\nmsgid \"Go\"\nmsgstr \"Los\"\n"));
  EXPECT_EQ(sgreeting.Str(), "Hello");
  // This entry has no msgctxt; its key comes from the "#:" reference line.
  EXPECT_EQ(FormText("TForm_Test", "Btn_Go", "Caption", "Go"), "Los");
}

TEST_F(TranslationKitTest, AnUnreadableCatalogFailsAndKeepsTheTranslationBefore) {
  SetTranslation(Catalog("good.de.po", "msgctxt \"utestkit.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n"));
  // The entry lacks its msgstr. A catalog must be read completely before it replaces the current
  // one, or the greeting checked below would be lost.
  EXPECT_THROW(SetTranslation(Catalog("bad.de.po", "msgid \"x\"\n")), EPOFileError);
  EXPECT_THROW(SetTranslation(Folder / "missing.de.po"), EFileError);
  EXPECT_EQ(sgreeting.Str(), "Hallo");
}

TEST_F(TranslationKitTest, AUnitCatalogGoesAheadOfTheMainOne) {
  SetTranslation(Catalog("main.de.po",
                         "msgctxt \"lclstrconsts.rsmbtest\"\nmsgid \"&Try\"\nmsgstr \"&Main\"\n\n"
                         "msgctxt \"utestkit.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"Hallo\"\n"));
  EXPECT_EQ(sbutton.Str(), "&Main");
  // The name is given in mixed case and still matches the group "lclstrconsts" of the string.
  EXPECT_TRUE(TranslateLCLStrings("LCLStrConsts",
                                  Catalog("lclstrconsts.de.po",
                                          "msgctxt \"lclstrconsts.rsmbtest\"\nmsgid \"&Try\"\nmsgstr \"&Versuchen\"\n\n"
                                          "msgctxt \"utestkit.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"Servus\"\n")));
  EXPECT_EQ(sbutton.Str(), "&Versuchen");
  EXPECT_EQ(sgreeting.Str(), "Hallo");  // only its own group
  // A missing file gives false here, where SetTranslation throws, and the unit's earlier texts
  // stay.
  EXPECT_FALSE(TranslateLCLStrings("LCLStrConsts", Folder / "missing.po"));
  EXPECT_EQ(sbutton.Str(), "&Versuchen");
}

}  // namespace
