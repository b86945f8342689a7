// Report-style lists: rows of texts under columns, one row selected at a time, the whole row
// highlighted. A row may hold more texts than there are columns: those are kept but not shown.
// A cell whose column is too narrow for its text shows the whole text in a tip while the pointer
// rests on it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Wnd.win32.h"

class TListView : public TWnd {
public:
  struct TColumnArgs {
    std::string Caption;  // designed
    int Width = 100;      // designed pixels
  };
  struct TCreateArgs {
    TWnd* Parent = nullptr;
    std::string Name;
    std::vector<TColumnArgs> Columns;
  };
  void Create(const TCreateArgs& args);

  int ColumnCount() const { return static_cast<int>(FColumnCount); }
  // Column widths in designed pixels (at 96 DPI), so they carry over to another DPI.
  int ColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);

  int ItemCount() const { return static_cast<int>(FRows.size()); }
  // Inserts a row (at the end when index is below 0 or past the end); returns its index. Texts
  // are the caption, then the sub-items.
  int InsertItem(int index, const std::vector<std::string>& texts);
  void DeleteItem(int index);
  void Clear();
  // Column 0 is the caption; 1 and on the sub-items, shown or not.
  std::string ItemText(int index, int column) const;
  void SetItemText(int index, int column, const std::string& text);
  const std::vector<std::string>& ItemTexts(int index) const { return FRows[index]; }

  // The selected row, or -1.
  int Selected() const;
  // Makes the row the only selected and the focused one (-1: selects nothing).
  void SetSelected(int index);
  int Focused() const;
  void MakeVisible(int index);
  // Moves a row with its texts and its selected and focused states; false when the indexes are
  // equal or either is outside the list.
  bool MoveItem(int fromIndex, int toIndex);

  // Redrawing waits until the outermost EndUpdate.
  void BeginUpdate();
  void EndUpdate();

  // The text of the tip at the pointer: the whole text of the cell it rests on while its column
  // cuts it, else empty.
  const std::string& CellTip() const { return FCellTip; }

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnSelectionChanged;

protected:
  LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
  bool Notify(NMHDR& header, LRESULT& result) override;
  void DpiChanged(int oldDpi) override;

private:
  void ShowRow(int index);
  bool IsCut(int index, int column) const;
  // Gives the tip the text of the cell at a point of the client area (the empty text hides it).
  void TrackCell(POINT at);
  HWND FTip = nullptr;
  POINT FPointer{-1, -1};
  int FTipRow = -1, FTipColumn = -1;
  std::string FCellTip;
  std::vector<std::vector<std::string>> FRows;
  size_t FColumnCount = 0;
  int FUpdates = 0;
};
