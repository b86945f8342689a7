#include "items/events/uEventWinampStops.h"

// This side has no windows of other programs, so the player is never running.
TWinampStatus QueryWinampStatus(uint32_t) { return {}; }
