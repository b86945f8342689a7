// Named user-visible texts that a translation can replace.
//
// Each unit declares its texts as constexpr constants named after their use, with the identifier
// "group.name" (the group is the unit's name in lower case; sactionstatusstarted in
// core/uPlannerActions.cpp is "uplanneractions.sactionstatusstarted"), and reads them with Str()
// (or the conversion to std::string) where they are shown. A text that several units show is
// declared once, in a header they share.
#pragma once
#include <functional>
#include <string>
#include <string_view>

class TResourceString {
public:
  constexpr TResourceString(const char* name, const char* text) : FName(name), FText(text) {}
  const char* Name() const { return FName; }
  const char* DesignedText() const { return FText; }
  // The translation when one is installed and knows the text, else the designed text.
  std::string Str() const;
  operator std::string() const { return Str(); }

private:
  const char* FName;
  const char* FText;
};

// A text that names a number, declared with its identifier, the singular and the plural of the
// designed language (see skillednumprocesses in web/uWebInterface.h); a translation picks among
// its language's own forms by the catalog's plural rule.
class TPluralResourceString {
public:
  constexpr TPluralResourceString(const char* name, const char* singular, const char* plural)
      : FName(name), FSingular(singular), FPlural(plural) {}
  const char* Name() const { return FName; }
  // The form for count: the translation's when one is installed and knows the text, else the
  // designed singular for 1 and the plural for any other count.
  std::string Str(unsigned long count) const;

private:
  const char* FName;
  const char* FSingular;
  const char* FPlural;
};

// Returns the translation of a text, or the empty text when it has none. Installed once at
// start-up before any window exists and never changed afterwards, so any thread may read texts.
using TResourceStringTranslator = std::function<std::string(std::string_view name, std::string_view text)>;
void SetResourceStringTranslator(TResourceStringTranslator translator);
// The same for a text with plural forms: the form for the count, empty without a translation.
using TPluralResourceStringTranslator = std::function<std::string(std::string_view name, std::string_view singular,
                                                                  std::string_view plural, unsigned long count)>;
void SetPluralResourceStringTranslator(TPluralResourceStringTranslator translator);
