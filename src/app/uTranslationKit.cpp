#include "app/uTranslationKit.h"

#include <map>
#include <memory>

#include "lib/POFile.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "ui/FormTexts.h"

namespace {

using TCatalog = std::shared_ptr<const TPOFile>;

TCatalog mainCatalog;
std::map<std::string, TCatalog> unitCatalogs;  // by the lower-case group name

// The catalog installed for the text's group (the unit), or none.
TCatalog FindUnitCatalog(std::string_view name) {
  auto it = unitCatalogs.find(LowerCase(name.substr(0, name.find('.'))));
  return it == unitCatalogs.end() ? nullptr : it->second;
}

std::string TranslateResourceString(std::string_view name, std::string_view text) {
  if (TCatalog unit = FindUnitCatalog(name)) {
    std::string translated = unit->Translate(name, text);
    if (!translated.empty()) return translated;
  }
  return mainCatalog ? mainCatalog->Translate(name, text) : std::string();
}

// The unit's own catalog first, then the main one; empty when neither knows the text.
std::string TranslatePluralResourceString(std::string_view name, std::string_view singular, std::string_view plural,
                                          unsigned long count) {
  // A catalog without the text answers with the designed form.
  std::string_view designed = count == 1 ? singular : plural;
  for (const TCatalog& catalog : {FindUnitCatalog(name), mainCatalog}) {
    if (!catalog) continue;
    std::string translated = catalog->TranslatePlural(name, singular, plural, count);
    if (translated != designed) return translated;
  }
  return {};
}

// The hooks stay installed while any catalog is; they read the catalogs that are in place.
void InstallHooks() {
  SetResourceStringTranslator(TranslateResourceString);
  SetPluralResourceStringTranslator(TranslatePluralResourceString);
  SetFormTextTranslator([](std::string_view path, std::string_view designed) {
    return mainCatalog ? mainCatalog->Translate(path, designed) : std::string();
  });
}

}  // namespace

bool DetectSystemLanguage(const TLanguageSources& sources, std::string& languageCode, std::string& fallbackCode) {
  languageCode.clear();
  fallbackCode.clear();
  const std::vector<std::string>& params = sources.Parameters;
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].size() >= 7 && SameText(std::string_view(params[i]).substr(0, 7), "--LANG=")) {
      languageCode = params[i].substr(7);
    } else if (SameText(params[i], "--LANG") && i + 1 < params.size()) {
      // Takes the next parameter as the code and steps over it, so it is not examined as a switch
      // itself.
      languageCode = params[++i];
    }
  }
  if (languageCode.empty()) languageCode = sources.LangVariable;
  if (languageCode.empty()) {
    languageCode = sources.LocaleName;
    // Only the locale brings a fallback; a code from the command line or LANG leaves it empty.
    fallbackCode = sources.LocaleLanguage;
  }
  return !languageCode.empty() || !fallbackCode.empty();
}

bool DetectSystemLanguage(std::string& languageCode, std::string& fallbackCode) {
  return DetectSystemLanguage(ProcessLanguageSources(), languageCode, fallbackCode);
}

void SetTranslation(const std::string& catalogFile) {
  // Loaded into a local first, so a failing load raises its error before the installed catalog is
  // touched.
  auto catalog = std::make_shared<const TPOFile>(TPOFile::Load(catalogFile));
  mainCatalog = std::move(catalog);
  InstallHooks();
}

bool TranslateLCLStrings(const std::string& unitName, const std::string& catalogFile) {
  try {
    unitCatalogs[LowerCase(unitName)] = std::make_shared<const TPOFile>(TPOFile::Load(catalogFile));
  } catch (const Exception&) { return false; }
  InstallHooks();
  return true;
}

void ClearTranslation() {
  SetResourceStringTranslator(nullptr);
  SetPluralResourceStringTranslator(nullptr);
  SetFormTextTranslator(nullptr);
  mainCatalog.reset();
  unitCatalogs.clear();
}
