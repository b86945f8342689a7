#include "ui/Forms.win32.h"

#include <algorithm>
#include <shellapi.h>

#include "lib/Shell32.win32.h"
#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "services/uWin32MessageLoop.win32.h"
#include "ui/Actions.win32.h"
#include "ui/Application.win32.h"
#include "ui/FormTexts.h"
#include "ui/Menus.win32.h"

namespace {

bool IsButtonDown(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_NCLBUTTONDOWN || message == WM_NCRBUTTONDOWN || message == WM_NCMBUTTONDOWN;
}

// Each range runs through press, release and double-click of the left, right and middle buttons;
// moves, the wheel and the extra buttons lie outside.
bool IsButtonInput(UINT message) {
  return (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ||
         (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK);
}

bool IsDoubleClick(UINT message) {
  return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK ||
         message == WM_NCLBUTTONDBLCLK || message == WM_NCRBUTTONDBLCLK || message == WM_NCMBUTTONDBLCLK;
}

// What the modal loops last took from the user, and what is still to drop after one ended.
struct TModalInput {
  int ModalDepth = 0;
  UINT LastKey = 0;           // the key of the last key-down taken in a modal loop
  bool LastWasClick = false;  // the last input taken in a modal loop was a mouse button
  DWORD LastClickTime = 0;
  UINT SwallowKey = 0;       // the key that ended a modal loop, while it is down
  bool PairedClick = false;  // a modal loop ended by a click: a double-click may pair with it
  DWORD PairedClickTime = 0;

  // A key and a click displace each other, so Ended sees only the latest input. Releases of a
  // button count too, which moves LastClickTime on to the release.
  void Note(const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      LastKey = static_cast<UINT>(msg.wParam);
      LastWasClick = false;
    } else if (IsButtonInput(msg.message)) {
      LastKey = 0;
      LastWasClick = true;
      LastClickTime = msg.time;
    }
  }

  // Turns the notes into what Filter has to drop or change, then clears them so that an enclosing
  // modal loop does not inherit them.
  void Ended() {
    // Only while the key is still down: a loop ended by a timer long after a key leaves nothing.
    SwallowKey = LastKey && GetKeyState(static_cast<int>(LastKey)) < 0 ? LastKey : 0;
    PairedClick = LastWasClick;
    PairedClickTime = LastClickTime;
    LastKey = 0;
    LastWasClick = false;
  }

  bool Filter(MSG& msg) {
    if (ModalDepth > 0) Note(msg);
    if (SwallowKey && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
      bool key = msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_SYSKEYDOWN ||
                 msg.message == WM_SYSKEYUP;
      // A fresh press (not a repeat) shows the key was let go meanwhile, its release taken by
      // another loop (a menu opened after the form): that press is the user's again.
      bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
      bool repeat = (msg.lParam & (1 << 30)) != 0;
      if (key && msg.wParam == SwallowKey && (!down || repeat)) {
        if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) SwallowKey = 0;
        return true;
      }
      // The closing key's character (Enter's carriage return, Esc, space) comes only from it.
      bool character = msg.message == WM_CHAR || msg.message == WM_SYSCHAR;
      if (character && static_cast<UINT>(VkKeyScanW(static_cast<WCHAR>(msg.wParam)) & 0xFF) == SwallowKey) return true;
      if (key && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)) SwallowKey = 0;  // another key
    }
    if (PairedClick && IsButtonInput(msg.message)) {
      if (IsDoubleClick(msg.message) && ModalDepth == 0 && msg.time - PairedClickTime <= GetDoubleClickTime()) {
        // Its first click was the one that closed the form: here it is a first click itself.
        msg.message -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
        PairedClick = false;
      } else if (IsButtonDown(msg.message)) {
        PairedClick = false;  // a fresh click here: a double-click after it is its own
      }
    }
    return false;
  }
};

TModalInput& ModalInput() {
  static TModalInput input;
  return input;
}

// Except is the form being run modally. Windows lists those that DisableWindow itself disabled,
// which are the ones to enable again.
struct TDisabledWindows {
  HWND Except;
  std::vector<HWND> Windows;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM data) {
  auto* disabled = reinterpret_cast<TDisabledWindows*>(data);
  // Windows that are disabled already stay off the list. A nested modal form thus enables only
  // what it disabled and leaves the outer form's windows blocked.
  if (window != disabled->Except && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    disabled->Windows.push_back(window);
  }
  return TRUE;
}

