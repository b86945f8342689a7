/*
 * Turns the wishes of layout items into pixel rectangles. A pass runs in two steps: sizes are
 * asked for from the outer container inwards, with IdealSize and HeightForWidth, and then Place
 * hands each container's room down to its items. Widths are settled before heights, because a
 * wrapped text's height depends on the width it gets. The containers measure through the helpers
 * at the top, which apply the minimum sizes of the hints and, while a TMeasureScope is open,
 * answer repeated questions from a shared map.
 */
#include "ui/Layout.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

int measureScopes = 0;
// By item, DPI, question (ideal size or height for a width) and width.
std::map<std::tuple<const ILayoutItem*, int, bool, int>, TSize> measures;

// Outside a scope each call measures afresh, since nothing would empty the map. The key holds the
// item's address, so an item has to stay alive and unchanged until the outermost scope ends.
template <typename TMeasure>
TSize Measured(ILayoutItem& item, int dpi, bool forWidth, int width, TMeasure measure) {
  if (measureScopes == 0) return measure();
  auto key = std::make_tuple(&item, dpi, forWidth, width);
  if (auto found = measures.find(key); found != measures.end()) return found->second;
  // Measured before it is stored: an item's measure may measure the items inside it.
  TSize size = measure();
  measures.emplace(key, size);
  return size;
}

TSize IdealOf(ILayoutItem& item, int dpi) {
  return Measured(item, dpi, false, 0, [&] { return item.IdealSize(dpi); });
}

int HeightForWidthOf(ILayoutItem& item, int width, int dpi) {
  return Measured(item, dpi, true, width, [&] { return TSize{0, item.HeightForWidth(width, dpi)}; }).Height;
}

TSize HintedIdeal(ILayoutItem& item, const TLayoutHints& hints, int dpi) {
  TSize size = IdealOf(item, dpi);
  // Hints can raise a size but not lower it. A MinWidth of 75 at 144 DPI is 113 pixels (112.5
  // rounded up), so an item 90 wide becomes 113 and one 130 wide stays 130.
  return {std::max(size.Width, ScaleToDpi(hints.MinWidth, dpi)),
          std::max(size.Height, ScaleToDpi(hints.MinHeight, dpi))};
}

int HintedHeightForWidth(ILayoutItem& item, const TLayoutHints& hints, int width, int dpi) {
  return std::max(HeightForWidthOf(item, width, dpi), ScaleToDpi(hints.MinHeight, dpi));
}

// The ideal size with the height that the item needs at its ideal width: a wrapped text reports
// one line as its ideal height, but at its ideal width it may take several.
TSize WrappedIdeal(ILayoutItem& item, const TLayoutHints& hints, int dpi) {
  TSize size = HintedIdeal(item, hints, dpi);
  size.Height = std::max(size.Height, HintedHeightForWidth(item, hints, size.Width, dpi));
  return size;
}

// Start and extent of an item of the given size inside [start, start + room) by its alignment.
std::pair<int, int> Aligned(TAlign align, int start, int room, int size) {
  // An item never gets more than the room, and Fill ignores its size. With start 10, room 100 and
  // size 31, Center gives position 10 + 69 / 2 = 44 and End gives 79.
  size = std::min(size, room);
  switch (align) {
    case TAlign::Fill:
      return {start, room};
    case TAlign::Start:
      return {start, size};
    case TAlign::Center:
      return {start + (room - size) / 2, size};
    case TAlign::End:
      return {start + room - size, size};
  }
  return {start, room};
}

class TSpacer : public ILayoutItem {
public:
  explicit TSpacer(int designed) : FDesigned(designed) {}
  TSize IdealSize(int dpi) override { return {ScaleToDpi(FDesigned, dpi), ScaleToDpi(FDesigned, dpi)}; }
  void Place(const TRect&, int) override {}

private:
  int FDesigned;
};

}  // namespace

TMeasureScope::TMeasureScope() { ++measureScopes; }

TMeasureScope::~TMeasureScope() {
  // Emptying the map here lets the next pass see changed contents and drops the pointers to the
  // items.
  if (--measureScopes == 0) measures.clear();
}

