// The reading order the keyboard checks hold forms to, on a laid-out grid of week-day boxes: rows
// read left to right, columns read down and then on at the top of the next, nothing else.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/TabOrder.win32.h"

namespace {

// A frame's layout: the time fields in a row, the days below in two columns (Monday to Friday,
// then the weekend), a button under them all.
const std::map<std::string, RECT> kLayout = {
    {"Hours", {0, 0, 50, 22}},   {"Minutes", {60, 0, 110, 22}}, {"Now", {120, 0, 190, 24}},
    {"Mon", {0, 40, 90, 60}},    {"Tue", {0, 64, 90, 84}},      {"Wed", {0, 88, 90, 108}},
    {"Thu", {0, 112, 90, 132}},  {"Fri", {0, 136, 90, 156}},    {"Sat", {106, 40, 196, 60}},
    {"Sun", {106, 64, 196, 84}}, {"OK", {120, 180, 190, 204}},
};

// The first stop of the order that does not follow the one before it, or "" when each does.
std::string FirstOutOfOrder(const std::vector<std::string>& order) {
  std::vector<RECT> rects;
  for (const std::string& name : order) rects.push_back(kLayout.at(name));
  for (size_t i = 1; i < rects.size(); ++i)
    if (!FollowsInReadingOrder(rects, i)) return order[i];
  return "";
}

TEST(TabOrder, ReadingOrderTakesRowsAndWholeColumnsButNoOtherWayBack) {
  const struct {
    const char* How;
    std::vector<std::string> Order;
    std::string OutOfOrder;
  } cases[] = {
      {"down each column", {"Hours", "Minutes", "Now", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "OK"}, ""},
      {"along each row", {"Hours", "Minutes", "Now", "Mon", "Sat", "Tue", "Sun", "Wed", "Thu", "Fri", "OK"}, ""},
      {"a column left before its end", {"Mon", "Tue", "Wed", "Sat", "Sun", "Thu", "Fri"}, "Sat"},
      {"the next column entered below its top", {"Mon", "Tue", "Wed", "Thu", "Fri", "Sun", "Sat"}, "Sun"},
      {"back up a column", {"Mon", "Wed", "Tue"}, "Tue"},
      {"back to the left on a row", {"Minutes", "Hours"}, "Hours"},
      {"up from a column to a row above it", {"Mon", "Tue", "Wed", "Thu", "Fri", "Now"}, "Now"},
      {"up from a single box to the row beside it", {"Fri", "Sat"}, "Sat"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstOutOfOrder(c.Order), c.OutOfOrder) << c.How;
}

}  // namespace
