#include "ui/StdCtrls.win32.h"

#include <algorithm>
#include <commctrl.h>

#include "lib/Utf8.h"
#include "services/uMessageLoop.h"
#include "ui/Forms.win32.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The size of a check box or radio button with its caption; never less than the control itself
// asks for, whose glyph and gap may be wider in a theme or a font than the metrics tell.
TSize CheckSize(HWND button, TSize text, int dpi) {
  int box = SystemMetricForDpi(SM_CXMENUCHECK, dpi);
  TSize size{box + ScaleToDpi(6, dpi) + text.Width, std::max(box, text.Height) + ScaleToDpi(4, dpi)};
  SIZE own{};
  if (SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&own)))
    size = {std::max<int>(size.Width, own.cx + ScaleToDpi(2, dpi)), std::max<int>(size.Height, own.cy)};
  return size;
}

}  // namespace

// Labels

void TLabel::Create(const TCreateArgs& args) {
  // Without SS_NOTIFY a static control reports no clicks, and Command would never see STN_CLICKED.
  // WS_GROUP ends a run of radio buttons created before the label.
  DWORD style = kChild | SS_NOTIFY | WS_GROUP;
  style |= args.Align == TTextAlign::Center ? SS_CENTER : args.Align == TTextAlign::Right ? SS_RIGHT : SS_LEFT;
  if (!args.WordWrap) style |= SS_CENTERIMAGE | SS_ENDELLIPSIS;
  if (!args.ShowAccelChar) style |= SS_NOPREFIX;
  FWordWrap = args.WordWrap;
  // Measuring has to treat "&" as drawing does: with DT_NOPREFIX it counts as a visible character,
  // otherwise it marks the access key.
  FTextFormat = args.ShowAccelChar ? 0 : DT_NOPREFIX;
  OnClick = args.OnClick;
  CreateHandle({.Parent = args.Parent, .ClassName = L"STATIC", .Name = args.Name, .Style = style});
  SetText(DesignedText("Caption", args.Caption));
  if (!(args.Font == TFontStyle{})) SetFontStyle(args.Font);
}

TSize TLabel::IdealSize(int dpi) {
  // A one-line label ends in an ellipsis when it is too narrow, and Wine counts the "&" of an
  // access key into the width that decides it: the room for the mark is kept.
  TSize text = TextSize(Text(), 0, FWordWrap ? FTextFormat : DT_NOPREFIX);
  if (FWordWrap) text.Width = std::min(text.Width, ScaleToDpi(360, dpi));
  return text;
}

int TLabel::HeightForWidth(int width, int dpi) {
  if (!FWordWrap) return IdealSize(dpi).Height;
  // IdealSize passes 0 to measure with no width given, so a zero or negative width is raised to 1
  // to keep this a wrapped measurement.
  return TextSize(Text(), std::max(1, width), FTextFormat).Height;
}

bool TLabel::Command(WORD code, WORD) {
  if (code != STN_CLICKED || !OnClick) return false;
  OnClick();
  return true;
}

// Buttons

void TButton::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent,
                .ClassName = L"BUTTON",
                .Name = args.Name,
                .Text = args.Caption,
                .TextProperty = "Caption",
                .Style = kChild | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON});
  FModalResult = args.ModalResult;
  OnClick = args.OnClick;
  // The form keeps track of its default and cancel buttons; outside a form both flags have no
  // effect.
  if (TForm* form = ParentForm(this)) {
    if (args.Default) form->SetDefaultButton(this);
    if (args.Cancel) form->SetCancelButton(this);
  }
}

TSize TButton::IdealSize(int dpi) {
  TSize text = TextSize(Text());
  // Unscaled, a caption 40 wide needs 60 and gets the minimum of 75, while one 80 wide gets 100.
  return {std::max(ScaleToDpi(75, dpi), text.Width + ScaleToDpi(20, dpi)),
          std::max(ScaleToDpi(25, dpi), text.Height + ScaleToDpi(10, dpi))};
}

bool TButton::Command(WORD code, WORD) {
  if (code != BN_CLICKED) return false;
  // The handler runs before the form gets its modal result, so an exception thrown by it leaves
  // that result unset.
  if (OnClick) OnClick();
  if (FModalResult)
    if (TForm* form = ParentForm(this)) form->SetModalResult(FModalResult);
  return true;
}

// Edits

