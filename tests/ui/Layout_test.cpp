#include "ui/Layout.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// An item with a fixed ideal size (or a text that wraps: its height grows as its width shrinks).
struct TFakeItem : ILayoutItem {
  TFakeItem(int width, int height, bool wraps = false) : Ideal{width, height}, Wraps(wraps) {}
  bool IsLaidOut() override { return !Hidden; }
  TSize IdealSize(int) override { return Ideal; }
  int HeightForWidth(int width, int) override {
    if (!Wraps || width <= 0) return Ideal.Height;
    int lines = (Ideal.Width + width - 1) / width;
    return lines * Ideal.Height;
  }
  void Place(const TRect& bounds, int) override { Placed = bounds; }
  TSize Ideal;
  bool Wraps;
  bool Hidden = false;
  TRect Placed{-1, -1, -1, -1};
};

bool SameRect(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}
#define EXPECT_RECT(actual, l, t, w, h)            \
  EXPECT_TRUE(SameRect(actual, TRect{l, t, w, h})) \
      << #actual << " = " << (actual).Left << "," << (actual).Top << " " << (actual).Width << "x" << (actual).Height

TEST(Layout, ScaleRoundsToTheNearestPixel) {
  struct {
    int designed, dpi, expected;
  } cases[] = {{6, 96, 6}, {6, 192, 12}, {7, 120, 9}, {75, 144, 113}, {-6, 144, -9}, {0, 192, 0}};
  for (const auto& c : cases) EXPECT_EQ(ScaleToDpi(c.designed, c.dpi), c.expected) << c.designed << "@" << c.dpi;
}

TEST(Layout, RowGivesSpareRoomToStretchingItemsAndAlignsAcross) {
  TFakeItem label(40, 10), edit(50, 20), button(30, 24);
  TBox row(TBox::TDirection::Row, 6, 4);
  row.Add(label, {.Align = TAlign::Center}).Add(edit, {.Stretch = 1}).Add(button, {.Align = TAlign::End});
  EXPECT_EQ(row.IdealSize(96).Width, 4 + 40 + 6 + 50 + 6 + 30 + 4);
  EXPECT_EQ(row.IdealSize(96).Height, 24 + 8);

  row.Place({0, 0, 200, 40}, 96);
  EXPECT_RECT(label.Placed, 4, 4 + (32 - 10) / 2, 40, 10);
  EXPECT_RECT(edit.Placed, 50, 4, 200 - 8 - 40 - 30 - 12, 32);
  EXPECT_RECT(button.Placed, 200 - 4 - 30, 4 + 32 - 24, 30, 24);
}

TEST(Layout, ShortageIsTakenFromStretchingItemsFirstAndNothingLeavesTheBox) {
  TFakeItem fixed(100, 10), stretching(100, 10);
  TBox row(TBox::TDirection::Row, 10);
  row.Add(fixed).Add(stretching, {.Stretch = 1});
  row.Place({0, 0, 150, 10}, 96);
  EXPECT_RECT(fixed.Placed, 0, 0, 100, 10);
  EXPECT_RECT(stretching.Placed, 110, 0, 40, 10);

  row.Place({0, 0, 60, 10}, 96);  // even the fixed one must give way
  EXPECT_LE(stretching.Placed.Right(), 60);
  EXPECT_EQ(stretching.Placed.Width, 0);
  EXPECT_LE(fixed.Placed.Right() + 10, 60);
}

TEST(Layout, HiddenItemsTakeNoRoomAndNoSpacing) {
  TFakeItem a(10, 10), hidden(10, 10), b(10, 10);
  hidden.Hidden = true;
  TBox column(TBox::TDirection::Column, 5);
  column.Add(a).Add(hidden).Add(b);
  EXPECT_EQ(column.IdealSize(96).Height, 25);
  column.Place({0, 0, 10, 100}, 96);
  EXPECT_EQ(b.Placed.Top, 15);
}

