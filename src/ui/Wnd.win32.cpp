#include "ui/Wnd.win32.h"

#include <algorithm>
#include <commctrl.h>
#include <map>
#include <utility>

#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "services/uMessageLoop.h"
#include "services/uMiscUtils.h"
#include "ui/Application.win32.h"
#include "ui/FormTexts.h"
#include "ui/Menus.win32.h"

namespace {

const wchar_t kContainerClass[] = L"ZentrioContainer";
// The window property under which Bind stores the object and FromHandle finds it.
const wchar_t kObjectProperty[] = L"ZentrioWnd";

void RegisterContainerClass(WNDPROC proc) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW wc = {sizeof wc};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // Windows expects a system colour here as its index plus one.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kContainerClass;
  if (!RegisterClassExW(&wc)) throw Exception("Failed to register the window class");
  // Set only after success, so a failed registration is tried again by the next window.
  registered = true;
}

}  // namespace

// The brushes are shared, so callers must not delete them. A brush that could not be created stays
// null in the map and is tried again.
HBRUSH SolidBrush(COLORREF color) {
  static std::map<COLORREF, HBRUSH> brushes;
  HBRUSH& brush = brushes[color];
  if (!brush) brush = CreateSolidBrush(color);
  return brush;
}

TWnd::TWnd() = default;

namespace {

// Counts the nested holds; while it is above zero Relayout only queues.
int layoutHolds = 0;
// The windows whose layout waits for the holds to end.
std::vector<TWnd*> heldLayouts;

// The number of containers above a window: 0 for a form, 2 for a button on a frame in that form.
int Depth(const TWnd* window) {
  int depth = 0;
  for (const TWnd* above = window->Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

void LayOutHeldWindows() {
  std::vector<TWnd*> held = std::exchange(heldLayouts, {});
  std::stable_sort(held.begin(), held.end(), [](const TWnd* a, const TWnd* b) { return Depth(a) < Depth(b); });
  // A window freed meanwhile left the list; one laid out again by its container's pass is done
  // once more here, which is cheap since nothing moves then. The held layouts make one pass, in
  // which each item is measured once however many of them ask.
  TMeasureScope measures;
  for (TWnd* window : held) window->Relayout();
}

}  // namespace

TLayoutHold::TLayoutHold() { ++layoutHolds; }

TLayoutHold::~TLayoutHold() {
  if (--layoutHolds == 0) LayOutHeldWindows();
}

TLayoutHoldRelease::TLayoutHoldRelease() : FHolds(std::exchange(layoutHolds, 0)) {
  if (FHolds > 0) LayOutHeldWindows();
}

TLayoutHoldRelease::~TLayoutHoldRelease() { layoutHolds += FHolds; }

TWnd::~TWnd() {
  if (FRelayoutHeld) heldLayouts.erase(std::remove(heldLayouts.begin(), heldLayouts.end(), this), heldLayouts.end());
  // The children are not freed here, but they must not keep a pointer to this object.
  for (TWnd* child : FChildren) child->FParent = nullptr;
  Detach();
  if (FHandle) {
    HWND window = FHandle;
    // Unbound before the window is destroyed, so that the messages of its destruction no longer
    // reach an object whose derived part is already gone.
    Unbind();
    DestroyWindow(window);
  }
}

// Changes only the tree of objects; the native parent stays as it is until Reparent sets it.
void TWnd::Detach() {
  if (!FParent) return;
  auto& siblings = FParent->FChildren;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  FParent = nullptr;
}

TWnd* TWnd::FromHandle(HWND window) { return window ? static_cast<TWnd*>(GetPropW(window, kObjectProperty)) : nullptr; }

// The search starts at the window itself, so a form is its own root. The result is nullptr when
// nothing above is marked.
TWnd* TWnd::NameRoot() {
  TWnd* window = this;
  while (window && !window->FIsNameRoot) window = window->FParent;
  return window;
}

// A root asks for its own text with an empty component name; a button Ok on the form Main asks
// under Main and Ok. A window with no root or no name keeps the designed text.
std::string TWnd::DesignedText(std::string_view property, std::string_view designed) {
  TWnd* root = NameRoot();
  if (!root) return std::string(designed);
  if (root == this) return FormText(FName, "", property, designed);
  if (FName.empty()) return std::string(designed);
  return FormText(root->FName, FName, property, designed);
}

void TWnd::CreateHandle(const TCreateParams& params) {
  if (FHandle) throw Exception("The window " + params.Name + " exists already");
  RegisterContainerClass(ContainerProc);
  FName = params.Name;
  // The parent is linked before the text is made, since DesignedText finds the root by walking up
  // from here.
  if (params.Parent) {
    FParent = params.Parent;
    FParent->FChildren.push_back(this);
  }
  DWORD style = params.Style;
  HWND parentHandle = params.Owner;
  // A child window must have a native parent, so one without a parent object waits in the parking
  // window. Owner counts for other windows only.
  if (style & WS_CHILD) parentHandle = FParent ? FParent->FHandle : Application().ParkingWindow();
  FVisible = (style & WS_VISIBLE) != 0;
  bool own = params.ClassName == nullptr;
  std::wstring text = Widen(params.TextProperty ? DesignedText(params.TextProperty, params.Text) : params.Text);
  // A container gets this object as its creation parameter and is bound from WM_NCCREATE on. A
  // ready-made control is bound after the call, so its creation messages do not reach WndProc.
  HWND window = CreateWindowExW(params.ExStyle, own ? kContainerClass : params.ClassName, text.c_str(), style,
                                params.Bounds.Left, params.Bounds.Top, params.Bounds.Width, params.Bounds.Height,
                                parentHandle, nullptr, GetModuleHandleW(nullptr), own ? this : nullptr);
  if (!window) {
    // Takes the object out of the parent's list again, which it had joined above.
    Detach();
    throw Exception("Failed to create the window " + params.Name);
  }
  if (!own) {
    Bind(window);
    SetWindowSubclass(window, SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this));
    FSubclassed = true;
  }
  // Only a window without a parent has a DPI of its own; the others read it from the top of their
  // tree.
  if (!FParent) FDpi = WindowDpi(window);
  FAppliedDpi = Dpi();
  ApplyFont();
  ApplyEnabled();
}

void TWnd::Bind(HWND window) {
  FHandle = window;
  SetPropW(window, kObjectProperty, this);
}

// Clearing FHandle turns later calls such as SetText or DefaultProc into no-ops. The subclass id
// has to match the one given in CreateHandle.
void TWnd::Unbind() {
  if (!FHandle) return;
  if (FSubclassed) RemoveWindowSubclass(FHandle, SubclassProc, 1);
  RemovePropW(FHandle, kObjectProperty);
  FSubclassed = false;
  FHandle = nullptr;
}

LRESULT CALLBACK TWnd::ContainerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<TWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->Bind(window);
  }
  TWnd* self = FromHandle(window);
  // Some messages come before WM_NCCREATE, or after Unbind, when there is no object to ask.
  if (!self) return DefWindowProcW(window, msg, wParam, lParam);
  return self->Dispatch(msg, wParam, lParam);
}

