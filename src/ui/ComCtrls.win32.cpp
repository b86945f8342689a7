#include "ui/ComCtrls.win32.h"

#include <algorithm>
#include <commctrl.h>

#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "ui/FormTexts.h"

namespace {
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
}

// Spin edits

void TSpinEdit::Create(const TCreateArgs& args) {
  // WS_EX_CONTROLPARENT lets keyboard navigation descend into this container and reach the edit.
  CreateHandle({.Parent = args.Parent, .Name = args.Name, .Style = kChild | WS_GROUP, .ExStyle = WS_EX_CONTROLPARENT});
  FEdit.Create({.Parent = this, .Name = args.Name});
  FButtons.Create(*this);
  // Limits given in the wrong order are swapped: 10 and 5 give the range 5 to 10.
  FMin = std::min(args.MinValue, args.MaxValue);
  FMax = std::max(args.MinValue, args.MaxValue);
  // Characters below the space pass, so Backspace and the Ctrl shortcuts keep working. A minus is
  // taken only while the range reaches below zero; FMin is read at each key, so SetRange changes
  // this too. Pasted text does not come this way and is dealt with in Value.
  FEdit.OnKeyPress = [this](wchar_t c) { return c < L' ' || (c >= L'0' && c <= L'9') || (c == L'-' && FMin < 0); };
  FEdit.OnKeyDown = [this](TShortCut key) {
    if (key != vk::Up && key != vk::Down) return false;
    Step(key == vk::Up ? 1 : -1);
    return true;
  };
  FEdit.OnExit = [this] { SetValue(Value()); };
  // Set before the change handler is attached, so the initial value is not reported as a change.
  SetValue(args.Value);
  FEdit.OnChange = [this] {
    if (OnChange) OnChange();
  };
  OnChange = args.OnChange;
}

// Takes 64 bits so that a sum beyond the 32-bit range is held at the limit instead of wrapping.
int32_t TSpinEdit::Clamp(int64_t value) const {
  return static_cast<int32_t>(std::max<int64_t>(FMin, std::min<int64_t>(FMax, value)));
}

// Reading can rewrite the edit. In the range 0 to 100, a typed 250 returns 100 and the edit then
// shows 100. Text that is no number returns FLastValue and stays visible until the focus leaves,
// when OnExit writes the value back.
int32_t TSpinEdit::Value() {
  int64_t typed;
  if (TryStrToInt64(Trim(FEdit.Text()), typed)) {
    FLastValue = Clamp(typed);
    // What is used is what the edit shows: a number beyond the range is replaced by its end.
    if (typed != FLastValue) FEdit.SetText(IntToStr(FLastValue));
  }
  return FLastValue;
}

void TSpinEdit::SetValue(int64_t value) {
  FLastValue = Clamp(value);
  std::string text = IntToStr(FLastValue);
  // Equal text is not written again, which spares the edit a needless change.
  if (FEdit.Text() != text) FEdit.SetText(text);
}

void TSpinEdit::SetRange(int32_t minValue, int32_t maxValue) {
  // Read under the old range, then held into the new one: 80 becomes 50 when 0 to 100 shrinks to 0
  // to 50.
  int32_t value = Value();
  FMin = std::min(minValue, maxValue);
  FMax = std::max(minValue, maxValue);
  SetValue(value);
}

// The sum is made in 64 bits: one step up from 2147483647 is cut back by Clamp and does not
// overflow.
void TSpinEdit::Step(int64_t delta) { SetValue(static_cast<int64_t>(Value()) + delta); }

TSize TSpinEdit::IdealSize(int dpi) {
  TSize edit = FEdit.IdealSize(dpi);
  return {ScaleToDpi(70, dpi), edit.Height};
}

void TSpinEdit::SetBounds(const TRect& bounds) {
  TWnd::SetBounds(bounds);
  // In bounds narrower than the buttons, the buttons take the whole width and the edit gets 0, not
  // a negative width.
  int buttons = std::min(bounds.Width, SystemMetricForDpi(SM_CXVSCROLL, Dpi()));
  FEdit.SetBounds({0, 0, bounds.Width - buttons, bounds.Height});
  FButtons.SetBounds({bounds.Width - buttons, 0, buttons, bounds.Height});
}

