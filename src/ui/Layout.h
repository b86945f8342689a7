// Layout of a window's controls, apart from the controls themselves: every item reports the size
// it would like at a DPI, and the containers below share out the room they are given. Lengths
// written in code (spacing, margins, minimum sizes) are designed pixels at 96 DPI, scaled to the
// window's DPI; the items' own sizes are real pixels.
#pragma once
#include <memory>
#include <vector>

struct TSize {
  int Width = 0;
  int Height = 0;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }
  int Bottom() const { return Top + Height; }
};

constexpr int kDesignDpi = 96;
// A designed length at a DPI, rounded to the nearest pixel.
int ScaleToDpi(int designed, int dpi);

class ILayoutItem {
public:
  virtual ~ILayoutItem() = default;
  // Hidden controls take no room.
  virtual bool IsLaidOut() { return true; }
  virtual TSize IdealSize(int dpi) = 0;
  // Items whose height depends on their width (word-wrapped text) override this.
  virtual int HeightForWidth(int width, int dpi) { return IdealSize(dpi).Height; }
  virtual void Place(const TRect& bounds, int dpi) = 0;
};

// Within a layout pass each item is measured once for each question (its ideal size, its height
// for a width): the containers ask their items again and again while they measure and place,
// and a control's own measure may be slow. A window opens this scope around its pass; nested
// scopes share the outermost one, and the measures are forgotten when it ends. Nothing may
// change an item's content during a pass.
class TMeasureScope {
public:
  TMeasureScope();
  ~TMeasureScope();
  TMeasureScope(const TMeasureScope&) = delete;
  TMeasureScope& operator=(const TMeasureScope&) = delete;
};

enum class TAlign { Fill, Start, Center, End };

struct TLayoutHints {
  int Stretch = 0;                  // share of the spare room along the box (0: keeps its size)
  TAlign Align = TAlign::Fill;      // across the box, or horizontally in a grid cell
  int MinWidth = 0, MinHeight = 0;  // designed pixels
};

// Items in a row or a column, with a gap between neighbours.
class TBox : public ILayoutItem {
public:
  enum class TDirection { Row, Column };
  explicit TBox(TDirection direction, int spacing = 6, int margin = 0);

  TBox& Add(ILayoutItem& item, TLayoutHints hints = {});
  TBox& AddSpace(int designed);
  TBox& AddStretch(int stretch = 1);

  TSize IdealSize(int dpi) override;
  int HeightForWidth(int width, int dpi) override;
  void Place(const TRect& bounds, int dpi) override;

private:
  struct TEntry {
    ILayoutItem* Item;
    TLayoutHints Hints;
  };
  std::vector<TEntry> Visible();
  int MainSize(const TEntry& entry, int cross, int dpi);
  int CrossSize(const TEntry& entry, int dpi);
  int CrossSizeAt(const TEntry& entry, int main, int dpi);
  // Each item's length along the box when the box has mainRoom for them (crossRoom across).
  std::vector<int> MainSizes(const std::vector<TEntry>& visible, int mainRoom, int crossRoom, int dpi);
  static int Shrink(std::vector<int>& sizes, const std::vector<TEntry>& entries, int amount, bool stretchingOnly);

  TDirection FDirection;
  int FSpacing, FMargin;
  std::vector<TEntry> FEntries;
  std::vector<std::unique_ptr<ILayoutItem>> FSpacers;
};

// Items in cells of rows and columns; a column is as wide as its widest single cell, a row as
// high as its highest cell. Spare width goes to the stretching columns.
class TGrid : public ILayoutItem {
public:
  explicit TGrid(int columns, int spacing = 6, int margin = 0);

  TGrid& Add(ILayoutItem& item, int row, int column, TLayoutHints hints = {}, int columnSpan = 1);
  TGrid& SetColumnStretch(int column, int stretch);

  TSize IdealSize(int dpi) override;
  void Place(const TRect& bounds, int dpi) override;

private:
  struct TCell {
    ILayoutItem* Item;
    int Row, Column, Span;
    TLayoutHints Hints;
  };
  std::vector<int> ColumnWidths(int dpi);
  std::vector<int> RowHeights(const std::vector<int>& widths, int dpi);
  int SpanWidth(const std::vector<int>& widths, const TCell& cell, int dpi);

  int FColumns, FSpacing, FMargin;
  std::vector<int> FStretch;
  std::vector<TCell> FCells;
  int FRows = 0;
};