void TEdit::Create(const TCreateArgs& args) {
  DWORD style = kChild | WS_TABSTOP | WS_GROUP;
  FMultiline = args.Multiline;
  FWantReturns = args.WantReturns;
  // A memo gets no ES_AUTOHSCROLL, so it wraps its text and its line count depends on its width.
  // It starts without a scroll bar, which UpdateScrollBar adds when needed.
  if (args.Multiline) style |= ES_MULTILINE | ES_AUTOVSCROLL | (args.WantReturns ? ES_WANTRETURN : 0);
  else style |= ES_AUTOHSCROLL;
  if (args.ReadOnly) style |= ES_READONLY;
  if (args.Password) style |= ES_PASSWORD;
  CreateHandle({.Parent = args.Parent,
                .ClassName = L"EDIT",
                .Name = args.Name,
                .Text = args.Text,
                .TextProperty = "Text",
                .Style = style,
                .ExStyle = WS_EX_CLIENTEDGE});
  // Sets the mask character explicitly, as the default one differs between versions of the common
  // controls.
  if (args.Password) SendMessageW(Handle(), EM_SETPASSWORDCHAR, L'*', 0);
  // The limit holds for what the user types; it does not shorten a text that the program sets.
  if (args.MaxLength > 0) SendMessageW(Handle(), EM_SETLIMITTEXT, args.MaxLength, 0);
  // Assigned after the window has its text, so creating the edit does not run the handler.
  OnChange = args.OnChange;
  UpdateScrollBar();
}

void TEdit::UpdateScrollBar() {
  // Showing or hiding the bar changes the client size and sends WM_SIZE, whose handler calls this
  // method again; the flag stops that nested call.
  if (!FMultiline || !Handle() || FUpdatingScrollBar) return;
  FUpdatingScrollBar = true;
  HWND edit = Handle();
  HDC dc = GetDC(edit);
  // A fresh device context holds the system's default font, so the edit's own is selected to get
  // the right line height. The old one goes back before the context is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(edit, dc);
  RECT text{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
  // A text area 89 high with lines of 16 fits 5 whole lines, so a sixth brings up the bar. At
  // least one line is assumed to fit, even in a tiny edit or when no metrics came back.
  int fits = metrics.tmHeight > 0 ? std::max<int>(1, (text.bottom - text.top) / metrics.tmHeight) : 1;
  int lines = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  bool shown = (GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL) != 0;
  // Lines are counted at the width the text has now; with the bar shown that is the narrower
  // width, so a text that fits there fits without the bar too, and the bar never flickers.
  if (lines > fits && !shown) ShowScrollBar(edit, SB_VERT, TRUE);
  else if (lines <= fits && shown) ShowScrollBar(edit, SB_VERT, FALSE);
  FUpdatingScrollBar = false;
}

void TEdit::SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

TSize TEdit::IdealSize(int dpi) {
  TSize text = TextSize("Ag");
  // Room for four lines, but no less than the scaled 89: lines of 20 need 80 and get 89, lines of
  // 25 get 100.
  if (FMultiline) return {ScaleToDpi(185, dpi), std::max(ScaleToDpi(89, dpi), 4 * text.Height)};
  return {ScaleToDpi(121, dpi), text.Height + ScaleToDpi(9, dpi)};
}

bool TEdit::Command(WORD code, WORD) {
  // Runs whether or not OnChange is set, and before it, so the handler finds the bar already up to
  // date.
  if (code == EN_CHANGE) UpdateScrollBar();
  std::function<void()>* handler = code == EN_CHANGE      ? &OnChange
                                   : code == EN_SETFOCUS  ? &OnEnter
                                   : code == EN_KILLFOCUS ? &OnExit
                                                          : nullptr;
  // An unset handler counts as not handled, even when the scroll bar was updated above.
  if (!handler || !*handler) return false;
  (*handler)();
  return true;
}

LRESULT TEdit::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE: {
      // The control's own answer is taken first, so that only the bits claiming the key are
      // removed and others, such as the one for arrow keys, stay.
      LRESULT code = TWnd::WndProc(msg, wParam, lParam);
      // Tab and Esc always belong to the form; Enter too unless the memo breaks lines with it.
      if (wParam == VK_TAB || wParam == VK_ESCAPE || (wParam == VK_RETURN && !FWantReturns))
        code &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
      return code;
    }
    case WM_CHAR:
      // Returning 0 keeps the character from the edit. Backspace and Ctrl combinations also arrive
      // as WM_CHAR, so a filter has to accept the control characters it wants to keep working.
      if (OnKeyPress && !OnKeyPress(static_cast<wchar_t>(wParam))) return 0;
      break;
    // A memo sends no EN_CHANGE for a text set by the program; size and font change what fits.
    case WM_SETTEXT:
    case WM_SIZE:
    case WM_SETFONT: {
      // The base call goes first, because lines must be counted with the new text, size or font in
      // effect.
      LRESULT result = TWnd::WndProc(msg, wParam, lParam);
      UpdateScrollBar();
      return result;
    }
    case WM_KEYDOWN:
      if (OnKeyDown) {
        // A negative key state means the key is down. Ctrl+Up arrives as 0x26 | 0x4000 = 0x4026.
        // Alt is not looked up: keys pressed with it normally come as WM_SYSKEYDOWN.
        TShortCut modifiers = (GetKeyState(VK_SHIFT) < 0 ? scShift : 0) | (GetKeyState(VK_CONTROL) < 0 ? scCtrl : 0);
        if (OnKeyDown(ShortCut(static_cast<uint32_t>(wParam), modifiers))) return 0;
      }
      break;
  }
  return TWnd::WndProc(msg, wParam, lParam);
}