TEST(Layout, ColumnAsksWrappingTextForItsHeightAtTheGivenWidth) {
  TFakeItem text(300, 10, true), button(50, 20);
  TBox column(TBox::TDirection::Column, 0);
  column.Add(text).Add(button, {.Align = TAlign::End});
  EXPECT_EQ(column.HeightForWidth(100, 96), 30 + 20);
  column.Place({0, 0, 100, 200}, 96);
  EXPECT_RECT(text.Placed, 0, 0, 100, 30);
  EXPECT_RECT(button.Placed, 50, 30, 50, 20);
}

// A message box: an icon beside a text that wraps, in a column above a button. The text must not
// be cut to the row's one-line height wherever the row stands.
TEST(Layout, RowGivesWrappingTextTheHeightOfItsTextAtTheWidthItGets) {
  TFakeItem icon(32, 32), text(300, 10, true), button(50, 20);
  TBox row(TBox::TDirection::Row, 12);
  row.Add(icon, {.Align = TAlign::Start}).Add(text, {.Stretch = 1});
  TBox column(TBox::TDirection::Column, 6);
  column.Add(row).Add(button, {.Align = TAlign::End});

  // 100 pixels leave the text 56: six lines of 10.
  EXPECT_EQ(row.HeightForWidth(100, 96), 60);
  EXPECT_EQ(column.HeightForWidth(100, 96), 60 + 6 + 20);
  column.Place({0, 0, 100, 86}, 96);
  EXPECT_RECT(icon.Placed, 0, 0, 32, 32);
  EXPECT_RECT(text.Placed, 44, 0, 56, 60);
  EXPECT_RECT(button.Placed, 50, 66, 50, 20);

  // With room for the whole text on one line the row is as high as the icon.
  EXPECT_EQ(row.HeightForWidth(400, 96), 32);
  // A row nested in a row asks its wrapping text too.
  TFakeItem label(30, 10);
  TBox outer(TBox::TDirection::Row, 0);
  outer.Add(label).Add(row, {.Stretch = 1});
  EXPECT_EQ(outer.HeightForWidth(130, 96), 60);
  outer.Place({0, 0, 130, 60}, 96);
  EXPECT_RECT(text.Placed, 74, 0, 56, 60);
}

// The ideal size of a box holds the wrapped height of a text at the text's own ideal width.
TEST(Layout, IdealSizeOfABoxHoldsTheWrappedHeightOfItsTexts) {
  struct TCappedText : TFakeItem {
    // Ideal width capped below the text's width, as a wrapping label caps it.
    TCappedText() : TFakeItem(100, 10, true) {}
    int HeightForWidth(int width, int) override { return width >= 300 ? 10 : (300 + width - 1) / width * 10; }
  } text;
  TFakeItem icon(16, 16);
  TBox row(TBox::TDirection::Row, 12);
  row.Add(icon).Add(text);
  EXPECT_EQ(row.IdealSize(96).Height, 30);
  EXPECT_EQ(row.IdealSize(96).Width, 16 + 12 + 100);
  TBox column(TBox::TDirection::Column, 0);
  column.Add(text);
  EXPECT_EQ(column.IdealSize(96).Height, 30);
}

TEST(Layout, DesignedLengthsScaleWithTheDpiButItemSizesDoNot) {
  TFakeItem a(20, 10), b(20, 10);
  TBox row(TBox::TDirection::Row, 6, 8);
  row.Add(a).AddSpace(10).Add(b, {.MinWidth = 30});
  EXPECT_EQ(row.IdealSize(96).Width, 8 + 20 + 6 + 10 + 6 + 30 + 8);
  EXPECT_EQ(row.IdealSize(192).Width, 16 + 20 + 12 + 20 + 12 + 60 + 16);
}

