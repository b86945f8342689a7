/*
 * Tells masks from exact titles and picks a mask's match from a list, where the earliest entry
 * wins.
 */
#include "services/uWindowTools.h"

#include "lib/Masks.h"

bool IsWindowTitleMask(std::string_view title) { return title.find_first_of("*?") != std::string_view::npos; }

TWindowHandle FirstMatchingWindow(const TWindowList& list, std::string_view mask) {
  for (const TWindowEntry& entry : list)
    if (MatchesMask(entry.Title, mask)) return entry.Handle;
  return 0;
}