// Check boxes

void TCheckBox::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent,
                .ClassName = L"BUTTON",
                .Name = args.Name,
                .Text = args.Caption,
                .TextProperty = "Caption",
                .Style = kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX});
  // The starting state is set before OnChange is assigned and without SetChecked, so it runs no
  // handler.
  FChecked = args.Checked;
  SendMessageW(Handle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
  OnChange = args.OnChange;
}

bool TCheckBox::Checked() const { return FChecked; }

void TCheckBox::SetChecked(bool checked) {
  // Sent even when the state is unchanged, to keep the window in line with FChecked; the
  // comparison below only decides whether OnChange runs.
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (checked == FChecked) return;
  FChecked = checked;
  if (OnChange) OnChange();
}

TSize TCheckBox::IdealSize(int dpi) { return CheckSize(Handle(), TextSize(Text()), dpi); }

bool TCheckBox::Command(WORD code, WORD) {
  if (code != BN_CLICKED) return false;
  // BS_AUTOCHECKBOX has already flipped the mark when the click is reported, so the new state is
  // read back and not computed.
  bool checked = SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (checked != FChecked) {
    FChecked = checked;
    if (OnChange) OnChange();
  }
  return true;
}

// Radio buttons

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < Count(); ++i)
    if (FButtons[i]->Checked()) return i;
  return -1;
}

void TRadioGroup::SetItemIndex(int index) { Select(index >= 0 && index < Count() ? FButtons[index] : nullptr); }

void TRadioGroup::Select(TRadioButton* button) {
  // Works in three passes: all states first, then the tab stops, then the handlers, so that every
  // handler sees the group in its final state. Moving from the first button to the second runs
  // OnChange of the first, then of the second, then of the group. Selecting the current button
  // again runs none.
  int before = ItemIndex();
  std::vector<TRadioButton*> changed;
  for (TRadioButton* each : FButtons) {
    if (each->Checked() == (each == button)) continue;
    each->SetState(each == button);
    changed.push_back(each);
  }
  UpdateTabStops();
  for (TRadioButton* each : changed)
    if (each->OnChange) each->OnChange();
  // The index is read again here: if a button's handler has put the old selection back, the group
  // reports no change from this call.
  if (ItemIndex() != before && OnChange) OnChange();
}

void TRadioGroup::UpdateTabStops() {
  // The dialog keys reach a group at its selected button, or at its first one.
  int selected = std::max(0, ItemIndex());
  // One button keeps WS_TABSTOP and the others lose it. With nothing selected ItemIndex is -1,
  // which the max above turns into 0, the first button.
  for (int i = 0; i < Count(); ++i) {
    HWND window = FButtons[i]->Handle();
    LONG style = GetWindowLongW(window, GWL_STYLE);
    style = i == selected ? style | WS_TABSTOP : style & ~WS_TABSTOP;
    SetWindowLongW(window, GWL_STYLE, style);
  }
}

TRadioButton::~TRadioButton() {
  // A button that was never created has no group. The group must outlive its buttons, as it is
  // used here; the indexes of later buttons move down by one.
  if (!FGroup) return;
  auto& buttons = FGroup->FButtons;
  buttons.erase(std::remove(buttons.begin(), buttons.end(), this), buttons.end());
}

