// The program's icon in the notification area: picture, hint, balloons and mouse events. It is
// added again when the task bar restarts. The shell is reached through a small seam so tests can
// see what would be sent.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "lib/WinApi.win32.h"
#include <shellapi.h>

class TPopupMenu;
class TWindowMessenger;

class ITrayShell {
public:
  virtual ~ITrayShell() = default;
  // Shell_NotifyIconW.
  virtual bool NotifyIcon(DWORD message, NOTIFYICONDATAW& data) = 0;
};
ITrayShell& SystemTrayShell();

enum class TMouseButton { Left, Right, Middle };
enum class TBalloonKind { None, Information, Warning, Error };

class TTrayIcon {
public:
  explicit TTrayIcon(ITrayShell& shell = SystemTrayShell());
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  bool Visible() const { return FVisible; }
  // False when the shell refused the icon (it is tried again when the task bar restarts).
  bool SetVisible(bool visible);
  // Takes ownership of the icon.
  void SetIcon(HICON icon);
  // The hint is cut to what the shell can show (127 UTF-16 units), never inside a character.
  void SetHint(const std::string& hint);
  const std::string& Hint() const { return FHint; }
  void ShowBalloon(const std::string& title, const std::string& text, TBalloonKind kind = TBalloonKind::Information);

  // Shows the menu at a screen point, with the program in front so it closes as menus do.
  void PopupMenuAt(TPopupMenu& menu, int x, int y);

  std::function<void()> OnDblClick;
  // The pointer moves over the icon, before the shell shows the hint.
  std::function<void()> OnMouseMove;
  // Screen coordinates of the mouse when the button went up.
  std::function<void(TMouseButton button, int x, int y)> OnMouseUp;

  // The window that receives the icon's notifications.
  HWND Handle() const;

private:
  bool HandleMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam);
  bool Send(DWORD message, UINT flags);
  NOTIFYICONDATAW Data(UINT flags) const;

  ITrayShell& FShell;
  std::unique_ptr<TWindowMessenger> FWindow;
  UINT FTaskbarCreated = 0;
  bool FVisible = false;
  bool FAdded = false;
  HICON FIcon = nullptr;
  std::string FHint;
};
