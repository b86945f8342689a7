/*
 * Looks a named text up through one process-wide translator and falls back to the built-in text
 * when the translator is unset or answers with an empty string.
 */
#include "lib/ResourceStrings.h"

namespace {
TResourceStringTranslator translator;
}

std::string TResourceString::Str() const {
  if (translator) {
    std::string translated = translator(FName, FText);
    if (!translated.empty()) return translated;
  }
  return FText;
}

void SetResourceStringTranslator(TResourceStringTranslator value) { translator = std::move(value); }