void TRadioButton::Create(const TCreateArgs& args) {
  FGroup = args.Group;
  // Has to be read before this button joins the list. Only the first gets WS_GROUP, so the arrow
  // keys treat the following buttons as one group until the next control with that style.
  bool first = FGroup->FButtons.empty();
  // BS_RADIOBUTTON, unlike the automatic kind, leaves the mark alone on a click; Select sets it
  // and keeps the group consistent.
  CreateHandle({.Parent = args.Parent,
                .ClassName = L"BUTTON",
                .Name = args.Name,
                .Text = args.Caption,
                .TextProperty = "Caption",
                .Style = kChild | BS_RADIOBUTTON | (first ? WS_GROUP : 0)});
  // Joins only once its window exists, since UpdateTabStops uses the handle of each listed button.
  FGroup->FButtons.push_back(this);
  OnChange = args.OnChange;
  // OnChange is already assigned, so a button created as checked runs its handler and may run the
  // group's, unlike a check box. It also unselects an earlier one.
  if (args.Checked) FGroup->Select(this);
  else FGroup->UpdateTabStops();
}

void TRadioButton::SetState(bool checked) {
  // Changes the one button without running handlers or touching its neighbours; Select takes care
  // of both.
  FChecked = checked;
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetChecked(bool checked) {
  if (checked) FGroup->Select(this);
  else if (FChecked) FGroup->Select(nullptr);
}

TSize TRadioButton::IdealSize(int dpi) { return CheckSize(Handle(), TextSize(Text()), dpi); }

bool TRadioButton::Command(WORD code, WORD) {
  if (code != BN_CLICKED) return false;
  if (!FChecked) FGroup->Select(this);
  return true;
}

// Combo boxes

void TComboBox::Create(const TCreateArgs& args) {
  DWORD style =
      kChild | WS_TABSTOP | WS_GROUP | WS_VSCROLL | (args.Editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST);
  CreateHandle(
      {.Parent = args.Parent, .ClassName = L"COMBOBOX", .Name = args.Name, .Style = style, .Bounds = {0, 0, 100, 200}});
  SendMessageW(Handle(), CB_SETMINVISIBLE, std::max(1, args.DropDownCount), 0);
  if (args.MaxLength > 0) SendMessageW(Handle(), CB_LIMITTEXT, args.MaxLength, 0);
  COMBOBOXINFO info{sizeof info};
  if (args.Editable && GetComboBoxInfo(Handle(), &info) && info.hwndItem)
    SetWindowSubclass(info.hwndItem, EditProc, 1, reinterpret_cast<DWORD_PTR>(this));
  FEditable = args.Editable;
  OnChange = args.OnChange;
}

LRESULT CALLBACK TComboBox::EditProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<TComboBox*>(data);
  if (msg == WM_CHAR && self->OnKeyPress) {
    // An exception must not unwind through the system's code that called this procedure, so it is
    // handed on here and the character is dropped.
    try {
      if (!self->OnKeyPress(static_cast<wchar_t>(wParam))) return 0;
    } catch (...) {
      HandleEscapedException();
      return 0;
    }
  }
  // A subclass has to be removed before its window is gone; the message still goes down the chain
  // afterwards.
  if (msg == WM_NCDESTROY) RemoveWindowSubclass(window, EditProc, 1);
  return DefSubclassProc(window, msg, wParam, lParam);
}

int TComboBox::Add(const std::string& text, int64_t data) {
  int index = static_cast<int>(SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str())));
  // Keeps FData parallel to the lines by inserting at the index the control returned. An error
  // code is negative: it adds no data and goes back to the caller.
  if (index >= 0) FData.insert(FData.begin() + std::min<size_t>(index, FData.size()), data);
  return index;
}

void TComboBox::Clear() {
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  FData.clear();
  SetText("");
}

void TComboBox::ClearItems() {
  // Emptying the list also empties an editable box's text.
  std::string typed = Text();
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  FData.clear();
  SetText(typed);
}

void TComboBox::SetItems(const std::vector<std::string>& lines) {
  // The new lines come in through Add without data, so ItemData gives 0 for each.
  ClearItems();
  for (const std::string& line : lines) Add(line);
}

int TComboBox::Count() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)); }

std::string TComboBox::ItemText(int index) const {
  LRESULT length = SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return "";
  // The reported length leaves out the terminating null that the control writes, hence one more.
  // "Up" needs a buffer of 3 and is cut back to the 2 characters copied.
  std::wstring text(length + 1, L'\0');
  text.resize(SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data())));
  return Narrow(text);
}

int64_t TComboBox::ItemData(int index) const {
  // An index out of range gives 0, so the -1 of an empty selection can be passed in; the result
  // looks the same as a line added without data.
  return index >= 0 && index < static_cast<int>(FData.size()) ? FData[index] : 0;
}

