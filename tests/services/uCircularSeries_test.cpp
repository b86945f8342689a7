#include "services/uCircularSeries.h"

#include <gtest/gtest.h>

namespace {

TEST(CircularSeries, KeepsTheNewestValuesInOrderAndTheirMean) {
  const struct {
    int Capacity;
    std::vector<double> Added;
    std::vector<double> Held;  // oldest first
  } cases[] = {
      {3, {1, 2, 3, 4}, {2, 3, 4}},
      {3, {1, 2}, {1, 2}},
      {1, {5, 7, 9}, {9}},
      {4, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {6, 7, 8, 9}},
  };
  // In the last case nine values pass through four places, and index 0 must still be the oldest
  // one held, 6.
  for (const auto& c : cases) {
    TNumericCircularSeries<double> series(c.Capacity);
    for (double value : c.Added) series.Add(value);
    ASSERT_EQ(series.Count(), static_cast<int>(c.Held.size()));
    double sum = 0;
    for (size_t i = 0; i < c.Held.size(); ++i) {
      EXPECT_EQ(series.Items(static_cast<int>(i)), c.Held[i]);
      sum += c.Held[i];
    }
    EXPECT_DOUBLE_EQ(series.Average(), sum / c.Held.size());
  }
}

TEST(CircularSeries, RefusesWhatItCannotHoldWithTheListMessages) {
  TNumericCircularSeries<double> series(0);
  try {
    series.Add(1);
    ADD_FAILURE();
  } catch (const EListError& e) { EXPECT_STREQ(e.what(), "List capacity is insufficient"); }
  EXPECT_EQ(series.Count(), 0);
  series.SetCapacity(3);
  for (double value : {1.0, 2.0, 3.0}) series.Add(value);
  try {
    series.Items(3);
    ADD_FAILURE();
  } catch (const EListError& e) { EXPECT_STREQ(e.what(), "List index (3) out of bounds"); }
  EXPECT_THROW(series.Items(-1), EListError);
  series.SetCapacity(3);  // drops every value
  EXPECT_EQ(series.Count(), 0);
  try {
    series.Average();
    ADD_FAILURE();
  } catch (const EListError& e) { EXPECT_STREQ(e.what(), "List is empty"); }
}

TEST(CircularSeries, TheMeanIsComputedOnceAfterEachChange) {
  TNumericCircularSeries<double> series(2);
  series.Add(4);
  EXPECT_EQ(series.Average(), 4);
  EXPECT_EQ(series.Average(), 4);
  // Two reads but one computation: the second mean came from the cache.
  EXPECT_EQ(series.Computations(), 1);
  series.Add(6);
  EXPECT_EQ(series.Average(), 5);
  EXPECT_EQ(series.Computations(), 2);
  // A refused value still counts as a change: the cache is not trusted afterwards.
  series.SetCapacity(0);
  EXPECT_THROW(series.Add(1), EListError);
  // The series is empty now, and the earlier mean of 5 must not come back.
  EXPECT_THROW(series.Average(), EListError);
}

}  // namespace
