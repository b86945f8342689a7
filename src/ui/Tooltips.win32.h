// The tooltip windows of the layer: the hints of a top-level window and the cut-cell tips of a
// list share how a tooltip is made and how a control is named to it.
#pragma once
#include "lib/WinApi.win32.h"
#include <commctrl.h>

// A topmost tooltip owned by the window (it goes with it), shown even while its window is
// inactive, with its texts shown as they are.
HWND CreateTooltip(HWND owner);
// The tool that covers the whole control, the tooltip watching its mouse messages itself.
TOOLINFOW ControlTool(HWND control);
