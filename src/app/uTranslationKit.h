// The glue between the language manager and the catalogs: detecting the user's language, and
// translating the program's resource strings and the designed texts of its forms from a PO
// catalog. Resource strings are found by their name ("mainform.sname"), form texts by their path
// ("TFORM_MAIN.MI_FILE.CAPTION"), each as a catalog entry's context or "#:" reference, or else by
// the designed English text itself.
#pragma once
#include <string>
#include <vector>

// Where the user's language is looked for, in this order.
struct TLanguageSources {
  std::vector<std::string> Parameters;  // the command line without the program's name
  std::string LangVariable;             // the environment variable "LANG"
  std::string LocaleName;               // the user's locale, language and country ("de_DE")
  std::string LocaleLanguage;           // its language alone ("de")
};
// The sources of this process.
TLanguageSources ProcessLanguageSources();

// "--LANG=code" or "--LANG code" (the last one given wins), else the "LANG" variable, else the
// user's locale with its language as the fallback. True when a code or a fallback was found.
bool DetectSystemLanguage(const TLanguageSources& sources, std::string& languageCode, std::string& fallbackCode);
bool DetectSystemLanguage(std::string& languageCode, std::string& fallbackCode);

// Installs the catalog as the translation of every resource string and of every form text read
// from now on, replacing the one installed before. Raises EPOFileError or EFileError when the
// catalog cannot be read; the translation before stays then.
void SetTranslation(const std::string& catalogFile);
// Translates the resource strings of one group ("lclstrconsts") from a catalog of their own,
// ahead of the main catalog. False when the catalog cannot be read.
bool TranslateLCLStrings(const std::string& unitName, const std::string& catalogFile);
// Back to the designed texts.
void ClearTranslation();
