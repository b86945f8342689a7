/*
 * Wraps the system's report-style list view and keeps a copy of every text in FRows, which has one
 * entry per row in the control's own order. Methods that add, remove or change rows update both,
 * since reads and tips work from FRows. Mouse moves feed TrackCell, which shows a tip only for a
 * cell whose text is cut off. Column widths are designed pixels to callers and real pixels in the
 * control.
 */
#include "ui/ListViews.win32.h"

#include <algorithm>

#include "lib/Utf8.h"
#include "ui/Tooltips.win32.h"

namespace {

// What the list leaves on either side of a cell's text.
constexpr int kCellPadding = 12;

// Only the bits in mask change. An index of -1 stands for every row, which SetSelected uses to
// clear them.
void SetItemState(HWND list, int index, UINT state, UINT mask) {
  LVITEMW item{};
  item.state = state;
  item.stateMask = mask;
  SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void TListView::Create(const TCreateArgs& args) {
  CreateHandle({.Parent = args.Parent,
                .ClassName = WC_LISTVIEWW,
                .Name = args.Name,
                .Style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_GROUP | LVS_REPORT | LVS_SINGLESEL |
                         LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                .ExStyle = WS_EX_CLIENTEDGE});
  SendMessageW(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  for (size_t i = 0; i < args.Columns.size(); ++i) {
    std::wstring caption = Widen(DesignedText("Columns[" + std::to_string(i) + "].Caption", args.Columns[i].Caption));
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = caption.data();
    column.cx = Scale(args.Columns[i].Width);
    column.iSubItem = static_cast<int>(i);
    SendMessageW(Handle(), LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  FColumnCount = args.Columns.size();
  FTip = CreateTooltip(Handle());
  TOOLINFOW tool = ControlTool(Handle());
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(FTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // A long text (a command line, an error) wraps instead of running off the screen.
  SendMessageW(FTip, TTM_SETMAXTIPWIDTH, 0, Scale(480));
  SendMessageW(FTip, TTM_ACTIVATE, FALSE, 0);
}

LRESULT TListView::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MOUSEMOVE) {
    // LOWORD and HIWORD are unsigned; the casts keep a position left of or above the client area
    // negative.
    FPointer = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    TrackCell(FPointer);
  } else if (msg == WM_DESTROY && FTip) {
    DestroyWindow(FTip);
    FTip = nullptr;
  }
  return TWnd::WndProc(msg, wParam, lParam);
}

bool TListView::IsCut(int index, int column) const {
  RECT cell{};
  // The control reads its request from the rectangle: the wanted part in left and, for
  // LVM_GETSUBITEMRECT, the column in top. That message numbers subitems from 1, so column 0 goes
  // through LVM_GETITEMRECT.
  cell.left = LVIR_LABEL;
  cell.top = column;
  UINT message = column == 0 ? LVM_GETITEMRECT : LVM_GETSUBITEMRECT;
  if (!SendMessageW(Handle(), message, index, reinterpret_cast<LPARAM>(&cell))) return false;
  std::wstring text = Widen(FRows[index][column]);
  int width = static_cast<int>(SendMessageW(Handle(), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
  // At 96 DPI a text of 88 pixels still fits a cell of 100, and one of 89 counts as cut.
  return width + Scale(kCellPadding) > cell.right - cell.left;
}

void TListView::TrackCell(POINT at) {
  LVHITTESTINFO hit{};
  hit.pt = at;
  SendMessageW(Handle(), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  bool inCell = hit.iItem >= 0 && hit.iItem < ItemCount() && hit.iSubItem >= 0 && hit.iSubItem < ColumnCount();
  // The cell is remembered even when its text fits, so SetItemText can tell that the text under
  // the pointer has changed.
  FTipRow = inCell ? hit.iItem : -1;
  FTipColumn = inCell ? hit.iSubItem : -1;
  std::string tip = inCell && IsCut(hit.iItem, hit.iSubItem) ? ItemText(hit.iItem, hit.iSubItem) : std::string();
  // An unchanged tip is left alone, so moving within a cell does not make it vanish and return.
  if (tip == FCellTip || !FTip) return;
  FCellTip = tip;
  SendMessageW(FTip, TTM_POP, 0, 0);
  std::wstring wide = Widen(tip);
  TOOLINFOW tool = ControlTool(Handle());
  tool.lpszText = wide.data();
  SendMessageW(FTip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(FTip, TTM_ACTIVATE, !tip.empty(), 0);
}

int TListView::ColumnWidth(int column) const {
  int width = static_cast<int>(SendMessageW(Handle(), LVM_GETCOLUMNWIDTH, column, 0));
  return MulDiv(width, kDesignDpi, Dpi());
}

void TListView::SetColumnWidth(int column, int width) {
  if (column >= 0 && column < ColumnCount()) SendMessageW(Handle(), LVM_SETCOLUMNWIDTH, column, Scale(width));
}

void TListView::DpiChanged(int oldDpi) {
  TWnd::DpiChanged(oldDpi);
  for (int i = 0; i < ColumnCount(); ++i) {
    // The current width is scaled, not the one given to Create, so a column the user has resized
    // keeps its proportion: 150 pixels going from 144 to 192 DPI become 200.
    int width = static_cast<int>(SendMessageW(Handle(), LVM_GETCOLUMNWIDTH, i, 0));
    SendMessageW(Handle(), LVM_SETCOLUMNWIDTH, i, MulDiv(width, Dpi(), oldDpi));
  }
}

int TListView::InsertItem(int index, const std::vector<std::string>& texts) {
  if (index < 0 || index > ItemCount()) index = ItemCount();
  std::wstring caption = Widen(texts.empty() ? "" : texts[0]);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = caption.data();
  index = static_cast<int>(SendMessageW(Handle(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  if (index < 0) return -1;
  // The row goes in where the control says it put the item, and not at all if the insertion
  // failed, so both stay in step. An empty list of texts becomes one empty text.
  FRows.insert(FRows.begin() + index, texts.empty() ? std::vector<std::string>{""} : texts);
  ShowRow(index);
  return index;
}

void TListView::ShowRow(int index) {
  const std::vector<std::string>& texts = FRows[index];
  // Column 0 was set by the insertion. Texts beyond the last column stay in FRows without being
  // shown.
  for (size_t column = 1; column < std::min(texts.size(), FColumnCount); ++column) {
    std::wstring text = Widen(texts[column]);
    LVITEMW item{};
    item.iSubItem = static_cast<int>(column);
    item.pszText = text.data();
    SendMessageW(Handle(), LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
  }
}

void TListView::DeleteItem(int index) {
  if (index < 0 || index >= ItemCount()) return;
  SendMessageW(Handle(), LVM_DELETEITEM, index, 0);
  FRows.erase(FRows.begin() + index);
}

void TListView::Clear() {
  SendMessageW(Handle(), LVM_DELETEALLITEMS, 0, 0);
  FRows.clear();
}

std::string TListView::ItemText(int index, int column) const {
  if (index < 0 || index >= ItemCount() || column < 0 || column >= static_cast<int>(FRows[index].size())) return "";
  return FRows[index][column];
}

void TListView::SetItemText(int index, int column, const std::string& text) {
  if (index < 0 || index >= ItemCount() || column < 0) return;
  std::vector<std::string>& texts = FRows[index];
  if (column >= static_cast<int>(texts.size())) texts.resize(column + 1);
  texts[column] = text;
  if (column >= ColumnCount()) return;
  std::wstring wide = Widen(text);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = wide.data();
  SendMessageW(Handle(), LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
  // A status that changes under the resting pointer changes its tip too.
  if (index == FTipRow && column == FTipColumn) TrackCell(FPointer);
}

int TListView::Selected() const {
  return static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void TListView::SetSelected(int index) {
  BeginUpdate();
  // All rows are cleared first, so an index out of range leaves nothing selected. Only drawing is
  // held back: OnSelectionChanged can still run during both steps.
  SetItemState(Handle(), -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  if (index >= 0 && index < ItemCount())
    SetItemState(Handle(), index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EndUpdate();
}

int TListView::Focused() const {
  return static_cast<int>(SendMessageW(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void TListView::MakeVisible(int index) {
  if (index >= 0 && index < ItemCount()) SendMessageW(Handle(), LVM_ENSUREVISIBLE, index, FALSE);
}

bool TListView::MoveItem(int fromIndex, int toIndex) {
  if (fromIndex == toIndex || fromIndex < 0 || toIndex < 0 || fromIndex >= ItemCount() || toIndex >= ItemCount())
    return false;
  // The state is read now because it goes with the deleted row. toIndex is the place after the
  // removal: moving 0 to 2 in A, B, C leaves B, C and then gives B, C, A.
  UINT state = static_cast<UINT>(SendMessageW(Handle(), LVM_GETITEMSTATE, fromIndex, LVIS_SELECTED | LVIS_FOCUSED));
  std::vector<std::string> texts = FRows[fromIndex];
  BeginUpdate();
  DeleteItem(fromIndex);
  int index = InsertItem(toIndex, texts);
  if (state) SetItemState(Handle(), index, state, LVIS_SELECTED | LVIS_FOCUSED);
  EndUpdate();
  return true;
}

void TListView::BeginUpdate() {
  if (FUpdates++ == 0) SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
}

void TListView::EndUpdate() {
  // Calls nest, and only the last EndUpdate turns drawing on again; one without a BeginUpdate does
  // nothing. The repaint shows what changed while drawing was off.
  if (FUpdates == 0 || --FUpdates > 0) return;
  SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
}

bool TListView::Notify(NMHDR& header, LRESULT&) {
  switch (header.code) {
    case NM_CLICK:
      if (!OnClick) return false;
      OnClick();
      return true;
    case NM_DBLCLK:
      if (!OnDblClick) return false;
      OnDblClick();
      return true;
    case LVN_ITEMCHANGED: {
      auto& change = reinterpret_cast<NMLISTVIEW&>(header);
      // The XOR keeps only bits that differ, so a change of focus alone is passed over. Moving the
      // selection changes two rows, so the handler can run once for each.
      if (!OnSelectionChanged || !((change.uOldState ^ change.uNewState) & LVIS_SELECTED)) return false;
      OnSelectionChanged();
      return true;
    }
  }
  return false;
}
