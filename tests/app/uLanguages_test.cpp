/*
 * Checks how a language code picks its translation catalogs and reading direction, and how the
 * catalogs in a folder become a language menu. Apply loads the catalogs and sets the direction,
 * while Scan reads the headers that MenuItems and FindLanguage then work from. The menu marks the
 * language given to Apply, and a click goes back through a callback as a code. The tests write
 * small catalogs to a temporary folder and read two resource strings to see which one took effect.
 * The translation is shared by the process, so the fixture clears it after each test.
 */
#include "app/uLanguages.h"

#include <gtest/gtest.h>

#include "app/uTranslationKit.h"
#include "lib/Files.h"
#include "lib/POFile.h"
#include "lib/ResourceStrings.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TempFolder.h"

namespace {

// The names have to equal the msgctxt entries that CatalogText writes, since that is where the two
// are matched.
constexpr TResourceString sgreeting{"utestlanguages.sgreeting", "Hello"};
constexpr TResourceString sbutton{"lclstrconsts.rsmbtestlanguages", "Cancel"};

// A catalog whose header holds the lines given and which translates sgreeting to its text.
std::string CatalogText(const std::string& headerLines, const std::string& greeting) {
  // Both strings are translated in each catalog, the button with a "!" added. The text therefore
  // tells which catalog it came from: "Platform!" is from the platform's, while "Hallo!" would be
  // from the program's.
  return "msgid \"\"\nmsgstr \"\"\n" + headerLines +
         "\nmsgctxt \"utestlanguages.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"" + greeting +
         "\"\n\nmsgctxt \"lclstrconsts.rsmbtestlanguages\"\nmsgid \"Cancel\"\nmsgstr \"" + greeting + "!\"\n";
}

class LanguagesTest : public testing::Test {
protected:
  // Made up front, because Write creates no folders and some tests put a catalog in this one.
  LanguagesTest() { ForceDirectories(Folder / "LCLStrConsts"); }
  ~LanguagesTest() override { ClearTranslation(); }
  void Write(const std::string& name, const std::string& text) { WriteFileAtomically(Folder / name, text); }
  void WriteCatalog(const std::string& name, const std::string& greeting, const std::string& header = "") {
    Write(name, CatalogText(header, greeting));
  }
  std::string Dir() const { return Folder.Path(); }