// Takes up to Amount pixels from the items (only the stretching ones when asked), in proportion
// to their sizes; returns what was taken.
int TBox::Shrink(std::vector<int>& sizes, const std::vector<TEntry>& entries, int amount, bool stretchingOnly) {
  long long total = 0;
  for (size_t i = 0; i < sizes.size(); ++i)
    if (!stretchingOnly || entries[i].Hints.Stretch) total += sizes[i];
  if (total == 0) return 0;
  int take = static_cast<int>(std::min<long long>(amount, total)), taken = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (stretchingOnly && !entries[i].Hints.Stretch) continue;
    // Each part is rounded up and then capped by what is still to be taken, so the parts add up to
    // take exactly. Taking 11 from 50, 30 and 20 gives parts of 6, 4 and 1: the last would round
    // to 3, but only 1 is left.
    int part = static_cast<int>((static_cast<long long>(take) * sizes[i] + total - 1) / total);
    part = std::min({part, sizes[i], take - taken});
    sizes[i] -= part;
    taken += part;
  }
  return taken;
}

int ScaleToDpi(int designed, int dpi) {
  long long scaled = static_cast<long long>(designed) * dpi;
  // Integer division cuts towards zero, so half the divisor is added with the sign of the value. 6
  // at 120 DPI is 720 + 48 = 768, divided by 96 gives 8, and -6 gives -8.
  return static_cast<int>((scaled + (scaled >= 0 ? kDesignDpi / 2 : -kDesignDpi / 2)) / kDesignDpi);
}

TBox::TBox(TDirection direction, int spacing, int margin) : FDirection(direction), FSpacing(spacing), FMargin(margin) {}

TBox& TBox::Add(ILayoutItem& item, TLayoutHints hints) {
  FEntries.push_back({&item, hints});
  return *this;
}

TBox& TBox::AddSpace(int designed) {
  FSpacers.push_back(std::make_unique<TSpacer>(designed));
  // A fixed gap replaces the spacing on its sides, so it is entered as a plain item.
  return Add(*FSpacers.back());
}

TBox& TBox::AddStretch(int stretch) {
  FSpacers.push_back(std::make_unique<TSpacer>(0));
  return Add(*FSpacers.back(), {.Stretch = stretch});
}

std::vector<TBox::TEntry> TBox::Visible() {
  std::vector<TEntry> visible;
  for (const TEntry& entry : FEntries)
    if (entry.Item->IsLaidOut()) visible.push_back(entry);
  return visible;
}

// A row takes the ideal width and ignores cross. In a column a Fill item is as high as the full
// width makes it, while an item with another alignment keeps its ideal width if that fits and is
// measured at the narrower cross if not.
int TBox::MainSize(const TEntry& entry, int cross, int dpi) {
  if (FDirection == TDirection::Row) return HintedIdeal(*entry.Item, entry.Hints, dpi).Width;
  if (entry.Hints.Align == TAlign::Fill) return HintedHeightForWidth(*entry.Item, entry.Hints, cross, dpi);
  TSize ideal = WrappedIdeal(*entry.Item, entry.Hints, dpi);
  return ideal.Width <= cross ? ideal.Height : HintedHeightForWidth(*entry.Item, entry.Hints, cross, dpi);
}

int TBox::CrossSize(const TEntry& entry, int dpi) {
  TSize ideal = WrappedIdeal(*entry.Item, entry.Hints, dpi);
  return FDirection == TDirection::Row ? ideal.Height : ideal.Width;
}

int TBox::CrossSizeAt(const TEntry& entry, int main, int dpi) {
  if (FDirection == TDirection::Column) return CrossSize(entry, dpi);
  // In a row an item's width is its share of the row, and a wrapped text's height follows it.
  return std::max(HintedIdeal(*entry.Item, entry.Hints, dpi).Height,
                  HintedHeightForWidth(*entry.Item, entry.Hints, main, dpi));
}

TSize TBox::IdealSize(int dpi) {
  std::vector<TEntry> visible = Visible();
  int main = 0, cross = 0;
  for (const TEntry& entry : visible) {
    TSize ideal = WrappedIdeal(*entry.Item, entry.Hints, dpi);
    main += FDirection == TDirection::Row ? ideal.Width : ideal.Height;
    cross = std::max(cross, CrossSize(entry, dpi));
  }
  // One gap fewer than there are visible entries. Spacers count as entries, and hidden items leave
  // no gap behind.
  if (visible.size() > 1) main += ScaleToDpi(FSpacing, dpi) * static_cast<int>(visible.size() - 1);
  int margins = 2 * ScaleToDpi(FMargin, dpi);
  return FDirection == TDirection::Row ? TSize{main + margins, cross + margins}
                                       : TSize{cross + margins, main + margins};
}