TShortCut ModifierState() {
  TShortCut modifiers = 0;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= scShift;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= scCtrl;
  if (GetKeyState(VK_MENU) < 0) modifiers |= scAlt;
  return modifiers;
}

// The key may go to the edit inside a combo box while only the combo box knows whether its list is
// open, so the search climbs the parents. The first combo box met decides.
bool ComboListShown(HWND window) {
  for (; window; window = GetParent(window)) {
    wchar_t name[32];
    if (GetClassNameW(window, name, 32) && lstrcmpiW(name, L"ComboBox") == 0)
      return SendMessageW(window, CB_GETDROPPEDSTATE, 0, 0) != 0;
  }
  return false;
}

bool Usable(TWnd* control) {
  return control && control->Handle() && control->EffectivelyEnabled() && IsWindowVisible(control->Handle());
}

// Without a window, the monitor under the cursor is taken, or the primary one if the cursor is on
// none.
RECT WorkAreaNear(HWND window) {
  MONITORINFO info{sizeof info};
  HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) : nullptr;
  if (!monitor) {
    POINT cursor{};
    GetCursorPos(&cursor);
    monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY);
  }
  GetMonitorInfoW(monitor, &info);
  return info.rcWork;
}

RECT WorkAreaOf(const RECT& rect) {
  MONITORINFO info{sizeof info};
  GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

}  // namespace

TRect FitIntoWorkArea(const TRect& bounds) {
  RECT area = WorkAreaOf({bounds.Left, bounds.Top, bounds.Right(), bounds.Bottom()});
  int width = std::min<int>(bounds.Width, area.right - area.left);
  int height = std::min<int>(bounds.Height, area.bottom - area.top);
  return {std::clamp<int>(bounds.Left, area.left, area.right - width),
          std::clamp<int>(bounds.Top, area.top, area.bottom - height), width, height};
}

bool FilterModalClosingInput(MSG& msg) { return ModalInput().Filter(msg); }

// Climbs to the outermost parent; the result is null when that is not a form, as for a frame
// without a host, or when the argument is null.
TForm* ParentForm(TWnd* window) {
  while (window && window->Parent()) window = window->Parent();
  return dynamic_cast<TForm*>(window);
}

TForm::~TForm() {
  // The application must not keep a pointer to a main form that is gone.
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
}

void TForm::Create(const TCreateArgs& args) {
  DWORD style = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
  DWORD exStyle = WS_EX_CONTROLPARENT;
  if (args.Border == TBorderStyle::Sizeable) {
    style |= WS_THICKFRAME;
    if (args.MinimizeBox) style |= WS_MINIMIZEBOX;
    if (args.MaximizeBox) style |= WS_MAXIMIZEBOX;
  } else {
    // MaximizeBox has no effect outside the sizeable border.
    exStyle |= WS_EX_DLGMODALFRAME;
    if (args.MinimizeBox) style |= WS_MINIMIZEBOX;
  }
  if (args.ShowInTaskBar) exStyle |= WS_EX_APPWINDOW;
  if (args.TopMost) exStyle |= WS_EX_TOPMOST;
  bool rightToLeft = args.RightToLeft || Application().RightToLeft();
  if (rightToLeft) exStyle |= WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
  SetNameRoot();
  FShowInTaskBar = args.ShowInTaskBar;
  FRightToLeft = rightToLeft;
  FPosition = args.Position;
  FClientWidth = args.ClientWidth;
  FClientHeight = args.ClientHeight;
  // The 100 by 100 size is a placeholder: PlaceFirstTime works out the real one, when the layout
  // can be asked for its needs.
  CreateHandle({.Name = args.Name,
                .Text = FormText(args.Name, "", "Caption", args.Caption),
                .Style = style,
                .ExStyle = exStyle,
                .Bounds = {CW_USEDEFAULT, CW_USEDEFAULT, 100, 100}});
  if (args.Border == TBorderStyle::Dialog) {
    // No icon in a dialog's caption; the system menu keeps Move and Close only.
    HMENU system = GetSystemMenu(Handle(), FALSE);
    DeleteMenu(system, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(system, SC_MAXIMIZE, MF_BYCOMMAND);
    DeleteMenu(system, SC_RESTORE, MF_BYCOMMAND);
    // A dialog with a task-bar button of its own shows the program's icon there.
    if (args.ShowInTaskBar)
      SendMessageW(Handle(), WM_SETICON, ICON_BIG,
                   reinterpret_cast<LPARAM>(Application().Icon(SystemMetricForDpi(SM_CXICON, Dpi()))));
  } else {
    SendMessageW(Handle(), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(Application().Icon(SystemMetricForDpi(SM_CXICON, Dpi()))));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(Application().Icon(SystemMetricForDpi(SM_CXSMICON, Dpi()))));
  }
}