void TSpinEdit::DpiChanged(int oldDpi) {
  TWnd::DpiChanged(oldDpi);
  // The buttons' width depends on the DPI, so the two parts are laid out again.
  SetBounds(Bounds());
}

void TSpinEdit::TButtons::Create(TSpinEdit& spin) {
  FSpin = &spin;
  CreateHandle({.Parent = &spin, .ClassName = UPDOWN_CLASSW, .Style = kChild});
  // The buttons never move their own position: every step goes through the spin edit's value,
  // so any 32-bit range works and neither end wraps.
  SendMessageW(Handle(), UDM_SETRANGE32, 0, 100);
  SendMessageW(Handle(), UDM_SETPOS32, 0, 50);
}

bool TSpinEdit::TButtons::Notify(NMHDR& header, LRESULT& result) {
  if (header.code != UDN_DELTAPOS) return false;
  // iDelta is positive for the up arrow because the range runs upwards, and it may be larger than
  // 1 while the button is held.
  FSpin->Step(reinterpret_cast<NMUPDOWN&>(header).iDelta);
  FSpin->FEdit.SetFocus();
  // A nonzero result refuses the control's own move. It stays at 50 and so has room in both
  // directions for the next click.
  result = TRUE;
  return true;
}

// Progress bars

void TProgressBar::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent, .ClassName = PROGRESS_CLASSW, .Name = args.Name, .Style = kChild});
  SetRange(args.Min, args.Max);
}

void TProgressBar::SetRange(int minValue, int maxValue) {
  FMin = minValue;
  FMax = maxValue;
  SendMessageW(Handle(), PBM_SETRANGE32, minValue, maxValue);
}

int TProgressBar::Position() const { return static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0)); }

void TProgressBar::SetPosition(int position) { SendMessageW(Handle(), PBM_SETPOS, position, 0); }

TSize TProgressBar::IdealSize(int dpi) { return {ScaleToDpi(150, dpi), ScaleToDpi(17, dpi)}; }

// Status bars

void TStatusBar::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent,
                .ClassName = STATUSCLASSNAMEW,
                .Name = args.Name,
                .Style = kChild | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | SBARS_SIZEGRIP});
  FPanels = args.Panels;
  // There is at least one panel, and FTexts has one entry per panel; the index checks in the other
  // methods cover both vectors by this rule.
  if (FPanels.empty()) FPanels.push_back({});
  FTexts.assign(FPanels.size(), "");
  ApplyParts();
}

// SB_SETPARTS wants right edges, not widths, and -1 means up to the bar's end. Widths of 50, 80
// and 60 at 96 DPI give the edges 50, 130 and -1, so the last width has no effect.
void TStatusBar::ApplyParts() {
  std::vector<int> edges;
  int edge = 0;
  for (size_t i = 0; i < FPanels.size(); ++i) {
    edge += Scale(FPanels[i].Width);
    edges.push_back(i + 1 == FPanels.size() ? -1 : edge);
  }
  SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  // Each call assigns a text to itself, which changes nothing; its purpose is to send the text to
  // the bar again.
  for (int i = 0; i < PanelCount(); ++i) SetPanelText(i, FTexts[i]);
}

// The last panel's width follows the window: after panels of 50 and 80 in a client area of 300, it
// is 170. It is 0 when the others already fill the bar.
int TStatusBar::PanelWidth(int index) const {
  if (index < 0 || index >= PanelCount()) return 0;
  if (index < PanelCount() - 1) return Scale(FPanels[index].Width);
  // The last panel takes the rest of the bar.
  int left = 0;
  for (int i = 0; i < index; ++i) left += Scale(FPanels[i].Width);
  return std::max(0, ClientSize().Width - left);
}