LRESULT CALLBACK TWnd::SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  return reinterpret_cast<TWnd*>(data)->Dispatch(msg, wParam, lParam);
}

LRESULT TWnd::Dispatch(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCDESTROY) {
    // WM_NCDESTROY is the last message. Unbind clears both members, so they are saved to pass the
    // message on to the right default procedure.
    HWND window = FHandle;
    bool subclassed = FSubclassed;
    Unbind();
    return subclassed ? DefSubclassProc(window, msg, wParam, lParam) : DefWindowProcW(window, msg, wParam, lParam);
  }
  // An exception must not travel through the system code that called the window procedure; it is
  // handed over here and the message answered with 0.
  try {
    return WndProc(msg, wParam, lParam);
  } catch (...) {
    HandleEscapedException();
    return 0;
  }
}

LRESULT TWnd::DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The window may have gone while a handler was running.
  if (!FHandle) return 0;
  return FSubclassed ? DefSubclassProc(FHandle, msg, wParam, lParam) : DefWindowProcW(FHandle, msg, wParam, lParam);
}

// Starts as handled: a child that takes the notification returns straight away, while each break
// reaches the end, where it becomes false.
LRESULT TWnd::Reflect(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = true;
  switch (msg) {
    case WM_COMMAND:
      // A control puts its handle in lParam. Without one, a high word of 0 means a menu item.
      if (lParam) {
        TWnd* child = FromHandle(reinterpret_cast<HWND>(lParam));
        if (child && child->Command(HIWORD(wParam), LOWORD(wParam))) return 0;
      } else if (HIWORD(wParam) == 0 && HandleMenuCommand(LOWORD(wParam))) {
        return 0;
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      LRESULT result = 0;
      TWnd* child = FromHandle(header->hwndFrom);
      if (child && child->Notify(*header, result)) return result;
      break;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      // For menus hwndItem holds a menu handle, not a window.
      TWnd* child = item->CtlType == ODT_MENU ? nullptr : FromHandle(item->hwndItem);
      if (child && child->DrawItem(*item)) return TRUE;
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (TWnd* child = FromHandle(reinterpret_cast<HWND>(lParam)))
        if (HBRUSH brush = child->ControlColor(reinterpret_cast<HDC>(wParam))) return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_INITMENUPOPUP:
      // Not marked as handled, so the default processing still follows.
      HandleMenuPopup(reinterpret_cast<HMENU>(wParam));
      break;
  }
  handled = false;
  return 0;
}

LRESULT TWnd::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  bool handled;
  LRESULT result = Reflect(msg, wParam, lParam, handled);
  if (handled) return result;
  switch (msg) {
    case WM_SIZE:
      // Ready-made controls do not lay anything out when they are resized.
      if (!FSubclassed) Relayout();
      break;
    case WM_ERASEBKGND:
      if (!FSubclassed && FBackColor != clDefault) {
        RECT client;
        GetClientRect(FHandle, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, SolidBrush(FBackColor));
        // Tells Windows that the background is done, so the class brush does not paint over it.
        return TRUE;
      }
      break;
    case WM_CONTEXTMENU:
      if (FPopupMenu) {
        // Coordinates are signed: on a monitor left of the main one a low word of 65336 means
        // -200.
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (at.x == -1 && at.y == -1) {  // from the keyboard: at the window's corner
          at = {0, 0};
          ClientToScreen(FHandle, &at);
        }
        FPopupMenu->Popup(at.x, at.y);
        return 0;
      }
      break;
    case WM_SETCURSOR:
      // The busy cursor comes before the window's own one. Borders are left out so they keep their
      // sizing cursors.
      if (LOWORD(lParam) == HTCLIENT && (BusyCount() > 0 || FCursor)) {
        ::SetCursor(LoadCursorW(nullptr, BusyCount() > 0 ? IDC_WAIT : FCursor));
        return TRUE;
      }
      break;
  }
  return DefaultProc(msg, wParam, lParam);
}