  TTempFolder Folder;
  TLanguages Languages;
  // No locale or switch of the test process decides anything here.
  TScopedEnvironmentVariable Lang{"LANG", "xx_YY"};
};

// The code is the part between the last two dots, and something must stand before it: "a.b.ar.po"
// gives "ar", ".de.po" nothing. The direction goes by the language part before "_" or "-" in any
// letter case, so "arn" is not taken for "ar".
TEST(LanguageCodes, FromFileNamesAndDirection) {
  const std::pair<const char*, const char*> names[] = {
      {"zentrio.de.po", "de"}, {"zentrio.pt_BR.PO", "pt_BR"}, {"a.b.ar.po", "ar"}, {"zentrio.po", ""},
      {".de.po", ""},          {"zentrio.de.pot", ""},        {"zentrio.de", ""},  {"zentrio..po", ""},
  };
  for (auto [name, code] : names) EXPECT_EQ(LanguageCodeOfFileName(name), code) << name;
  EXPECT_TRUE(IsRightToLeftLanguage("ar"));
  EXPECT_TRUE(IsRightToLeftLanguage("HE_il"));
  EXPECT_TRUE(IsRightToLeftLanguage("fa-IR"));
  EXPECT_FALSE(IsRightToLeftLanguage("de"));
  EXPECT_FALSE(IsRightToLeftLanguage("arn"));
  EXPECT_FALSE(IsRightToLeftLanguage(""));
}

// The program's and the platform's catalogs are looked up separately, each by the full code and
// then by the language alone. For de_AT that gives the Austrian greeting together with the
// platform's German button.
TEST_F(LanguagesTest, ApplyFindsTheCatalogOfTheCodeOrItsLanguage) {
  WriteCatalog("zentrio.de.po", "Hallo");
  WriteCatalog("zentrio.de_AT.po", "Servus");
  Write("LCLStrConsts/lclstrconsts.de.po", CatalogText("", "Platform"));
  struct TCase {
    const char* Code;
    const char* Greeting;
    const char* Button;
  };
  const TCase cases[] = {
      {"de_AT", "Servus", "Platform!"},  // its own catalog, the platform's of the fallback
      {"DE_ch", "Hallo", "Platform!"},   // fallback for both, ignoring case
      {"de", "Hallo", "Platform!"},
      {"fr_FR", "Hello", "Cancel"},  // no catalog: English, no message
      {"DEFAULT", "Hello", "Cancel"},
      {"*", "Hello", "Cancel"},  // codes that are no language tags are not searched for
      {"../de", "Hello", "Cancel"},
      {"[d]e", "Hello", "Cancel"},
      {"de_*", "Hallo", "Platform!"},  // its language part still counts
  };
  for (const TCase& c : cases) {
    // Without this, a code that has no catalog could still show the texts of the case before it.
    ClearTranslation();
    Languages.Apply(Dir(), c.Code, "");
    EXPECT_EQ(sgreeting.Str(), c.Greeting) << c.Code;
    EXPECT_EQ(sbutton.Str(), c.Button) << c.Code;
    EXPECT_EQ(Languages.RightToLeft(), std::optional<bool>(false));
  }
}

// An empty code is kept as AUTOMATIC and an empty direction as AUTO. The detected he_IL has no
// catalog of its own, so it falls back to "he", which also makes the direction right to left.
TEST_F(LanguagesTest, AutomaticUsesTheDetectedLanguage) {
  WriteCatalog("zentrio.he.po", "Shalom");
  // Replaces the fixture's value for this test, so the detection has a language to find.
  TScopedEnvironmentVariable lang("LANG", "he_IL");
  Languages.Apply(Dir(), "", "");
  EXPECT_EQ(Languages.LanguageCode(), "AUTOMATIC");
  EXPECT_EQ(Languages.BiDiCode(), "AUTO");
  EXPECT_EQ(sgreeting.Str(), "Shalom");
  EXPECT_EQ(Languages.RightToLeft(), std::optional<bool>(true));
}

// An empty or AUTO setting follows the language, whether or not it has a catalog; LTR and RTL
// override it in any letter case. An unknown word such as "sideways" leaves the direction without
// a value.
TEST_F(LanguagesTest, TheDirectionFollowsTheBiDiCode) {
  WriteCatalog("zentrio.ar.po", "Marhaba");
  struct TCase {
    const char* Code;
    const char* BiDi;
    std::optional<bool> RightToLeft;
  };
  const TCase cases[] = {
      {"ar", "", true},         {"ar", "auto", true},   {"ar_EG", "AUTO", true}, {"ar", "LTR", false},
      {"DEFAULT", "RTL", true}, {"DEFAULT", "", false}, {"de", "rtl", true},     {"ar", "sideways", std::nullopt},
      {"xx", "AUTO", false},
  };
  for (const TCase& c : cases) {
    Languages.Apply(Dir(), c.Code, c.BiDi);
    EXPECT_EQ(Languages.RightToLeft(), c.RightToLeft) << c.Code << " " << c.BiDi;
  }
  // The cases above may have loaded the Arabic catalog, so it is cleared before checking that RTL
  // alone translates nothing.
  ClearTranslation();
  Languages.Apply(Dir(), "DEFAULT", "RTL");
  EXPECT_EQ(sgreeting.Str(), "Hello");
}

// The entry has a msgid and no msgstr, which the reader rejects. The exception reaches the caller,
// yet the direction is set and the platform's catalog still takes effect, so only the program's
// own texts stay English.
TEST_F(LanguagesTest, ABrokenCatalogFailsAfterTheDirectionIsSet) {
  Write("zentrio.ar.po", "msgid \"Hello\"\n");
  Write("LCLStrConsts/lclstrconsts.ar.po", CatalogText("", "Platform"));
  EXPECT_THROW(Languages.Apply(Dir(), "ar", ""), EPOFileError);
  EXPECT_EQ(Languages.RightToLeft(), std::optional<bool>(true));
  EXPECT_EQ(sgreeting.Str(), "Hello");
  EXPECT_EQ(sbutton.Str(), "Platform!");
}

TEST_F(LanguagesTest, ScanReadsTheHeadersAndSortsTheMenu) {
  // The native name has spaces around it, to be trimmed to "Deutsch". The next catalog writes its
  // header names in lower case, which must be read just the same.
  WriteCatalog("zentrio.de.po", "Hallo",
               "\"Language: de\\n\"\n\"X-Language-Name: German\\n\"\n\"X-Language-Name-Native:  Deutsch \\n\"\n"
               "\"X-Country: DE\\n\"\n\"X-Country-Name: Germany\\n\"\n\"X-Translators: Anna, Ben\\n\"\n");
  WriteCatalog("zentrio.de_AT.po", "Servus",
               "\"x-language-name: German\\n\"\n\"x-country: AT\\n\"\n\"x-country-name: Austria\\n\"\n");
  WriteCatalog("zentrio.ar.po", "Marhaba", "\"X-Language-Name: Arabic\\n\"\n");
  WriteCatalog("zentrio.xy.po", "Xy", "\"Language: xy\\n\"\n");  // no name
  WriteCatalog("zentrio.po", "No code");
  Write("zentrio.nl.po", "# no header at all\nmsgid \"a\"\nmsgstr \"b\"\n");
  Write("zentrio.fr.po", "msgid \"a\"\n");  // unreadable
  ForceDirectories(Folder / "Flags");
  Write("Flags/de.png", "picture");
  Languages.Apply(Dir(), "de_AT", "");
  Languages.Scan(Dir(), Folder / "Flags");

  // Four of the seven files count: de, de_AT, ar and xy. The one without a code, the one without a
  // header and the unreadable one are passed over without an error.
  ASSERT_EQ(Languages.Languages().size(), 4u);
  TLanguageInfo de;
  // The code is found in any letter case; the entry keeps the spelling of the file name.
  ASSERT_TRUE(Languages.FindLanguage("DE", de));
  EXPECT_EQ(de.FileName, Folder / "zentrio.de.po");
  EXPECT_EQ(de.Language, "de");
  EXPECT_EQ(de.LanguageNameNative, "Deutsch");
  EXPECT_EQ(de.Translators, "Anna, Ben");
  EXPECT_EQ(de.CountryName, "Germany");
  EXPECT_EQ(de.FlagFileName, Folder / "Flags" + Folder.Path().back() + "de.png");
  // The words for automatic and English are settings, not languages of the list, and the skipped
  // "nl" is not in it either.
  TLanguageInfo none;
  EXPECT_FALSE(Languages.FindLanguage("AUTOMATIC", none));
  EXPECT_FALSE(Languages.FindLanguage("default", none));
  EXPECT_FALSE(Languages.FindLanguage("nl", none));

  std::string selected;
  Languages.OnLanguageSelected = [&](const std::string& code) { selected = code; };
  std::vector<TLanguageMenuItem> items = Languages.MenuItems();
  std::vector<std::string> captions;
  for (const TLanguageMenuItem& item : items) captions.push_back(item.Caption);
  // Two fixed items and a separator come before the languages. One without a name shows its code
  // in brackets and sorts first. The native name is added only where the header gives one.
  EXPECT_EQ(captions, (std::vector<std::string>{"Original (English)", "Autodetect", "-", "[xy]", "Arabic", "German",
                                                "German - Deutsch"}));
  // Austria sorts before Germany; the item of this run has the check mark and no flag.
  EXPECT_TRUE(items[5].Checked);
  EXPECT_EQ(items[5].FlagFileName, "");
  EXPECT_EQ(items[6].FlagFileName, de.FlagFileName);
  EXPECT_EQ(items[4].FlagFileName, "");  // no country
  // The separator has no language behind it, which the tag -1 marks.
  EXPECT_EQ(items[2].Tag, -1);
  Languages.MenuItemClicked(items[6].Tag);
  EXPECT_EQ(selected, "de");
  Languages.MenuItemClicked(items[0].Tag);
  EXPECT_EQ(selected, "DEFAULT");
  // A tag that belongs to no item does not reach the callback, so the last selection stays.
  Languages.MenuItemClicked(99);
  EXPECT_EQ(selected, "DEFAULT");
}

// Without catalogs there is nothing to detect, so English is the only item. It stays unchecked,
// because the empty setting means automatic and not English.
TEST_F(LanguagesTest, MenuWithoutCatalogs) {
  Languages.Apply(Dir(), "", "");
  Languages.Scan(Dir(), Folder / "Flags");
  std::vector<TLanguageMenuItem> items = Languages.MenuItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Caption, "Original (English)");
  EXPECT_FALSE(items[0].Checked);