void TStatusBar::SetPanelText(int index, const std::string& text) {
  if (index < 0 || index >= PanelCount()) return;
  FTexts[index] = text;
  if (FPanels[index].OwnerDraw) {
    // The bar itself gets no text for such a panel. The text is kept for PanelText, and the
    // message makes the bar ask for the panel to be drawn again through DrawItem.
    SendMessageW(Handle(), SB_SETTEXTW, index | SBT_OWNERDRAW, 0);
    return;
  }
  SendMessageW(Handle(), SB_SETTEXTW, index, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

TSize TStatusBar::IdealSize(int dpi) { return {ScaleToDpi(100, dpi), TextSize("Ag").Height + ScaleToDpi(8, dpi)}; }

void TStatusBar::SetBounds(const TRect& bounds) {
  TWnd::SetBounds(bounds);
  SendMessageW(Handle(), WM_SIZE, 0, 0);
}

void TStatusBar::DpiChanged(int oldDpi) {
  TWnd::DpiChanged(oldDpi);
  // Widths are stored in designed pixels but the bar holds scaled edges, so these are computed
  // anew.
  ApplyParts();
}

LRESULT TStatusBar::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MOUSEMOVE && OnMouseMove)
    OnMouseMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  return TWnd::WndProc(msg, wParam, lParam);
}

bool TStatusBar::Notify(NMHDR& header, LRESULT& result) {
  if (header.code != NM_CLICK || !OnClick) return false;
  const POINT& at = reinterpret_cast<NMMOUSE&>(header).pt;
  OnClick(at.x, at.y);
  return true;
}

bool TStatusBar::DrawItem(DRAWITEMSTRUCT& item) {
  if (!OnDrawPanel) return false;
  OnDrawPanel(static_cast<int>(item.itemID), item.hDC, item.rcItem);
  return true;
}

// Page controls

void TPageControl::Create(const TCreateArgs& args) {
  CreateHandle(
      {.Parent = args.Parent, .Name = args.Name, .Style = kChild | WS_CLIPCHILDREN, .ExStyle = WS_EX_CONTROLPARENT});
  FTabs.Create(*this);
}

void TPageControl::TTabs::Create(TPageControl& owner) {
  FOwner = &owner;
  CreateHandle({.Parent = &owner, .ClassName = WC_TABCONTROLW, .Style = kChild | WS_TABSTOP | WS_GROUP});
}

void TPageControl::SetBounds(const TRect& bounds) {
  TWnd::SetBounds(bounds);
  FTabs.SetBounds({0, 0, bounds.Width, bounds.Height});
}

bool TPageControl::TTabs::Notify(NMHDR& header, LRESULT&) {
  if (header.code != TCN_SELCHANGE) return false;
  FOwner->ShowActivePage();
  if (FOwner->OnChange) FOwner->OnChange();
  return true;
}

// The pages come after the tabs in the tab order, so they lie beneath them: a page does not clip
// the tabs out of its area, and the tabs do not paint over the shown page.
LRESULT TPageControl::TTabs::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A nonzero wParam is a device context that the caller supplies, and that case goes to the base
  // class. Here the control is handed a context with the page already cut out; left to open its
  // own, it would paint across the page.
  if (msg == WM_PAINT && !wParam) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    ExcludePage(dc);
    DefaultProc(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    EndPaint(Handle(), &paint);
    return 0;
  }
  if (msg == WM_ERASEBKGND) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    // This context belongs to the sender of the message, so its clipping must be put back. The one
    // from BeginPaint needs no such care, as it ends with EndPaint.
    int saved = SaveDC(dc);
    ExcludePage(dc);
    LRESULT result = DefaultProc(msg, wParam, lParam);
    RestoreDC(dc, saved);
    return result;
  }
  return TWnd::WndProc(msg, wParam, lParam);
}

void TPageControl::TTabs::ExcludePage(HDC dc) {
  for (int i = 0; i < FOwner->PageCount(); ++i) {
    TPanel& page = FOwner->Page(i);
    if (!page.Visible()) continue;
    TRect bounds = page.Bounds();  // the tabs fill the page control: the same coordinates
    ExcludeClipRect(dc, bounds.Left, bounds.Top, bounds.Right(), bounds.Bottom());
  }
}

