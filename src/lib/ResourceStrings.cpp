#include "lib/ResourceStrings.h"

namespace {
TResourceStringTranslator translator;
TPluralResourceStringTranslator pluralTranslator;
}  // namespace

std::string TResourceString::Str() const {
  if (translator) {
    std::string translated = translator(FName, FText);
    if (!translated.empty()) return translated;
  }
  return FText;
}

void SetResourceStringTranslator(TResourceStringTranslator value) { translator = std::move(value); }

std::string TPluralResourceString::Str(unsigned long count) const {
  if (pluralTranslator) {
    std::string translated = pluralTranslator(FName, FSingular, FPlural, count);
    if (!translated.empty()) return translated;
  }
  return count == 1 ? FSingular : FPlural;
}

void SetPluralResourceStringTranslator(TPluralResourceStringTranslator value) { pluralTranslator = std::move(value); }
