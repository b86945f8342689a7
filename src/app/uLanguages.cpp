#include "app/uLanguages.h"

#include <algorithm>
#include <exception>

#include "app/uTranslationKit.h"
#include "lib/Files.h"
#include "lib/POFile.h"
#include "lib/SysUtils.h"

TLanguages LanguageManager;

namespace {

constexpr char kDefault[] = "DEFAULT";
constexpr char kAutomatic[] = "AUTOMATIC";
constexpr char kPlatformUnit[] = "LCLStrConsts";
constexpr char kPlatformCatalogName[] = "lclstrconsts";
#ifdef _WIN32
constexpr char kPathDelim = '\\';
#else
constexpr char kPathDelim = '/';
#endif

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
  return folder + kPathDelim + name;
}

// A code from the settings, the command line or the environment becomes part of a file mask:
// only the characters of language tags, so that it can neither leave the folder nor match
// catalogs of other languages.
bool IsValidCode(const std::string& code) {
  if (code.empty() || code.find("..") != std::string::npos) return false;
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == '@';
  });
}

// The first file of the folder that matches the mask, in the order the file system lists them.
std::string FirstFile(const std::string& folder, const std::string& mask) {
  // A match that is not an existing file is passed over, and an empty result means that none was
  // found.
  for (const std::string& name : FindFileNames(folder, mask)) {
    std::string path = JoinPath(folder, name);
    if (FileExists(path)) return path;
  }
  return {};
}

// "pt_BR" gives "pt"; a code without an underscore gives an empty string, which IsValidCode later
// rejects, so no fallback is searched.
std::string BeforeUnderscore(const std::string& code) {
  size_t pos = code.find('_');
  return pos == std::string::npos ? std::string() : code.substr(0, pos);
}

struct THeaderField {
  const char* Prefix;
  std::string TLanguageInfo::*Field;
};
const THeaderField kHeaderFields[] = {
    {"Language:", &TLanguageInfo::Language},
    {"X-Language-Name:", &TLanguageInfo::LanguageName},
    {"X-Language-Name-Native:", &TLanguageInfo::LanguageNameNative},
    {"X-Country:", &TLanguageInfo::Country},
    {"X-Country-Name:", &TLanguageInfo::CountryName},
    {"X-Translators:", &TLanguageInfo::Translators},
};

bool ReadLanguageInfo(const std::string& path, TLanguageInfo& info) {
  info = TLanguageInfo();
  info.FileName = path;
  size_t slash = path.find_last_of("/\\");
  info.Code = LanguageCodeOfFileName(slash == std::string::npos ? path : path.substr(slash + 1));
  if (info.Code.empty()) return false;
  std::string header;
  try {
    TPOFile catalog = TPOFile::Load(path);
    if (!catalog.HasHeader()) return false;
    header = catalog.Header();
  } catch (const Exception&) { return false; }
  for (size_t pos = 0; pos < header.size();) {
    size_t end = header.find('\n', pos);
    if (end == std::string::npos) end = header.size();
    std::string_view line = std::string_view(header).substr(pos, end - pos);
    for (const THeaderField& field : kHeaderFields) {
      std::string_view prefix = field.Prefix;
      if (line.size() >= prefix.size() && SameText(line.substr(0, prefix.size()), prefix)) {
        info.*field.Field = Trim(line.substr(prefix.size()));
        break;
      }
    }
    pos = end + 1;
  }
  return true;
}

}  // namespace

