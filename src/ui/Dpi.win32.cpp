/*
 * Answers DPI questions and builds message fonts, preferring the per-DPI functions of user32.dll.
 * Each lookup result sits in a function-local static, so the name is resolved once, and a null
 * pointer leads to the older system-wide call. MessageFont starts from BaseMessageFont, applies
 * the style and keeps the handle in a map that later calls with the same DPI and style share.
 */
#include "ui/Dpi.win32.h"

#include <map>
#include <tuple>

#include "lib/Utf8.h"

namespace {

// Null when user32.dll does not export the name, so callers test the pointer before calling
// through it.
template <typename F>
F UserFunction(const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TGetSystemMetricsForDpi = int(WINAPI*)(int, UINT);
using TSystemParametersInfoForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

LOGFONTW BaseMessageFont(int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  static auto forDpi = UserFunction<TSystemParametersInfoForDpi>("SystemParametersInfoForDpi");
  if (forDpi && forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) return metrics.lfMessageFont;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    LOGFONTW fallback{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof fallback, &fallback);
    metrics.lfMessageFont = fallback;
  }
  // The older call measures at the system DPI: a height of -12 at 96 becomes -18 at 144.
  metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, dpi, SystemDpi());
  return metrics.lfMessageFont;
}

}  // namespace

int SystemDpi() {
  static int dpi = [] {
    HDC screen = GetDC(nullptr);
    int value = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
  }();
  return dpi;
}

int WindowDpi(HWND window) {
  static auto forWindow = UserFunction<TGetDpiForWindow>("GetDpiForWindow");
  UINT dpi = forWindow && window ? forWindow(window) : 0;
  return dpi ? static_cast<int>(dpi) : SystemDpi();
}

int SystemMetricForDpi(int index, int dpi) {
  static auto forDpi = UserFunction<TGetSystemMetricsForDpi>("GetSystemMetricsForDpi");
  if (forDpi) return forDpi(index, dpi);
  return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

RECT WindowRectForClient(const RECT& client, DWORD style, DWORD exStyle, bool hasMenu, int dpi) {
  RECT rect = client;
  static auto forDpi = UserFunction<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
  if (!forDpi || !forDpi(&rect, style, hasMenu, exStyle, dpi)) AdjustWindowRectEx(&rect, style, hasMenu, exStyle);
  return rect;
}

HFONT MessageFont(int dpi, const TFontStyle& style) {
  // Callers share these handles, so none of them may delete the font it gets.
  static std::map<std::tuple<int, std::string, int, bool>, HFONT> fonts;
  auto key = std::make_tuple(dpi, style.Face, style.SizeDelta, style.Bold);
  auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  LOGFONTW font = BaseMessageFont(dpi);
  if (style.SizeDelta) {
    // The delta is in points, so the height goes to points and back: -12 at 96 DPI is 9 points, a
    // delta of 2 makes 11, and that is -15 pixels.
    int points = MulDiv(-font.lfHeight, 72, dpi) + style.SizeDelta;
    font.lfHeight = -MulDiv(points, dpi, 72);
  }
  if (style.Bold) font.lfWeight = FW_BOLD;
  if (!style.Face.empty()) {
    std::wstring face = Widen(style.Face);
    // Copies at most 31 characters and a closing zero, so a longer face name is cut.
    lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
  }
  HFONT handle = CreateFontIndirectW(&font);
  if (!handle) handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts[key] = handle;
  return handle;
}