int TComboBox::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }

// The control sends no CBN_SELCHANGE for a selection set by message, so OnChange does not run; -1
// clears the selection.
void TComboBox::SetItemIndex(int index) { SendMessageW(Handle(), CB_SETCURSEL, index, 0); }

TSize TComboBox::IdealSize(int dpi) {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  // The height comes from the window itself, because a closed combo box sets its own.
  return {ScaleToDpi(121, dpi), rect.bottom - rect.top};
}

bool TComboBox::Command(WORD code, WORD) {
  if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && OnChange) {
    // An editable box shows the chosen line only after this notification; OnChange reads it.
    if (code == CBN_SELCHANGE && FEditable && ItemIndex() >= 0) SetText(ItemText(ItemIndex()));
    OnChange();
    return true;
  }
  if (code == CBN_DROPDOWN && OnDropDown) {
    OnDropDown();
    return true;
  }
  return false;
}

// List boxes

void TListBox::Create(const TCreateArgs& args) {
  // LBS_NOTIFY is needed for the LBN_SELCHANGE that Command waits for. LBS_NOINTEGRALHEIGHT keeps
  // the given height, where the control would otherwise shrink to whole lines.
  CreateHandle({.Parent = args.Parent,
                .ClassName = L"LISTBOX",
                .Name = args.Name,
                .Style = kChild | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                .ExStyle = WS_EX_CLIENTEDGE});
  OnClick = args.OnClick;
}

int TListBox::Add(const std::string& text, int64_t data) {
  int index = static_cast<int>(SendMessageW(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str())));
  // As in the combo box, data follows the index the control chose, and a failed add stores
  // nothing.
  if (index >= 0) FData.insert(FData.begin() + std::min<size_t>(index, FData.size()), data);
  return index;
}

void TListBox::Clear() {
  SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
  FData.clear();
}

int TListBox::Count() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0)); }

int64_t TListBox::ItemData(int index) const {
  return index >= 0 && index < static_cast<int>(FData.size()) ? FData[index] : 0;
}

int TListBox::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }

// Sends no LBN_SELCHANGE, so OnClick stays reserved for the user's choices.
void TListBox::SetItemIndex(int index) { SendMessageW(Handle(), LB_SETCURSEL, index, 0); }

TSize TListBox::IdealSize(int dpi) { return {ScaleToDpi(120, dpi), ScaleToDpi(100, dpi)}; }

bool TListBox::Command(WORD code, WORD) {
  if (code != LBN_SELCHANGE || !OnClick) return false;
  OnClick();
  return true;
}

// Panels

void TPanel::Create(const TCreateArgs& args) {
  // WS_EX_CONTROLPARENT lets the dialog keys move into the controls inside the panel.
  CreateHandle({.Parent = args.Parent,
                .Name = args.Name,
                .Text = args.Caption,
                .TextProperty = "Caption",
                .Style = kChild | WS_CLIPCHILDREN,
                .ExStyle = static_cast<DWORD>(WS_EX_CONTROLPARENT | (args.Border ? WS_EX_STATICEDGE : 0))});
  if (args.BackColor != clDefault) SetBackColor(args.BackColor);
  FCaptionColor = args.TextColor;
  OnClick = args.OnClick;
}

TSize TPanel::IdealSize(int dpi) {
  // With a layout the children alone decide the size; the caption counts only without one.
  if (Layout()) return Layout()->IdealSize(dpi);
  TSize text = TextSize(Text());
  return {text.Width + ScaleToDpi(16, dpi), text.Height + ScaleToDpi(16, dpi)};
}

LRESULT TPanel::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Needed even without a caption: BeginPaint validates the area, and without it WM_PAINT
      // would keep coming.
      HDC dc = BeginPaint(Handle(), &paint);
      std::wstring caption = Widen(Text());
      if (!caption.empty()) {
        RECT client;
        GetClientRect(Handle(), &client);
        HGDIOBJ old = SelectObject(dc, Font());
        SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, FCaptionColor != clDefault ? FCaptionColor : GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, caption.c_str(), -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
      }
      EndPaint(Handle(), &paint);
      return 0;
    }
    case WM_SETTEXT: {
      LRESULT result = TWnd::WndProc(msg, wParam, lParam);
      // The caption is drawn by WM_PAINT above, so a new text shows only after a repaint.
      Invalidate();
      return result;
    }
    case WM_LBUTTONUP:
      // Without a handler the click goes on to the base class.
      if (OnClick) {
        OnClick();
        return 0;
      }
      break;
    case WM_RBUTTONUP:
      if (OnRightClick) {
        OnRightClick();
        return 0;
      }
      break;
  }
  return TWnd::WndProc(msg, wParam, lParam);
}

