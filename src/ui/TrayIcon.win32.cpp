#include "ui/TrayIcon.win32.h"

#include "lib/Shell32.win32.h"
#include "lib/Utf8.h"
#include "services/uWindowMessenger.h"
#include "ui/Menus.win32.h"
#include "ui/Wnd.win32.h"

namespace {

constexpr UINT kIconId = 1;

class TSystemTrayShell : public ITrayShell {
public:
  bool NotifyIcon(DWORD message, NOTIFYICONDATAW& data) override {
    return Shell32::Shell_NotifyIconW(message, &data) != 0;
  }
};

// Cuts to N - 1 UTF-16 units while the text is still UTF-8, so the terminator fits: a field of 128
// takes 127 units. The copy itself adds no terminator.
template <size_t N>
void CopyText(wchar_t (&field)[N], const std::string& text) {
  std::wstring wide = Widen(Utf8LeftUtf16(text, N - 1));
  wide.copy(field, N - 1);
  field[wide.size()] = L'\0';
}

}  // namespace

ITrayShell& SystemTrayShell() {
  static TSystemTrayShell shell;
  return shell;
}

TTrayIcon::TTrayIcon(ITrayShell& shell) : FShell(shell) {
  FTaskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
  FWindow =
      std::make_unique<TWindowMessenger>([this](TMessage& m) { return HandleMessage(m.Msg, m.WParam, m.LParam); });
}

// The icon leaves the shell while its window and picture still exist.
TTrayIcon::~TTrayIcon() {
  SetVisible(false);
  if (FIcon) DestroyIcon(FIcon);
}

HWND TTrayIcon::Handle() const { return reinterpret_cast<HWND>(FWindow->Handle()); }

// Fills in all the common fields; flags tell the shell which of them to read. The window and uID
// together identify the icon.
NOTIFYICONDATAW TTrayIcon::Data(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = Handle();
  data.uID = kIconId;
  data.uFlags = flags;
  data.uCallbackMessage = WM_UI_TRAYICON;
  data.hIcon = FIcon;
  CopyText(data.szTip, FHint);
  return data;
}

bool TTrayIcon::Send(DWORD message, UINT flags) {
  NOTIFYICONDATAW data = Data(flags);
  return FShell.NotifyIcon(message, data);
}

bool TTrayIcon::SetVisible(bool visible) {
  FVisible = visible;
  // A refused icon leaves FAdded false, so a later call tries again; a repeated call for an icon
  // already added sends nothing.
  if (visible && !FAdded) FAdded = Send(NIM_ADD, NIF_MESSAGE | NIF_ICON | NIF_TIP);
  if (!visible && FAdded) {
    Send(NIM_DELETE, 0);
    FAdded = false;
  }
  return FAdded == visible;
}

void TTrayIcon::SetIcon(HICON icon) {
  if (FIcon) DestroyIcon(FIcon);
  FIcon = icon;
  if (FAdded) Send(NIM_MODIFY, NIF_ICON);
}

void TTrayIcon::SetHint(const std::string& hint) {
  FHint = Utf8LeftUtf16(hint, ARRAYSIZE(NOTIFYICONDATAW{}.szTip) - 1);
  if (FAdded) Send(NIM_MODIFY, NIF_TIP);
}

// A balloon for an icon that is not added is dropped, not kept for later.
void TTrayIcon::ShowBalloon(const std::string& title, const std::string& text, TBalloonKind kind) {
  if (!FAdded) return;
  NOTIFYICONDATAW data = Data(NIF_INFO);
  CopyText(data.szInfoTitle, title);
  CopyText(data.szInfo, text);
  data.dwInfoFlags = kind == TBalloonKind::Information ? NIIF_INFO
                     : kind == TBalloonKind::Warning   ? NIIF_WARNING
                     : kind == TBalloonKind::Error     ? NIIF_ERROR
                                                       : NIIF_NONE;
  FShell.NotifyIcon(NIM_MODIFY, data);
}

void TTrayIcon::PopupMenuAt(TPopupMenu& menu, int x, int y) {
  // Without the foreground the menu would stay open after a click elsewhere.
  SetForegroundWindow(menu.OwnerHandle());
  menu.Popup(x, y);
}

// True only for the icon's own notifications.
bool TTrayIcon::HandleMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  if (msg == FTaskbarCreated) {
    // The shell lost its icons: the icon is added anew when it should show.
    FAdded = false;
    // FAdded had to be cleared first, as SetVisible does not add an icon it believes is there.
    if (FVisible) SetVisible(true);
    return false;
  }
  if (msg != WM_UI_TRAYICON) return false;
  POINT at{};
  // The notification carries the mouse message in lParam but no position, so the pointer is asked
  // for it.
  GetCursorPos(&at);
  switch (static_cast<UINT>(lParam)) {
    case WM_MOUSEMOVE:
      if (OnMouseMove) OnMouseMove();
      break;
    case WM_LBUTTONDBLCLK:
      if (OnDblClick) OnDblClick();
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (OnMouseUp) {
        TMouseButton button = lParam == WM_LBUTTONUP   ? TMouseButton::Left
                              : lParam == WM_RBUTTONUP ? TMouseButton::Right
                                                       : TMouseButton::Middle;
        OnMouseUp(button, at.x, at.y);
      }
      break;
  }
  return true;
}