TEST(Layout, GridAlignsColumnsAcrossRowsAndStretchesTheChosenColumn) {
  TFakeItem shortLabel(30, 10), longLabel(60, 10), edit1(50, 20), edit2(80, 20), wide(200, 15);
  TGrid grid(2, 4);
  grid.Add(shortLabel, 0, 0).Add(edit1, 0, 1);
  grid.Add(longLabel, 1, 0).Add(edit2, 1, 1, {.Align = TAlign::Start});
  grid.Add(wide, 2, 0, {}, 2);
  grid.SetColumnStretch(1, 1);
  TSize ideal = grid.IdealSize(96);
  EXPECT_EQ(ideal.Width, 200);  // the spanning row widens the last column it covers
  EXPECT_EQ(ideal.Height, 20 + 4 + 20 + 4 + 15);

  grid.Place({10, 10, 300, 100}, 96);
  EXPECT_RECT(shortLabel.Placed, 10, 10, 60, 20);
  EXPECT_RECT(edit1.Placed, 74, 10, 300 - 64, 20);
  EXPECT_RECT(edit2.Placed, 74, 34, 80, 20);
  EXPECT_RECT(wide.Placed, 10, 58, 300, 15);
}

TEST(Layout, GridSharesSpareWidthAmongStretchingColumnsAndFillsItsRoom) {
  TFakeItem restart(100, 25), cancel(100, 25), exit(110, 25), ok(75, 25);
  TGrid grid(3, 6);
  grid.Add(restart, 0, 0).Add(cancel, 0, 1).Add(exit, 0, 2).Add(ok, 1, 0, {}, 3);
  for (int column = 0; column < 3; ++column) grid.SetColumnStretch(column, 1);
  grid.Place({0, 0, 335, 56}, 96);  // 13 pixels to share: 4, 4 and the rest
  EXPECT_RECT(restart.Placed, 0, 0, 104, 25);
  EXPECT_RECT(cancel.Placed, 110, 0, 104, 25);
  EXPECT_RECT(exit.Placed, 220, 0, 115, 25);
  EXPECT_RECT(ok.Placed, 0, 31, 335, 25);
}

// A wrapping text in a row inside a column, as a window's pass places it: with a measure scope
// open, each question reaches the item once and the result is the same as without; once the
// scope has ended, a changed item is measured afresh.
TEST(Layout, MeasureScopeAsksEachItemOnceAndForgetsWhenItEnds) {
  struct TCountingItem : TFakeItem {
    using TFakeItem::TFakeItem;
    TSize IdealSize(int dpi) override {
      ++Ideals;
      return TFakeItem::IdealSize(dpi);
    }
    int HeightForWidth(int width, int dpi) override {
      ++Heights;
      return TFakeItem::HeightForWidth(width, dpi);
    }
    int Ideals = 0, Heights = 0;
  };
  TCountingItem text(120, 10, true), button(30, 24);
  TBox row(TBox::TDirection::Row, 6);
  row.Add(text, {.Stretch = 1}).Add(button, {.Align = TAlign::Center});
  TBox column(TBox::TDirection::Column, 4, 2);
  column.Add(row);
  auto place = [&] {
    column.Place({0, 0, 100, 80}, 96);
    return std::make_pair(text.Placed, button.Placed);
  };

  auto unscoped = place();
  EXPECT_GT(text.Ideals, 1);  // the boxes ask again and again: what the scope is for
  text.Ideals = button.Ideals = 0;
  std::pair<TRect, TRect> scoped;
  {
    TMeasureScope measures;
    scoped = place();
    EXPECT_EQ(text.Ideals, 1);
    EXPECT_EQ(button.Ideals, 1);
    TMeasureScope nested;
    place();
    EXPECT_EQ(text.Ideals, 1);
  }
  EXPECT_TRUE(SameRect(scoped.first, unscoped.first) && SameRect(scoped.second, unscoped.second));

  button.Ideal = {40, 24};
  {
    TMeasureScope measures;
    place();
  }
  EXPECT_RECT(button.Placed, 100 - 2 - 40, button.Placed.Top, 40, 24);
}

}  // namespace
