// The languages of the program: the catalogs that ship in the languages folder beside the
// executable ("<name>.<code>.po", with the flag pictures "<country>.png" in its "Flags" folder
// and the catalogs of the widget layer's own texts, "lclstrconsts.<code>.po", in its
// "LCLStrConsts" folder), the language and text direction applied once at start before any
// window exists, and what the Language menu shows.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TLanguageInfo {
  std::string FileName;      // the catalog's path
  std::string Code;          // from the file name
  std::string FlagFileName;  // empty when the catalog names no country
  std::string Country;
  std::string CountryName;
  std::string Language;
  std::string LanguageName;
  std::string LanguageNameNative;
  std::string Translators;
};

// One item of the Language menu, in order. A separator has the caption "-" and no tag.
struct TLanguageMenuItem {
  std::string Caption;
  int Tag = -1;              // the index of the item's language code (MenuCode), -1 for others
  bool Checked = false;      // the language of this run
  std::string FlagFileName;  // an existing flag picture, never on the checked item
  bool HowToTranslate = false;
};

class TImageList;
class TMenuItem;

using TOnLanguageSelected = std::function<void(const std::string& LangCode)>;

// The language code in a catalog's file name: its second extension ("zentrio.pt_BR.po" gives
// "pt_BR"); empty when there is none.
std::string LanguageCodeOfFileName(const std::string& fileName);
// Whether the language of a code ("ar", "he_IL") is written right to left.
bool IsRightToLeftLanguage(const std::string& code);

class TLanguages {
public:
  // Once, before the first window: translates the program into the language ("DEFAULT": none,
  // "AUTOMATIC" or empty: the user's) and decides the direction ("AUTO" or empty: the language's,
  // "LTR", "RTL"). A catalog that cannot be read raises its error once the rest is done; the
  // program then runs untranslated.
  void Apply(const std::string& folder, const std::string& languageCode, const std::string& biDiCode);
  // Reads the language of every catalog in the folder; catalogs without a code in their name or
  // without a header are left out.
  void Scan(const std::string& folder, const std::string& flagsFolder);

  bool FindLanguage(const std::string& code, TLanguageInfo& info) const;
  static std::string GetDisplayName(const TLanguageInfo& info);

  // The Language menu's items; the how-to item only while OnHowToTranslate is set.
  std::vector<TLanguageMenuItem> MenuItems();
  // Windows only: appends MenuItems to the menu item (the main window's Language menu), each
  // click calling OnLanguageSelected or OnHowToTranslate. The flags are added to the image list;
  // without one, to a list of this unit's own. A flag file that cannot be read is left out.
  void FillMenu(TMenuItem& menuItem, TImageList* imageList);
  // The click on a menu item with that tag.
  void MenuItemClicked(int tag) const;
  void HowToTranslateClicked() const;

  const std::string& LanguageCode() const { return FLanguageCode; }
  const std::string& BiDiCode() const { return FBiDiCode; }
  // The program's text direction after Apply: right to left or not; none when the BiDi code is
  // unknown (the direction stays as it was).
  std::optional<bool> RightToLeft() const { return FRightToLeft; }
  const std::vector<TLanguageInfo>& Languages() const { return FLanguages; }

  TOnLanguageSelected OnLanguageSelected;
  std::function<void()> OnHowToTranslate;

private:
  void ApplyTranslation(const std::string& folder, const std::string& code, const std::string& fallback);

  std::string FLanguageCode;
  std::string FBiDiCode;
  std::optional<bool> FRightToLeft;
  std::vector<std::string> FMenuCodes;
  std::vector<TLanguageInfo> FLanguages;
};

extern TLanguages LanguageManager;
