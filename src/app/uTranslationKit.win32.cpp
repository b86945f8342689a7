/*
 * Gathers what can hint at the user's language on Windows: the program's parameters, the LANG
 * variable and the user's default locale.
 */
#include "app/uTranslationKit.h"

#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

#include "services/uEnvironmentVariableExpander.h"
#include "services/uProcessUtils.h"

TLanguageSources ProcessLanguageSources() {
  TLanguageSources sources;
  sources.Parameters = ProgramParameters();
  sources.LangVariable = ReadEnvironmentVariable("LANG");
  // The locale's name is "language-COUNTRY" ("de-DE"); catalogs are named "language_COUNTRY".
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0) {
    std::string locale = Narrow(name);
    for (char& c : locale)
      if (c == '-') c = '_';
    sources.LocaleName = locale;
    // Without a '_' find gives npos and the whole name is kept: "de_DE" yields "de", "eo" stays
    // "eo".
    sources.LocaleLanguage = locale.substr(0, locale.find('_'));
  }
  return sources;
}