// Converts a designed client size to the outer window size at the current DPI, with borders,
// caption and menu added. A side passed as zero gives a meaningless result, which WM_GETMINMAXINFO
// does not use.
TSize TForm::LimitSize(int designedWidth, int designedHeight) {
  RECT client{0, 0, Scale(designedWidth), Scale(designedHeight)};
  RECT window = WindowRectForClient(client, GetWindowLongW(Handle(), GWL_STYLE), GetWindowLongW(Handle(), GWL_EXSTYLE),
                                    GetMenu(Handle()) != nullptr, Dpi());
  return {window.right - window.left, window.bottom - window.top};
}

void TForm::PlaceFirstTime() {
  FPlaced = true;
  // One pass: the ideal size asks each item of the layout once (unmeasured, the boxes asked their
  // items again and again, which was a tenth of the program's launch).
  TMeasureScope measures;
  TSize client{Scale(FClientWidth), Scale(FClientHeight)};
  if (Layout()) {
    // Never narrower than the layout needs: a translation's longer texts widen the window (and
    // its minimum) instead of being cut off.
    TSize ideal = Layout()->IdealSize(Dpi());
    client.Width = std::max(client.Width, ideal.Width);
    if (FMinWidth) FMinWidth = std::max(FMinWidth, MulDiv(ideal.Width, kDesignDpi, Dpi()));
    if (FClientHeight == 0) client.Height = Layout()->HeightForWidth(client.Width, Dpi());
  }
  RECT rect{0, 0, client.Width, client.Height};
  rect = WindowRectForClient(rect, GetWindowLongW(Handle(), GWL_STYLE), GetWindowLongW(Handle(), GWL_EXSTYLE),
                             GetMenu(Handle()) != nullptr, Dpi());
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  TRect bounds = Bounds();
  if (FPosition != TFormPosition::Designed) {
    HWND owner = GetWindow(Handle(), GW_OWNER);
    RECT area = WorkAreaNear(FPosition == TFormPosition::OwnerCenter ? owner : nullptr);
    RECT around = area;
    if (FPosition == TFormPosition::OwnerCenter && owner && IsWindowVisible(owner)) GetWindowRect(owner, &around);
    bounds.Left = (around.left + around.right - width) / 2;
    bounds.Top = (around.top + around.bottom - height) / 2;
  }
  bounds = FitIntoWorkArea({bounds.Left, bounds.Top, width, height});
  SetWindowPos(Handle(), nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::GrowToLayout() {
  if (!FPlaced || !Layout()) return;
  TMeasureScope measures;
  int dpi = Dpi();
  TSize client = ClientSize();
  int width = std::max(client.Width, Layout()->IdealSize(dpi).Width);
  int height = std::max(client.Height, Layout()->HeightForWidth(width, dpi));
  if (width == client.Width && height == client.Height) return;
  if (FMinWidth) FMinWidth = std::max(FMinWidth, MulDiv(width, kDesignDpi, dpi));
  RECT rect = WindowRectForClient({0, 0, width, height}, GetWindowLongW(Handle(), GWL_STYLE),
                                  GetWindowLongW(Handle(), GWL_EXSTYLE), GetMenu(Handle()) != nullptr, dpi);
  TRect bounds = Bounds();
  bounds = FitIntoWorkArea({bounds.Left, bounds.Top, rect.right - rect.left, rect.bottom - rect.top});
  SetWindowPos(Handle(), nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::EnsurePlaced() {
  if (!FPlaced) PlaceFirstTime();
}

void TForm::Show() {
  if (!FShowInTaskBar && Application().MainForm() != this) {
    // Owned by the window that is active now (or the main form), so it stays above it.
    HWND owner = GetActiveWindow();
    // A form cannot own itself, so when it is the active window, or none is, the main form takes
    // the role.
    if (!owner || owner == Handle()) owner = Application().MainForm() ? Application().MainForm()->Handle() : nullptr;
    // For a top-level window this index sets the owner, not a parent. It has to happen before
    // EnsurePlaced, because PlaceFirstTime reads the owner to centre on it.
    if (owner != Handle()) SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  }
  {
    TLayoutHold hold;
    EnsurePlaced();
    Relayout();
  }
  // Read before the form is made visible; a second Show of a visible form then neither moves the
  // focus nor calls OnShow.
  bool wasVisible = IsWindowVisible(Handle());
  TWnd::SetVisible(true);
  // A form hidden while minimised or maximised comes back in the state asked for.
  bool normal = FWindowState == TWindowState::Normal && (IsIconic(Handle()) || IsZoomed(Handle()));
  ShowWindow(Handle(), FWindowState == TWindowState::Maximized ? SW_SHOWMAXIMIZED : normal ? SW_SHOWNORMAL : SW_SHOW);
  if (!wasVisible) {
    SetForegroundWindow(Handle());
    // The focus is set before OnShow runs, so a handler can still move it elsewhere.
    FocusFirstControl();
    if (OnShow) OnShow();
  }
}

void TForm::Hide() {
  bool wasVisible = IsWindowVisible(Handle());
  TWnd::SetVisible(false);
  if (wasVisible && OnHide) OnHide();
}

void TForm::LeaveScreen() {
  if (!IsWindowVisible(Handle())) return;
  RECT rect;
  GetWindowRect(Handle(), &rect);
  SetWindowLongW(Handle(), GWL_STYLE, GetWindowLongW(Handle(), GWL_STYLE) & ~WS_VISIBLE);
  // The windows beneath paint over it (moving it off the monitors would be a hide under Wine).
  RedrawWindow(GetDesktopWindow(), &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  if (OnHide) OnHide();
}

int TForm::ShowModal() {
  if (FModal) throw Exception("The form " + Name() + " is shown modally already");
  HWND previous = GetActiveWindow();
  FModalResult = mrNone;
  FModal = true;
  // Not while a window is being built: the dialog would wait for the build to end.
  TLayoutHoldRelease layouts;
  Show();
  TDisabledWindows disabled{Handle(), {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&disabled));
  TWin32MessageLoop& loop = Win32MessageLoop();
  ++ModalInput().ModalDepth;
  try {
    while (FModalResult == mrNone && Handle()) {
      if (!loop.HandleMessage()) FModalResult = mrCancel;
    }
  } catch (...) {
    --ModalInput().ModalDepth;
    for (HWND window : disabled.Windows) EnableWindow(window, TRUE);
    FModal = false;
    throw;
  }
  --ModalInput().ModalDepth;
  ModalInput().Ended();
  // Enabled again before this form hides, so the activation goes back to them.
  for (HWND window : disabled.Windows) EnableWindow(window, TRUE);
  if (FModalResult == mrNone) FModalResult = mrCancel;
  if (Handle()) Hide();
  if (previous && IsWindow(previous)) SetActiveWindow(previous);
  FModal = false;
  return FModalResult;
}

void TForm::SetModalResult(int result) {
  FModalResult = result;
  // Wakes the modal loop, which may be waiting for a message after an idle pass set the result.
  if (FModal && result != mrNone) PostMessageW(Handle(), WM_NULL, 0, 0);
}

void TForm::Close() {
  TCloseAction action = TCloseAction::Hide;
  if (OnClose) OnClose(action);
  if (action == TCloseAction::None) return;
  if (FModal) {
    if (FModalResult == mrNone) SetModalResult(mrCancel);
    return;
  }
  if (action == TCloseAction::Minimize) {
    SetWindowState(TWindowState::Minimized);
    return;
  }
  if (Application().MainForm() != this) {
    Hide();
    return;
  }
  LeaveScreen();
  Application().Terminate();
}

void TForm::SetTopMost(bool topMost) {
  SetWindowPos(Handle(), topMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TWindowState TForm::WindowState() const {
  if (IsIconic(Handle())) return TWindowState::Minimized;
  if (IsZoomed(Handle())) return TWindowState::Maximized;
  // A hidden form answers with the state stored for its next Show.
  return IsWindowVisible(Handle()) ? TWindowState::Normal : FWindowState;
}

void TForm::SetWindowState(TWindowState state) {
  // A visible form takes the state from WM_SIZE, which tells OnWindowStateChange.
  if (!IsWindowVisible(Handle())) {
    FWindowState = state;
    return;
  }
  if (state == TWindowState::Normal && IsIconic(Handle())) {
    // Restoring brings back the maximised state the form had before it was minimised, if it
    // had one; a second restore makes it normal. Only the state it ends in is reported.
    TWindowState before = FWindowState;
    // ShowWindow delivers WM_SIZE before it returns, so the flag silences exactly the changes
    // these two calls cause.
    FReportState = false;
    ShowWindow(Handle(), SW_RESTORE);
    if (IsZoomed(Handle())) ShowWindow(Handle(), SW_RESTORE);
    FReportState = true;
    // From minimised over maximised to normal, FWindowState changes twice but the handler hears of
    // it once.
    if (FWindowState != before && OnWindowStateChange) OnWindowStateChange();
    return;
  }
  ShowWindow(Handle(), state == TWindowState::Minimized   ? SW_MINIMIZE
                       : state == TWindowState::Maximized ? SW_MAXIMIZE
                                                          : SW_RESTORE);
}

// Sizes are client sizes in design units, and zero leaves that side unlimited. They are read at
// the next WM_GETMINMAXINFO, so a window already smaller is not resized here.
void TForm::SetMinClientSize(int width, int height) {
  FMinWidth = width;
  FMinHeight = height;
}

void TForm::SetMaxClientSize(int width, int height) {
  FMaxWidth = width;
  FMaxHeight = height;
}

void TForm::SetDefaultButton(TWnd* button) {
  if (FDefaultButton && FDefaultButton->Handle())
    SendMessageW(FDefaultButton->Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  FDefaultButton = button;
  if (button && button->Handle()) SendMessageW(button->Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void TForm::SetCancelButton(TWnd* button) { FCancelButton = button; }

void TForm::SetActiveControl(TWnd* control) {
  // Remembered even while the form is hidden: FocusFirstControl turns to it when the form is
  // shown.
  FActiveControl = control;
  if (control && IsWindowVisible(Handle()) && Usable(control)) control->SetFocus();
}

void TForm::SetMenu(TMainMenu* menu) {
  FMenu = menu;
  ::SetMenu(Handle(), menu ? menu->Handle() : nullptr);
}

void TForm::SetAcceptFiles(bool accept) { Shell32::DragAcceptFiles(Handle(), accept); }

void TForm::FocusFirstControl() {
  if (Usable(FActiveControl)) {
    FActiveControl->SetFocus();
    return;
  }
  // Without a usable active control, the first tab stop gets the focus.
  if (HWND first = GetNextDlgTabItem(Handle(), nullptr, FALSE)) ::SetFocus(first);
}

LRESULT TForm::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) FLastFocus = focus;
      } else if (!HIWORD(wParam)) {
        if (FLastFocus && IsWindow(FLastFocus) && IsChild(Handle(), FLastFocus) && IsWindowEnabled(FLastFocus))
          ::SetFocus(FLastFocus);
        else FocusFirstControl();
        return 0;
      }
      break;
    case WM_NEXTDLGCTL: {
      HWND target = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(Handle(), GetFocus(), wParam != 0);
      if (target) {
        ::SetFocus(target);
        if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(target, EM_SETSEL, 0, -1);
      }
      return 0;
    }
    case DM_GETDEFID:
      return 0;
    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      if (FMinWidth || FMinHeight) {
        TSize min = LimitSize(FMinWidth, FMinHeight);
        // Never more than the work area holds: the window's edges stay within reach.
        RECT window;
        GetWindowRect(Handle(), &window);
        RECT area = WorkAreaOf(window);
        if (FMinWidth) info->ptMinTrackSize.x = std::min<int>(min.Width, area.right - area.left);
        if (FMinHeight) info->ptMinTrackSize.y = std::min<int>(min.Height, area.bottom - area.top);
      }
      if (FMaxWidth || FMaxHeight) {
        TSize max = LimitSize(FMaxWidth, FMaxHeight);
        if (FMaxWidth) info->ptMaxTrackSize.x = max.Width;
        if (FMaxHeight) info->ptMaxTrackSize.y = max.Height;
      }
      return 0;
    }
    case WM_SIZE: {
      TWnd::WndProc(msg, wParam, lParam);
      TWindowState state = wParam == SIZE_MINIMIZED   ? TWindowState::Minimized
                           : wParam == SIZE_MAXIMIZED ? TWindowState::Maximized
                                                      : TWindowState::Normal;
      if (state != FWindowState) {
        FWindowState = state;
        if (OnWindowStateChange && FReportState) OnWindowStateChange();
      }
      if (OnResize && state != TWindowState::Minimized) OnResize();
      // Controls that moved or grew keep what they painted before (a list's header and rows, a
      // status bar's size grip) in places they no longer cover: everything is drawn afresh.
      if (state != TWindowState::Minimized)
        RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
      return 0;
    }
    case WM_DPICHANGED: {
      TLayoutHold hold;
      FDpi = LOWORD(wParam);
      UpdateDpi();
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(Handle(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Relayout();
      // Moved controls may keep bits painted at the old DPI: everything is drawn afresh.
      RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
      return 0;
    }
    case WM_DROPFILES: {
      auto drop = reinterpret_cast<HDROP>(wParam);
      std::vector<std::string> files;
      UINT count = Shell32::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
      for (UINT i = 0; i < count; ++i) {
        std::wstring name(Shell32::DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        name.resize(Shell32::DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size())));
        files.push_back(Narrow(name));
      }
      Shell32::DragFinish(drop);
      if (OnDropFiles) OnDropFiles(files);
      return 0;
    }
  }
  return TWnd::WndProc(msg, wParam, lParam);
}

// The most specific place wins: pop-up menus from the focused control outwards, then the main
// menu, then the action lists in order. The first to accept the key ends the search.
bool TForm::ExecuteShortCut(TShortCut shortCut, HWND focus) {
  for (TWnd* window = TWnd::FromHandle(focus); window; window = window->Parent())
    if (window->PopupMenu() && window->PopupMenu()->ExecuteShortCut(shortCut)) return true;
  if (FMenu && FMenu->ExecuteShortCut(shortCut)) return true;
  for (TActionList* list : FActionLists)
    if (list->ExecuteShortCut(shortCut)) return true;
  return false;
}

// Handles Enter and Esc by clicking a button and returns true if it did; false leaves the key to
// the rest of PreTranslateKey.
bool TForm::DialogKey(MSG& msg, UINT key) {
  LRESULT code = SendMessageW(msg.hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
  // A control that claims the key, such as a multi-line edit taking Enter, keeps it, and an open
  // combo list needs both keys to close.
  if ((code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) || ComboListShown(msg.hwnd)) return false;
  if (key == VK_RETURN) {
    // A focused push button takes Enter itself, ahead of the form's default button.
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
      SendMessageW(msg.hwnd, BM_CLICK, 0, 0);
      return true;
    }
    if (!Usable(FDefaultButton)) return false;
    SendMessageW(FDefaultButton->Handle(), BM_CLICK, 0, 0);
    return true;
  }
  // Only Esc gets this far, as the caller passes no other key but Enter.
  if (!Usable(FCancelButton)) return false;
  SendMessageW(FCancelButton->Handle(), BM_CLICK, 0, 0);
  return true;
}

bool TForm::PreTranslateKey(MSG& msg) {
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
    UINT key = static_cast<UINT>(msg.wParam);
    // A modifier pressed alone is no shortcut yet; it shows up in the modifiers of the next key.
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return false;
    TShortCut modifiers = ModifierState();
    TShortCut shortCut = ShortCut(key, modifiers);
    if (OnKeyDown && OnKeyDown(shortCut)) return true;
    if (ExecuteShortCut(shortCut, msg.hwnd)) return true;
    // Only the bare keys press buttons; Ctrl+Enter, for example, goes on to IsDialogMessageW.
    if ((key == VK_RETURN || key == VK_ESCAPE) && modifiers == 0 && DialogKey(msg, key)) return true;
    if (key == VK_TAB && !(modifiers & (scCtrl | scAlt))) {
      if (HWND next = GetNextDlgTabItem(Handle(), GetFocus(), (modifiers & scShift) != 0)) {
        // Sent to the form so that its WM_NEXTDLGCTL case moves the focus and selects an edit's
        // text.
        SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
        return true;
      }
    }
  }
  return IsDialogMessageW(Handle(), &msg) != 0;
}

void TFrame::Create(const TCreateArgs& args) {
  SetNameRoot();
  // There is no host yet to take a DPI from, so the designed size is scaled to the system DPI.
  CreateHandle({.Name = args.Name,
                .Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                .ExStyle = WS_EX_CONTROLPARENT,
                .Bounds = {0, 0, ScaleToDpi(args.Width, SystemDpi()), ScaleToDpi(args.Height, SystemDpi())}});
  TWnd::SetVisible(false);
}

void TFrame::SetHost(TWnd* host) {
  if (host == Parent()) return;
  // Hidden while it changes parents, so it does not appear in the new host before it is aligned
  // there. A null host detaches the frame and leaves it hidden.
  TWnd::SetVisible(false);
  Reparent(host);
  if (!host) return;
  SetAlignClient(true);
  TWnd::SetVisible(true);
  Relayout();
}
