/*
 * Checks that resource strings give their built-in text until a translator function is set, and
 * again once it is removed.
 */
#include "lib/ResourceStrings.h"

#include <gtest/gtest.h>

namespace {

constexpr TResourceString sgreeting{"utest.sgreeting", "Hello"};
constexpr TResourceString sother{"utest.sother", "Other"};

TEST(ResourceStrings, TranslationReplacesKnownTextsOnly) {
  EXPECT_EQ(sgreeting.Str(), "Hello");
  // An empty result means no translation, so the text of "utest.sother" stays as built in.
  SetResourceStringTranslator([](std::string_view name, std::string_view) {
    return name == "utest.sgreeting" ? std::string("Hallo") : std::string();
  });
  EXPECT_EQ(sgreeting.Str(), "Hallo");
  EXPECT_EQ(std::string(sother), "Other");
  // The translator is shared by all resource strings and would stay in force for later tests.
  SetResourceStringTranslator(nullptr);
  EXPECT_EQ(sgreeting.Str(), "Hello");
}

constexpr TPluralResourceString sfiles{"utest.sfiles", "%s file", "%s files"};

TEST(ResourceStrings, APluralTextPicksItsFormByTheCount) {
  EXPECT_EQ(sfiles.Str(1), "%s file");
  EXPECT_EQ(sfiles.Str(0), "%s files");
  EXPECT_EQ(sfiles.Str(2), "%s files");
  // Counting modulo 10 turns 21 into "1 form", which shows that the translator receives the count
  // itself and not a choice already made between singular and plural.
  SetPluralResourceStringTranslator([](std::string_view name, std::string_view, std::string_view, unsigned long count) {
    return name == "utest.sfiles" ? std::to_string(count % 10) + " form" : std::string();
  });
  EXPECT_EQ(sfiles.Str(21), "1 form");
  SetPluralResourceStringTranslator(nullptr);
  EXPECT_EQ(sfiles.Str(21), "%s files");
}

}  // namespace
