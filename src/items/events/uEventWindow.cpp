/*
 * Tells the presence base class whether a window with the configured title is in the awaited
 * state, and words that wait for the user. The base calls ConditionHolds at every timer tick and
 * copies the answer to the flag. The window test is one replaceable lookup shared by the file's
 * events, with WindowExistsByTitle standing in while it is empty.
 */
#include "items/events/uEventWindow.h"

#include <utility>

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uWindowTools.h"

namespace {

constexpr TResourceString name_event_window{"uplannerevents.name_event_window", "Window"};
constexpr TResourceString seventwindowopenscheckeverynumseconds{"uplannerevents.seventwindowopenscheckeverynumseconds",
                                                                "Opens \"%s\", check every %s seconds"};
constexpr TResourceString seventwindowclosescheckeverynumseconds{
    "uplannerevents.seventwindowclosescheckeverynumseconds", "Closes \"%s\", check every %s seconds"};

// Returned by reference, so that SetWindowLookup can replace the stored function in place.
TPresenceLookup& Lookup() {
  static TPresenceLookup lookup;
  return lookup;
}

}  // namespace

std::string TZeEventWindow::GetDescription() const {
  const TResourceString& format =
      FConfig.Opens ? seventwindowopenscheckeverynumseconds : seventwindowclosescheckeverynumseconds;
  return Format(format.Str(), {FConfig.Title, IntToStr(FConfig.Interval)});
}

const TSettingsKeys<TWindowConfig>& TZeEventWindow::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("Title", &TConfig::Title)
                               .Add("Interval", &TConfig::Interval)
                               .Add("Opens", &TConfig::Opens);
  return keys;
}

void TZeEventWindow::InitNames() {
  FID = "Window";
  FName = name_event_window;
}

bool TZeEventWindow::ConditionHolds() const {
  // Title is passed on untouched, so masks are left to the lookup. With Opens false, finding no
  // window gives false == false and the event is met.
  bool found = Lookup() ? Lookup()(FConfig.Title) : WindowExistsByTitle(FConfig.Title);
  return found == FConfig.Opens;
}

TPresenceLookup SetWindowLookup(TPresenceLookup lookup) { return std::exchange(Lookup(), std::move(lookup)); }