TPanel& TPageControl::AddPage(const std::string& name, const std::string& caption) {
  TWnd* root = NameRoot();
  std::wstring text = Widen(ComponentText(root ? root->Name() : "", name, "Caption", caption));
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  // The tab goes in at FPages.size() before the page is added, so tab and page share one index.
  // ShowActivePage relies on that.
  SendMessageW(FTabs.Handle(), TCM_INSERTITEMW, FPages.size(), reinterpret_cast<LPARAM>(&item));
  FPages.push_back(std::make_unique<TPanel>());
  TPanel& page = *FPages.back();
  page.Create({.Parent = this, .Name = name});
  SetWindowLongW(page.Handle(), GWL_STYLE, GetWindowLongW(page.Handle(), GWL_STYLE) & ~WS_CLIPSIBLINGS);
  page.SetAlignClient(true);
  // Hides the new page unless its tab is the selected one.
  ShowActivePage();
  return page;
}

int TPageControl::ActivePageIndex() const {
  return static_cast<int>(SendMessageW(FTabs.Handle(), TCM_GETCURSEL, 0, 0));
}

// TCM_SETCURSEL sends no TCN_SELCHANGE, so the page is switched here by hand, and OnChange does
// not run for a change made by the program.
void TPageControl::SetActivePageIndex(int index) {
  SendMessageW(FTabs.Handle(), TCM_SETCURSEL, index, 0);
  ShowActivePage();
}

// Without a selected tab the index is -1, which matches no page and hides them all.
void TPageControl::ShowActivePage() {
  int active = ActivePageIndex();
  for (int i = 0; i < PageCount(); ++i) FPages[i]->SetVisible(i == active);
}

TRect TPageControl::ContentRect() {
  TSize client = ClientSize();
  RECT display{0, 0, client.Width, client.Height};
  if (FTabs.Handle()) SendMessageW(FTabs.Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  return {display.left, display.top, std::max(0L, display.right - display.left),
          std::max(0L, display.bottom - display.top)};
}

// The largest page plus what tabs and borders take now. With a client area of 300 by 200, content
// of 292 by 170 and a largest page of 250 by 150, the result is 258 by 180.
TSize TPageControl::IdealSize(int dpi) {
  TSize size{};
  for (auto& page : FPages) {
    TSize ideal = page->IdealSize(dpi);
    size = {std::max(size.Width, ideal.Width), std::max(size.Height, ideal.Height)};
  }
  TSize client = ClientSize();
  TRect content = ContentRect();
  return {size.Width + client.Width - content.Width, size.Height + client.Height - content.Height};
}

// Date pickers

void TDateTimePicker::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent,
                .ClassName = DATETIMEPICK_CLASSW,
                .Name = args.Name,
                .Style = kChild | WS_TABSTOP | WS_GROUP | DTS_SHORTDATEFORMAT});
  OnChange = args.OnChange;
}

// The picker is created without DTS_SHOWNONE, so it has a date at all times. The time of day is
// dropped.
TDate TDateTimePicker::Date() const {
  SYSTEMTIME time{};
  SendMessageW(Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
  return {time.wYear, time.wMonth, time.wDay};
}

void TDateTimePicker::SetDate(const TDate& date) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.Year);
  time.wMonth = static_cast<WORD>(date.Month);
  time.wDay = static_cast<WORD>(date.Day);
  SendMessageW(Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

TSize TDateTimePicker::IdealSize(int dpi) { return {ScaleToDpi(110, dpi), TextSize("Ag").Height + ScaleToDpi(9, dpi)}; }

// The callback carries no date; a handler reads it with Date.
bool TDateTimePicker::Notify(NMHDR& header, LRESULT&) {
  if (header.code != DTN_DATETIMECHANGE || !OnChange) return false;
  OnChange();
  return true;
}
