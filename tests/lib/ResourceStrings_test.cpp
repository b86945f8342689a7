/*
 * Checks that a resource string asks the installed translator at each use, so changes take effect
 * at once.
 */
#include "lib/ResourceStrings.h"

#include <gtest/gtest.h>

namespace {

constexpr TResourceString sgreeting{"utest.sgreeting", "Hello"};
constexpr TResourceString sother{"utest.sother", "Other"};

TEST(ResourceStrings, TranslationReplacesKnownTextsOnly) {
  EXPECT_EQ(sgreeting.Str(), "Hello");
  SetResourceStringTranslator([](std::string_view name, std::string_view) {
    return name == "utest.sgreeting" ? std::string("Hallo") : std::string();
  });
  EXPECT_EQ(sgreeting.Str(), "Hallo");
  // An empty answer from the translator keeps the original text.
  EXPECT_EQ(std::string(sother), "Other");
  // The translator is shared state, so it is removed again.
  SetResourceStringTranslator(nullptr);
  EXPECT_EQ(sgreeting.Str(), "Hello");
}

}  // namespace