int TBox::HeightForWidth(int width, int dpi) {
  int margin = ScaleToDpi(FMargin, dpi);
  int inner = std::max(0, width - 2 * margin);
  std::vector<TEntry> visible = Visible();
  if (FDirection == TDirection::Row) {
    // A row shares out the width just as Place does, so each height is measured at the width the
    // item will get. The crossRoom of 0 has no effect, because MainSize ignores it in a row.
    std::vector<int> widths = MainSizes(visible, inner, 0, dpi);
    int height = 0;
    for (size_t i = 0; i < visible.size(); ++i) height = std::max(height, CrossSizeAt(visible[i], widths[i], dpi));
    return height + 2 * margin;
  }
  int height = 0;
  for (const TEntry& entry : visible) height += MainSize(entry, inner, dpi);
  if (visible.size() > 1) height += ScaleToDpi(FSpacing, dpi) * static_cast<int>(visible.size() - 1);
  return height + 2 * margin;
}

std::vector<int> TBox::MainSizes(const std::vector<TEntry>& visible, int mainRoom, int crossRoom, int dpi) {
  int spacing = ScaleToDpi(FSpacing, dpi);
  std::vector<int> sizes;
  int used = visible.empty() ? 0 : spacing * static_cast<int>(visible.size() - 1);
  int stretchTotal = 0;
  for (const TEntry& entry : visible) {
    sizes.push_back(MainSize(entry, crossRoom, dpi));
    used += sizes.back();
    stretchTotal += entry.Hints.Stretch;
  }
  // Spare room goes to the stretching items; a shortage is taken from them first, then from
  // every item alike, so nothing is pushed outside the box.
  int spare = mainRoom - used;
  if (spare > 0 && stretchTotal > 0) {
    int given = 0, last = 0;
    for (size_t i = 0; i < visible.size(); ++i) {
      if (!visible[i].Hints.Stretch) continue;
      int share = static_cast<int>(static_cast<long long>(spare) * visible[i].Hints.Stretch / stretchTotal);
      sizes[i] += share;
      given += share;
      last = static_cast<int>(i);
    }
    // Shares are rounded down, so the last stretching item gets the remainder: a spare of 100 at
    // stretches 1 and 2 gives 33 and 66, and the last pixel makes it 67.
    sizes[last] += spare - given;
  } else if (spare < 0) {
    // Shrink returns what it took, so spare climbs back towards 0. When 50 pixels are short and
    // the stretching items hold 30, they drop to 0 and the other 20 come from the rest.
    spare += Shrink(sizes, visible, -spare, true);
    if (spare < 0) Shrink(sizes, visible, -spare, false);
  }
  return sizes;
}

void TBox::Place(const TRect& bounds, int dpi) {
  int margin = ScaleToDpi(FMargin, dpi), spacing = ScaleToDpi(FSpacing, dpi);
  bool row = FDirection == TDirection::Row;
  int mainStart = (row ? bounds.Left : bounds.Top) + margin;
  int mainRoom = std::max(0, (row ? bounds.Width : bounds.Height) - 2 * margin);
  int crossStart = (row ? bounds.Top : bounds.Left) + margin;
  int crossRoom = std::max(0, (row ? bounds.Height : bounds.Width) - 2 * margin);

  std::vector<TEntry> visible = Visible();
  std::vector<int> sizes = MainSizes(visible, mainRoom, crossRoom, dpi);
  int position = mainStart;
  for (size_t i = 0; i < visible.size(); ++i) {
    // Lengths along the box come first, because in a row the height of a wrapped text depends on
    // the width it was just given.
    auto [crossPos, crossSize] =
        Aligned(visible[i].Hints.Align, crossStart, crossRoom, CrossSizeAt(visible[i], sizes[i], dpi));
    TRect placed =
        row ? TRect{position, crossPos, sizes[i], crossSize} : TRect{crossPos, position, crossSize, sizes[i]};
    visible[i].Item->Place(placed, dpi);
    position += sizes[i] + spacing;
  }
}

TGrid::TGrid(int columns, int spacing, int margin)
    : FColumns(columns), FSpacing(spacing), FMargin(margin), FStretch(columns, 0) {}

TGrid& TGrid::Add(ILayoutItem& item, int row, int column, TLayoutHints hints, int columnSpan) {
  // The span is cut to the columns that remain and is at least 1: a span of 5 from column 1 of 3
  // becomes 2. The column itself is not adjusted and has to be below FColumns.
  FCells.push_back({&item, row, column, std::max(1, std::min(columnSpan, FColumns - column)), hints});
  FRows = std::max(FRows, row + 1);
  return *this;
}

