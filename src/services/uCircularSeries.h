// A ring of the newest values up to a fixed capacity, and a numeric ring that also gives the mean
// of what it holds. The usage events keep their last samples in one to compare a moving average.
#pragma once
#include <string>
#include <vector>

#include "lib/SysUtils.h"

// A list read or written outside what it holds.
class EListError : public Exception {
public:
  using Exception::Exception;
};

template <typename T>
class TCircularSeries {
public:
  explicit TCircularSeries(int capacity = 0) { SetCapacity(capacity); }
  virtual ~TCircularSeries() = default;

  // Drops every value and resizes the storage.
  void SetCapacity(int capacity) {
    FStart = 0;
    FCount = 0;
    FItems.assign(capacity > 0 ? static_cast<size_t>(capacity) : 0, T{});
    Changed();
  }
  int Capacity() const { return static_cast<int>(FItems.size()); }
  int Count() const { return FCount; }

  // Appends the newest value; a full series overwrites its oldest. Changed runs also when the
  // series has no room at all and the call raises.
  void Add(const T& value) {
    struct TAfter {
      TCircularSeries* Series;
      ~TAfter() { Series->Changed(); }
    } after{this};
    if (FItems.empty()) throw EListError("List capacity is insufficient");
    FItems[Physical(FCount)] = value;
    if (FCount < Capacity()) ++FCount;
    else FStart = Physical(1);
  }

  // Position 0 is the oldest value, Count() - 1 the newest.
  const T& Items(int index) const {
    if (index < 0 || index >= FCount) throw EListError(Format("List index (%d) out of bounds", {index}));
    return FItems[Physical(index)];
  }

protected:
  virtual void Changed() {}

private:
  int Physical(int index) const {
    int capacity = Capacity();
    if (capacity <= 0) return -1;
    int position = index + FStart;
    while (position >= capacity) position -= capacity;
    return position;
  }

  int FStart = 0;  // where the oldest value lies
  int FCount = 0;
  std::vector<T> FItems;
};

template <typename T>
class TNumericCircularSeries : public TCircularSeries<T> {
public:
  using TCircularSeries<T>::TCircularSeries;

  // The mean of the values held, computed once after each change.
  T Average() const {
    if (FAverageValid) return FAverage;
    int count = this->Count();
    if (count <= 0) throw EListError("List is empty");
    T sum{};
    for (int i = 0; i < count; ++i) sum += this->Items(i);
    FAverage = sum / count;
    FAverageValid = true;
    ++FComputations;
    return FAverage;
  }
  // How often the mean was computed: the cache's observable effect.
  int Computations() const { return FComputations; }

protected:
  void Changed() override {
    TCircularSeries<T>::Changed();
    FAverageValid = false;
  }

private:
  mutable T FAverage{};
  mutable bool FAverageValid = false;
  mutable int FComputations = 0;
};