std::string LanguageCodeOfFileName(const std::string& fileName) {
  std::string name = fileName;
  // The length is tested first because the subtraction would wrap around for shorter names.
  if (name.size() < 3 || !SameText(std::string_view(name).substr(name.size() - 3), ".po")) return {};
  name.resize(name.size() - 3);
  size_t dot = name.rfind('.');
  // "app.pt_BR.po" gives "pt_BR". "app.po" has no second dot and ".de.po" has nothing before its
  // dot, so both give an empty code.
  if (dot == std::string::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

bool IsRightToLeftLanguage(const std::string& code) {
  static const char* const kRightToLeft[] = {"ar", "arc", "ckb", "dv",  "fa", "he", "iw",
                                             "ks", "ps",  "sd",  "syr", "ug", "ur", "yi"};
  std::string language = LowerCase(code.substr(0, code.find_first_of("_-.@")));
  return std::any_of(std::begin(kRightToLeft), std::end(kRightToLeft),
                     [&](const char* rtl) { return language == rtl; });
}

void TLanguages::ApplyTranslation(const std::string& folder, const std::string& code, const std::string& fallback) {
  bool withCode = IsValidCode(code), withFallback = IsValidCode(fallback);
  std::string catalog = withCode ? FirstFile(folder, "*." + code + ".po") : std::string();
  if (catalog.empty() && withFallback) catalog = FirstFile(folder, "*." + fallback + ".po");
  std::exception_ptr failure;
  if (!catalog.empty()) {
    try {
      SetTranslation(catalog);
    } catch (const Exception&) { failure = std::current_exception(); }
  }
  std::string platformFolder = JoinPath(folder, kPlatformUnit);
  std::string platform =
      withCode ? FirstFile(platformFolder, std::string(kPlatformCatalogName) + "." + code + ".po") : std::string();
  if (platform.empty() && withFallback)
    platform = FirstFile(platformFolder, std::string(kPlatformCatalogName) + "." + fallback + ".po");
  if (!platform.empty()) TranslateLCLStrings(kPlatformUnit, platform);
  if (failure) std::rethrow_exception(failure);
}

void TLanguages::Apply(const std::string& folder, const std::string& languageCode, const std::string& biDiCode) {
  FLanguageCode = languageCode.empty() ? kAutomatic : languageCode;
  FBiDiCode = biDiCode.empty() ? "AUTO" : biDiCode;
  bool derivedRightToLeft = false;
  std::exception_ptr failure;
  try {
    if (SameText(FLanguageCode, kDefault)) {
      // The built-in English texts.
    } else if (!SameText(FLanguageCode, kAutomatic)) {
      derivedRightToLeft = IsRightToLeftLanguage(FLanguageCode);
      ApplyTranslation(folder, FLanguageCode, BeforeUnderscore(FLanguageCode));
    } else {
      std::string code, fallback;
      if (DetectSystemLanguage(code, fallback)) {
        if (fallback.empty()) fallback = BeforeUnderscore(code);
        derivedRightToLeft = IsRightToLeftLanguage(code.empty() ? fallback : code);
        ApplyTranslation(folder, code, fallback);
      }
    }
  } catch (const Exception&) { failure = std::current_exception(); }
  if (SameText(FBiDiCode, "AUTO")) FRightToLeft = derivedRightToLeft;
  else if (SameText(FBiDiCode, "LTR")) FRightToLeft = false;
  else if (SameText(FBiDiCode, "RTL")) FRightToLeft = true;
  else FRightToLeft.reset();
  if (failure) std::rethrow_exception(failure);
}

void TLanguages::Scan(const std::string& folder, const std::string& flagsFolder) {
  FLanguages.clear();
  for (const std::string& name : FindFileNames(folder, "*.po")) {
    std::string path = JoinPath(folder, name);
    TLanguageInfo info;
    if (!FileExists(path) || !ReadLanguageInfo(path, info)) continue;
    // Only the path is built here; MenuItems checks that the flag file exists.
    if (!info.Country.empty()) info.FlagFileName = JoinPath(flagsFolder, LowerCase(info.Country) + ".png");
    FLanguages.push_back(std::move(info));
  }
  // Languages of the same name are ordered by country and then by code, which keeps regional
  // variants together in a steady order.
  std::stable_sort(FLanguages.begin(), FLanguages.end(), [](const TLanguageInfo& a, const TLanguageInfo& b) {
    if (int c = CompareText(a.LanguageName, b.LanguageName)) return c < 0;
    if (int c = CompareText(a.CountryName, b.CountryName)) return c < 0;
    return CompareText(a.Code, b.Code) < 0;
  });
}

bool TLanguages::FindLanguage(const std::string& code, TLanguageInfo& info) const {
  // These two are settings, not languages, so they are refused even if a catalog carries such a
  // code. On false the info is left as it was.
  if (SameText(code, kAutomatic) || SameText(code, kDefault)) return false;
  for (const TLanguageInfo& language : FLanguages)
    if (SameText(language.Code, code)) {
      info = language;
      return true;
    }
  return false;
}

std::string TLanguages::GetDisplayName(const TLanguageInfo& info) {
  // A catalog without a language name still gets a visible caption, such as "[de]".
  if (info.LanguageName.empty()) return "[" + info.Code + "]";
  if (info.LanguageNameNative.empty()) return info.LanguageName;
  return info.LanguageName + " - " + info.LanguageNameNative;
}

// Each call rebuilds FMenuCodes, so tags are valid only for the menu built last. "DEFAULT" gets
// tag 0, "AUTOMATIC" 1 and the first scanned language 2; separators add no code and so shift no
// tag.
std::vector<TLanguageMenuItem> TLanguages::MenuItems() {
  std::vector<TLanguageMenuItem> items;
  FMenuCodes.clear();
  auto addLanguage = [&](const std::string& caption, const std::string& code, const std::string& flag) {
    // The tag is taken before the code is added, so the size at this point is the index the code
    // will have.
    TLanguageMenuItem item{.Caption = caption, .Tag = static_cast<int>(FMenuCodes.size())};
    FMenuCodes.push_back(code);
    item.Checked = SameText(code, FLanguageCode);
    if (!item.Checked && !flag.empty() && FileExists(flag)) item.FlagFileName = flag;
    items.push_back(std::move(item));
  };
  // Fixed texts: the names of the languages are not translated.
  addLanguage("Original (English)", kDefault, "");
  // With no catalogs found there is nothing to detect, so only the built-in English is offered.
  if (!FLanguages.empty()) {
    addLanguage("Autodetect", kAutomatic, "");
    items.push_back({.Caption = "-"});
    for (const TLanguageInfo& language : FLanguages)
      addLanguage(GetDisplayName(language), language.Code, language.FlagFileName);
  }
  if (OnHowToTranslate) {
    items.push_back({.Caption = "-"});
    items.push_back({.Caption = "How to translate?", .HowToTranslate = true});
  }
  return items;
}

void TLanguages::MenuItemClicked(int tag) const {
  // A tag outside the recorded codes is ignored, as is a click while no handler is set.
  if (tag >= 0 && static_cast<size_t>(tag) < FMenuCodes.size() && OnLanguageSelected)
    OnLanguageSelected(FMenuCodes[tag]);
}

void TLanguages::HowToTranslateClicked() const {
  if (OnHowToTranslate) OnHowToTranslate();
}
