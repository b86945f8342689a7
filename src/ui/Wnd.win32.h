// The base of every window of the layer: one object owns one HWND and sees its messages in a
// virtual WndProc. A parent hands the notifications of its children (WM_COMMAND, WM_NOTIFY,
// colours, owner drawing) back to the child's object, so each control handles its own.
// Texts cross this interface as UTF-8.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/WinApi.win32.h"
#include <commctrl.h>
#include "ui/Dpi.win32.h"
#include "ui/Layout.h"

class TPopupMenu;

// The layer's private window messages: a fixed range above WM_APP, clear of the program's own.
constexpr UINT WM_UI_FIRST = WM_APP + 0x3000;
constexpr UINT WM_UI_TRAYICON = WM_UI_FIRST;  // notifications of a tray icon to its window

constexpr COLORREF clDefault = CLR_DEFAULT;

class TWnd : public ILayoutItem {
public:
  TWnd();
  ~TWnd() override;
  TWnd(const TWnd&) = delete;
  TWnd& operator=(const TWnd&) = delete;

  // The object of a window of this layer, or nullptr.
  static TWnd* FromHandle(HWND window);

  HWND Handle() const { return FHandle; }
  const std::string& Name() const { return FName; }
  TWnd* Parent() const { return FParent; }
  const std::vector<TWnd*>& Children() const { return FChildren; }
  // The form or frame whose name begins the translation paths of this window's texts.
  TWnd* NameRoot();

  std::string Text() const;
  void SetText(const std::string& text);
  // Enabling is this window's own wish; a child is usable only while every container above it
  // is enabled too.
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  bool EffectivelyEnabled() const;
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool visible);
  // In the parent's client coordinates (the screen's for a top-level window), in pixels.
  TRect Bounds() const;
  virtual void SetBounds(const TRect& bounds);
  TSize ClientSize() const;
  void SetFocus();
  bool Focused() const;
  void Invalidate();

  // The DPI of the top-level window this window belongs to, and a designed length at it.
  int Dpi() const;
  int Scale(int designed) const { return ScaleToDpi(designed, Dpi()); }
  const TFontStyle& FontStyle() const { return FFontStyle; }
  void SetFontStyle(const TFontStyle& style);
  HFONT Font() const;
  void SetTextColor(COLORREF color);
  void SetBackColor(COLORREF color);
  COLORREF BackColor() const { return FBackColor; }
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }
  // A system cursor over this window (IDC_HAND ...); nullptr: the class's own.
  void SetCursor(LPCWSTR cursor) { FCursor = cursor; }
  // Fills the parent's content area, after the parent's layout has run.
  void SetAlignClient(bool fill);
  bool AlignClient() const { return FAlignClient; }

  // Arranges the children inside the content area on every resize; nullptr for none.
  void SetLayout(ILayoutItem* layout);
  ILayoutItem* Layout() const { return FLayout; }
  // Lays the children out now, or once the outermost TLayoutHold ends.
  void Relayout();
  // The part of the client area that the layout fills (less a group box's frame ...).
  virtual TRect ContentRect();

  bool IsLaidOut() override { return FVisible; }
  TSize IdealSize(int dpi) override;
  void Place(const TRect& bounds, int dpi) override { SetBounds(bounds); }

  // Applies a changed DPI to this window and everything inside it.
  void UpdateDpi();

protected:
  struct TCreateParams {
    TWnd* Parent = nullptr;
    const wchar_t* ClassName = nullptr;  // nullptr: the layer's own container class
    std::string Name;
    std::string Text;                    // designed
    const char* TextProperty = nullptr;  // given: Text goes through the translation hook
    DWORD Style = 0;
    DWORD ExStyle = 0;
    HWND Owner = nullptr;  // for a top-level window
    TRect Bounds;
  };
  void CreateHandle(const TCreateParams& params);
  // A control's designed text through the translation hook.
  std::string DesignedText(std::string_view property, std::string_view designed);
  // This window is a form or frame: its name begins the paths of the texts inside it.
  void SetNameRoot() { FIsNameRoot = true; }
  // Takes another parent (nullptr: the application's parking window, out of sight).
  void Reparent(TWnd* parent);

  virtual LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam);
  // Notifications this window sent to its parent, handed back; true when taken.
  virtual bool Command(WORD code, WORD id) { return false; }
  virtual bool Notify(NMHDR& header, LRESULT& result) { return false; }
  virtual bool DrawItem(DRAWITEMSTRUCT& item) { return false; }
  // Labels and buttons show their container's background colour.
  virtual bool SharesBackColor() const { return false; }
  // Called when this window or a container above it was enabled or disabled.
  virtual void EnabledChanged() {}
  // Called when the DPI changed from oldDpi; the base sets the font again.
  virtual void DpiChanged(int oldDpi);
  // The size of a text in this window's font: one line, or wrapped at maxWidth when above 0.
  TSize TextSize(const std::string& text, int maxWidth = 0, UINT extraFormat = 0) const;

private:
  static LRESULT CALLBACK ContainerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);
  LRESULT Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Reflect(UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
  HBRUSH ControlColor(HDC dc);
  void ApplyEnabled();
  void ApplyFont();
  void Bind(HWND window);
  void Unbind();
  void Detach();

  HWND FHandle = nullptr;
  bool FSubclassed = false;
  bool FRelayoutHeld = false;
  std::string FName;
  TWnd* FParent = nullptr;
  std::vector<TWnd*> FChildren;
  bool FIsNameRoot = false;
  bool FEnabled = true;
  bool FVisible = true;
  bool FAlignClient = false;
  TFontStyle FFontStyle;
  COLORREF FTextColor = clDefault, FBackColor = clDefault;
  TPopupMenu* FPopupMenu = nullptr;
  LPCWSTR FCursor = nullptr;
  ILayoutItem* FLayout = nullptr;
  int FDpi = 0;  // of a window without parent: a form, or a frame out of sight
  int FAppliedDpi = 0;

  friend class TForm;
};

// Creates a solid brush once per colour, for the life of the program.
HBRUSH SolidBrush(COLORREF color);

// While one lives, layouts that windows ask for are put off and run once when the outermost ends,
// containers before what they hold. A window built control by control would otherwise be laid out
// again for every control added, and each pass moves every child window. GUI thread only.
class TLayoutHold {
public:
  TLayoutHold();
  ~TLayoutHold();
  TLayoutHold(const TLayoutHold&) = delete;
  TLayoutHold& operator=(const TLayoutHold&) = delete;
};

// Lifts the holds while it lives, for a modal loop that runs while a window is being built (a
// password asked for during the build): what was put off is laid out now, and the dialog and
// anything else laid out meanwhile at once; the holds resume when it ends.
class TLayoutHoldRelease {
public:
  TLayoutHoldRelease();
  ~TLayoutHoldRelease();
  TLayoutHoldRelease(const TLayoutHoldRelease&) = delete;
  TLayoutHoldRelease& operator=(const TLayoutHoldRelease&) = delete;

private:
  int FHolds;
};
