#include "app/uTranslationKit.h"

#include "lib/Shell32.win32.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

#include <shellapi.h>

#include "services/uEnvironmentVariableExpander.h"

TLanguageSources ProcessLanguageSources() {
  TLanguageSources sources;
  int count = 0;
  if (LPWSTR* args = Shell32::CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) sources.Parameters.push_back(Narrow(args[i]));
    LocalFree(args);
  }
  sources.LangVariable = ReadEnvironmentVariable("LANG");
  // The locale's name is "language-COUNTRY" ("de-DE"); catalogs are named "language_COUNTRY".
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0) {
    std::string locale = Narrow(name);
    for (char& c : locale)
      if (c == '-') c = '_';
    sources.LocaleName = locale;
    sources.LocaleLanguage = locale.substr(0, locale.find('_'));
  }
  return sources;
}