// Without a background of its own, a control that shares takes that of the nearest container that
// has one. A null result leaves the colours to Windows.
HBRUSH TWnd::ControlColor(HDC dc) {
  COLORREF back = FBackColor;
  for (TWnd* above = FParent; back == clDefault && SharesBackColor() && above; above = above->FParent)
    back = above->FBackColor;
  if (back == clDefault && FTextColor == clDefault) return nullptr;
  if (FTextColor != clDefault) ::SetTextColor(dc, FTextColor);
  // With only a text colour set, a brush must still be returned, so the usual button face is used.
  if (back == clDefault) back = GetSysColor(COLOR_BTNFACE);
  SetBkColor(dc, back);
  return SolidBrush(back);
}

std::string TWnd::Text() const {
  if (!FHandle) return "";
  int length = GetWindowTextLengthW(FHandle);
  // One more than the length leaves room for the terminator; the resize then cuts to what was
  // really copied.
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(FHandle, text.data(), length + 1));
  return Narrow(text);
}

void TWnd::SetText(const std::string& text) {
  if (FHandle) SetWindowTextW(FHandle, Widen(text).c_str());
}

void TWnd::SetEnabled(bool enabled) {
  FEnabled = enabled;
  ApplyEnabled();
}

// Disabling a frame leaves its children's own flags alone, so enabling it again brings back just
// those that were enabled before.
bool TWnd::EffectivelyEnabled() const { return FEnabled && (!FParent || FParent->EffectivelyEnabled()); }

void TWnd::ApplyEnabled() {
  if (!FHandle) return;
  // A top-level window is disabled only by modal dialogs; its own flag is what counts for it.
  if (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) EnableWindow(FHandle, EffectivelyEnabled());
  EnabledChanged();
  // Goes down the whole tree, because the native state of each child depends on what is above it.
  for (TWnd* child : FChildren) child->ApplyEnabled();
}

void TWnd::SetVisible(bool visible) {
  FVisible = visible;
  if (FHandle) ShowWindow(FHandle, visible ? SW_SHOWNA : SW_HIDE);
  // A hidden window is not laid out, so the parent shares out the space anew.
  if (FParent) FParent->Relayout();
}