TGrid& TGrid::SetColumnStretch(int column, int stretch) {
  FStretch[column] = stretch;
  return *this;
}

std::vector<int> TGrid::ColumnWidths(int dpi) {
  std::vector<int> widths(FColumns, 0);
  for (const TCell& cell : FCells)
    if (cell.Span == 1 && cell.Item->IsLaidOut())
      widths[cell.Column] = std::max(widths[cell.Column], HintedIdeal(*cell.Item, cell.Hints, dpi).Width);
  // A spanning cell that does not fit widens the last column it covers.
  for (const TCell& cell : FCells) {
    if (cell.Span == 1 || !cell.Item->IsLaidOut()) continue;
    // Single cells have set the widths by now, and a spanning cell adds only what is missing.
    // Columns of 50 and 60 with a gap of 6 offer 116, so a cell that wants 140 widens the second
    // to 84.
    int missing = HintedIdeal(*cell.Item, cell.Hints, dpi).Width - SpanWidth(widths, cell, dpi);
    if (missing > 0) widths[cell.Column + cell.Span - 1] += missing;
  }
  return widths;
}

int TGrid::SpanWidth(const std::vector<int>& widths, const TCell& cell, int dpi) {
  int width = ScaleToDpi(FSpacing, dpi) * (cell.Span - 1);
  for (int c = cell.Column; c < cell.Column + cell.Span; ++c) width += widths[c];
  return width;
}

std::vector<int> TGrid::RowHeights(const std::vector<int>& widths, int dpi) {
  std::vector<int> heights(FRows, 0);
  for (const TCell& cell : FCells) {
    if (!cell.Item->IsLaidOut()) continue;
    int height = HintedHeightForWidth(*cell.Item, cell.Hints, SpanWidth(widths, cell, dpi), dpi);
    heights[cell.Row] = std::max(heights[cell.Row], height);
  }
  return heights;
}

TSize TGrid::IdealSize(int dpi) {
  std::vector<int> widths = ColumnWidths(dpi);
  std::vector<int> heights = RowHeights(widths, dpi);
  int spacing = ScaleToDpi(FSpacing, dpi), margins = 2 * ScaleToDpi(FMargin, dpi);
  TSize size{margins + spacing * (FColumns - 1), margins};
  for (int w : widths) size.Width += w;
  int rows = 0;
  for (int h : heights) {
    size.Height += h;
    // Rows without height, such as those whose items are all hidden, get no gap; columns keep
    // theirs even when empty.
    rows += h > 0;
  }
  size.Height += spacing * std::max(0, rows - 1);
  return size;
}

void TGrid::Place(const TRect& bounds, int dpi) {
  int spacing = ScaleToDpi(FSpacing, dpi), margin = ScaleToDpi(FMargin, dpi);
  std::vector<int> widths = ColumnWidths(dpi);
  int used = spacing * (FColumns - 1), stretchTotal = 0;
  for (int c = 0; c < FColumns; ++c) {
    used += widths[c];
    stretchTotal += FStretch[c];
  }
  int spare = bounds.Width - 2 * margin - used;
  if (stretchTotal > 0 && spare > 0) {
    // What the rounding leaves goes to the last stretching column, so the grid fills its room.
    int given = 0, last = 0;
    for (int c = 0; c < FColumns; ++c) {
      if (!FStretch[c]) continue;
      int share = static_cast<int>(static_cast<long long>(spare) * FStretch[c] / stretchTotal);
      widths[c] += share;
      given += share;
      last = c;
    }
    widths[last] += spare - given;
  }
  // Heights wait for the final widths, because a stretched column may need fewer lines for its
  // text.
  std::vector<int> heights = RowHeights(widths, dpi);

  std::vector<int> lefts(FColumns), tops(FRows);
  for (int c = 0, x = bounds.Left + margin; c < FColumns; x += widths[c] + spacing, ++c) lefts[c] = x;
  // A row of height 0 adds no gap, in step with IdealSize, so the next row starts at the same top.
  for (int r = 0, y = bounds.Top + margin; r < FRows; y += heights[r] + (heights[r] > 0 ? spacing : 0), ++r)
    tops[r] = y;
  for (const TCell& cell : FCells) {
    if (!cell.Item->IsLaidOut()) continue;
    int room = SpanWidth(widths, cell, dpi);
    auto [left, width] =
        Aligned(cell.Hints.Align, lefts[cell.Column], room, HintedIdeal(*cell.Item, cell.Hints, dpi).Width);
    cell.Item->Place({left, tops[cell.Row], width, heights[cell.Row]}, dpi);
  }
}