// Group boxes

void TGroupBox::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent,
                .Name = args.Name,
                .Text = args.Caption,
                .TextProperty = "Caption",
                .Style = kChild | WS_CLIPCHILDREN,
                .ExStyle = WS_EX_CONTROLPARENT});
}

TRect TGroupBox::ContentRect() {
  TSize client = ClientSize();
  // Unscaled, a client of 200 by 100 with a caption 15 high gives side 8 and top 19, leaving 184
  // by 73 for the content.
  int side = Scale(8), top = TextSize(Text()).Height + Scale(4);
  return {side, top, std::max(0, client.Width - 2 * side), std::max(0, client.Height - top - side)};
}

TSize TGroupBox::IdealSize(int dpi) {
  TSize inner = Layout() ? Layout()->IdealSize(dpi) : TSize{};
  // A child that fills the box (a frame shown in it) needs its own room too.
  for (TWnd* child : Children())
    if (child->AlignClient() && child->Visible()) {
      TSize ideal = child->IdealSize(dpi);
      inner = {std::max(inner.Width, ideal.Width), std::max(inner.Height, ideal.Height)};
    }
  TSize text = TextSize(Text());
  return {std::max(inner.Width, text.Width + ScaleToDpi(8, dpi)) + 2 * ScaleToDpi(8, dpi),
          inner.Height + text.Height + ScaleToDpi(12, dpi)};
}

LRESULT TGroupBox::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    RECT client;
    GetClientRect(Handle(), &client);
    HGDIOBJ old = SelectObject(dc, Font());
    std::wstring caption = Widen(Text());
    TSize text = TextSize(Text());
    RECT frame = client;
    // Lowers the top edge to the middle of the caption, so that the line runs into the text from
    // both sides.
    frame.top += text.Height / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (!caption.empty()) {
      // Filling this strip with the background breaks the frame behind the caption. A text 60 wide
      // gets a strip from 6 to 70 and starts at 8, with 2 free on each side.
      RECT label{Scale(6), 0, Scale(6) + text.Width + Scale(4), text.Height};
      FillRect(dc, &label, BackColor() != clDefault ? SolidBrush(BackColor()) : GetSysColorBrush(COLOR_BTNFACE));
      SetBkMode(dc, TRANSPARENT);
      ::SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
      label.left += Scale(2);
      DrawTextW(dc, caption.c_str(), -1, &label, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
    }
    SelectObject(dc, old);
    EndPaint(Handle(), &paint);
    return 0;
  }
  // The frame follows the client's size, so a resize has to redraw all of it and not just the
  // uncovered part.
  if (msg == WM_SIZE) Invalidate();
  return TWnd::WndProc(msg, wParam, lParam);
}

// Pictures

TImage::~TImage() {
  if (FIcon) DestroyIcon(FIcon);
}

void TImage::Create(const TCreateArgs& args) {
  FWidth = args.Width;
  FHeight = args.Height;
  CreateHandle({.Parent = args.Parent, .Name = args.Name, .Style = kChild});
}

void TImage::SetIcon(HICON icon) {
  // The picture owns one icon at a time and frees the old one when another replaces it; null
  // leaves the picture empty.
  if (FIcon) DestroyIcon(FIcon);
  FIcon = icon;
  Invalidate();
}

TSize TImage::IdealSize(int dpi) { return {ScaleToDpi(FWidth, dpi), ScaleToDpi(FHeight, dpi)}; }

LRESULT TImage::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    TSize client = ClientSize();
    // The icon is stretched to the client area, so its own size does not matter to the layout.
    if (FIcon) DrawIconEx(dc, 0, 0, FIcon, client.Width, client.Height, 0, nullptr, DI_NORMAL);
    EndPaint(Handle(), &paint);
    return 0;
  }
  return TWnd::WndProc(msg, wParam, lParam);
}

// Lines

void TBevel::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent, .ClassName = L"STATIC", .Name = args.Name, .Style = kChild | SS_ETCHEDHORZ});
}

// An etched line is two pixels thick; the width is only a small wish for the layout to start from.
TSize TBevel::IdealSize(int dpi) { return {ScaleToDpi(16, dpi), ScaleToDpi(2, dpi)}; }
