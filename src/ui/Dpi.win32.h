// Per-monitor DPI and the system's fonts and metrics for a DPI. The functions newer than
// Windows 7 are loaded by name; without them everything falls back to the system DPI.
#pragma once
#include <string>

#include "lib/WinApi.win32.h"

struct TFontStyle {
  std::string Face;   // empty: the system's message font
  int SizeDelta = 0;  // points added to the message font's size
  bool Bold = false;
  bool operator==(const TFontStyle&) const = default;
};

int SystemDpi();
// The DPI of the monitor a window is on (its parent's for a child), or the system DPI.
int WindowDpi(HWND window);
int SystemMetricForDpi(int index, int dpi);
// The window rectangle around a client rectangle of the given style.
RECT WindowRectForClient(const RECT& client, DWORD style, DWORD exStyle, bool hasMenu, int dpi);
// The message font of the non-client metrics at the DPI, with the style applied. The fonts are
// kept for the life of the program, one per DPI and style.
HFONT MessageFont(int dpi, const TFontStyle& style = {});
