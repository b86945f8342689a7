// The catalogs that ship in data/Languages, read as the program reads them: gettext's tools wrote
// them (wrapped strings), and the translation finds every text of the template by its identifier.
// Native only: the source tree is reached through this file's own path.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <string>

#include "app/uLanguages.h"
#include "lib/Files.h"
#include "lib/POFile.h"

namespace {

std::string SourceFolder() {
  std::string file = __FILE__;
  return file.substr(0, file.rfind("/tests/"));
}

std::string LanguagesFolder() { return SourceFolder() + "/data/Languages/"; }

TEST(ShippedCatalogs, TheTranslationReadsAndTranslatesTheTemplatesTexts) {
  std::string folder = LanguagesFolder();
  TPOFile german = TPOFile::Load(folder + "zentrio.de.po");
  size_t contexts = 0, translated = 0;
  std::string text = ReadFileToString(folder + "zentrio.pot");
  EXPECT_NO_THROW(TPOFile::FromText(text));  // its entries are all untranslated
  // Every context of the template, with its text, has its German entry.
  for (size_t pos = text.find("\nmsgctxt \""); pos != std::string::npos; pos = text.find("\nmsgctxt \"", pos + 1)) {
    size_t start = pos + 10, end = text.find("\"\n", start);
    std::string context = text.substr(start, end - start);
    bool found = !german.Translate(context, "").empty();
    EXPECT_TRUE(found) << context;
    translated += found;
    ++contexts;
  }
  EXPECT_GT(contexts, 200u);
  EXPECT_EQ(translated, contexts);
  EXPECT_EQ(german.Translate("TFORM_MESSAGE.BB_CANCEL.CAPTION", "&Cancel actions"), "Aktionen &abbrechen");
  // A wrapped one, whole.
  const TPOEntry* wrapped = german.Find("eventharddiskusageform.sconfirmenableperformancecounters",
                                        "Performance counters that are required for this event to work are currently "
                                        "disabled!\r\n\r\nEnable performance counters?\r\n\r\n* You may need "
                                        "administrative permissions for this operation!\r\n* A reboot may be required "
                                        "for changes to take effect!");
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(german.PluralForms().Count(), 2u);
}

TEST(ShippedCatalogs, TheLanguageMenuListsTheTranslation) {
  TLanguages languages;
  languages.Scan(LanguagesFolder(), LanguagesFolder() + "Flags");
  TLanguageInfo german;
  ASSERT_TRUE(languages.FindLanguage("de", german));
  EXPECT_EQ(TLanguages::GetDisplayName(german), "German - Deutsch");
  EXPECT_EQ(german.Country, "DE");
  EXPECT_EQ(languages.Languages().size(), 1u);  // the template has no language code
}

}  // namespace
#endif