  bool howTo = false;
  // With this callback set, the menu ends with a separator and the item for translators. One
  // catalog then makes six items: two fixed, a separator, the language, a separator and this one.
  Languages.OnHowToTranslate = [&] { howTo = true; };
  WriteCatalog("zentrio.de.po", "Hallo");
  Languages.Scan(Dir(), Folder / "Flags");
  items = Languages.MenuItems();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_TRUE(items[1].Checked);  // "Autodetect" for an empty setting
  EXPECT_EQ(items[3].Caption, "[de]");
  EXPECT_EQ(items[4].Caption, "-");
  EXPECT_TRUE(items[5].HowToTranslate);
  Languages.HowToTranslateClicked();
  EXPECT_TRUE(howTo);
}

// The menu's own items are fixed English texts: a translation that replaces every text it is
// asked for leaves them as they are, so the way back to English reads the same in any language.
TEST_F(LanguagesTest, TheMenusOwnItemsStayAsGivenUnderATranslation) {
  // Puts brackets around whatever it is asked for, so a translated caption would read
  // "[Autodetect]".
  SetResourceStringTranslator([](std::string_view, std::string_view text) { return "[" + std::string(text) + "]"; });
  Languages.OnHowToTranslate = [] {};
  WriteCatalog("zentrio.de.po", "Hallo");
  Languages.Scan(Dir(), Folder / "Flags");
  std::vector<TLanguageMenuItem> items = Languages.MenuItems();
  // Removed before the ASSERT, which leaves the test at once when it fails.
  SetResourceStringTranslator(nullptr);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].Caption, "Original (English)");
  EXPECT_EQ(items[1].Caption, "Autodetect");
  EXPECT_EQ(items[5].Caption, "How to translate?");
}

}  // namespace
