/*
 * Builds the status line of the polling presence events from their running state and the tick of
 * their last check.
 */
#include "items/events/uPresenceEvent.h"

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"

namespace {

constexpr TResourceString seventnotyetchecked{"uplannerevents.seventnotyetchecked", "Not yet checked"};
constexpr TResourceString seventcheckednumsecondsago{"uplannerevents.seventcheckednumsecondsago",
                                                     "Checked %s seconds ago"};

}  // namespace

std::string PresenceStatusText(bool running, std::optional<uint64_t> lastCheckTick) {
  if (!running) return "";
  if (!lastCheckTick) return seventnotyetchecked.Str();
  // Integer division drops the fraction, so a check made 1999 ms ago reads as 1 second.
  uint64_t age = (MessageLoop().TickCount64() - *lastCheckTick) / 1000;
  return Format(seventcheckednumsecondsago.Str(), {IntToStr(static_cast<long long>(age))});
}