TRect TWnd::Bounds() const {
  RECT rect{};
  if (!FHandle) return {};
  GetWindowRect(FHandle, &rect);
  // Only child windows are converted from screen coordinates; the rectangle is mapped as two
  // points.
  if (HWND parent = GetAncestor(FHandle, GA_PARENT); parent && (GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void TWnd::SetBounds(const TRect& bounds) {
  if (!FHandle) return;
  // Every layout pass places every child: moving a window to where it is already costs a round
  // of messages (and under Wine a trip to the display) for nothing.
  TRect now = Bounds();
  if (now.Left == bounds.Left && now.Top == bounds.Top && now.Width == bounds.Width && now.Height == bounds.Height)
    return;
  SetWindowPos(FHandle, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize TWnd::ClientSize() const {
  RECT client{};
  if (FHandle) GetClientRect(FHandle, &client);
  // A client area starts at 0, 0, so right and bottom are its width and height.
  return {client.right, client.bottom};
}

void TWnd::SetFocus() {
  if (FHandle) ::SetFocus(FHandle);
}

bool TWnd::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWnd::Invalidate() {
  if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
}

int TWnd::Dpi() const {
  const TWnd* root = this;
  while (root->FParent) root = root->FParent;
  // A top window has no DPI yet while it is being created; the system's stands in until then.
  return root->FDpi ? root->FDpi : SystemDpi();
}

void TWnd::SetFontStyle(const TFontStyle& style) {
  FFontStyle = style;
  ApplyFont();
  // Another font can change the ideal size.
  if (FParent) FParent->Relayout();
}

HFONT TWnd::Font() const { return MessageFont(Dpi(), FFontStyle); }

void TWnd::ApplyFont() {
  if (FHandle) SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

void TWnd::SetTextColor(COLORREF color) {
  FTextColor = color;
  Invalidate();
}

void TWnd::SetBackColor(COLORREF color) {
  FBackColor = color;
  Invalidate();
}

void TWnd::SetAlignClient(bool fill) {
  FAlignClient = fill;
  if (FParent) FParent->Relayout();
}

// Only the pointer is kept, so the layout must live as long as it is set here.
void TWnd::SetLayout(ILayoutItem* layout) {
  FLayout = layout;
  Relayout();
}

TRect TWnd::ContentRect() {
  TSize client = ClientSize();
  return {0, 0, client.Width, client.Height};
}

void TWnd::Relayout() {
  if (!FHandle) return;
  if (layoutHolds > 0) {
    // The flag puts a window in the queue once, however often it asks, and tells the destructor to
    // take it out.
    if (!std::exchange(FRelayoutHeld, true)) heldLayouts.push_back(this);
    return;
  }
  FRelayoutHeld = false;
  TMeasureScope measures;
  TRect content = ContentRect();
  if (FLayout) FLayout->Place(content, Dpi());
  // Runs after the layout, so a filling child gets the whole content area even if the layout
  // placed it elsewhere.
  for (TWnd* child : FChildren)
    if (child->FAlignClient && child->FVisible) child->SetBounds(content);
}

// With no layout, the present size counts as the ideal one.
TSize TWnd::IdealSize(int dpi) {
  if (FLayout) return FLayout->IdealSize(dpi);
  TRect bounds = Bounds();
  return {bounds.Width, bounds.Height};
}

void TWnd::UpdateDpi() {
  int dpi = Dpi();
  if (dpi != FAppliedDpi) {
    int old = FAppliedDpi;
    // Stored before the call so that it runs once per change: going from 96 to 144 passes 96 to
    // DpiChanged. The children are visited even if nothing changed here, as they compare for
    // themselves.
    FAppliedDpi = dpi;
    DpiChanged(old);
  }
  for (TWnd* child : FChildren) child->UpdateDpi();
}

void TWnd::DpiChanged(int) { ApplyFont(); }

void TWnd::Reparent(TWnd* parent) {
  Detach();
  if (parent) {
    FParent = parent;
    parent->FChildren.push_back(this);
  } else {
    // Now the top of its own tree, the window keeps the DPI it was last shown at; at 144 it stays
    // at 144 until it gets a new parent.
    FDpi = FAppliedDpi;
  }
  if (FHandle) SetParent(FHandle, parent ? parent->FHandle : Application().ParkingWindow());
  // The new containers may have another DPI or be disabled, so both are passed down before the
  // parent measures and places the window.
  UpdateDpi();
  ApplyEnabled();
  if (parent) parent->Relayout();
}

TSize TWnd::TextSize(const std::string& text, int maxWidth, UINT extraFormat) const {
  HDC dc = GetDC(FHandle);
  HGDIOBJ old = SelectObject(dc, Font());
  // An empty text is measured as a space, so it still has the height of a line.
  std::wstring wide = Widen(text.empty() ? " " : text);
  RECT rect{0, 0, maxWidth > 0 ? maxWidth : 0, 0};
  // DT_CALCRECT only works out the rectangle and draws nothing.
  UINT format = DT_CALCRECT | DT_NOCLIP | extraFormat | (maxWidth > 0 ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format);
  // The old font goes back before the device context is released.
  SelectObject(dc, old);
  ReleaseDC(FHandle, dc);
  return {rect.right - rect.left, rect.bottom - rect.top};
}
