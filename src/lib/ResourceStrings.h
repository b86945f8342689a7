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

// Returns the translation of a text, or the empty text when it has none. Installed once at
// start-up before any window exists and never changed afterwards, so any thread may read texts.
using TResourceStringTranslator = std::function<std::string(std::string_view name, std::string_view text)>;
void SetResourceStringTranslator(TResourceStringTranslator translator);
