#include "services/uProcessorCounters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "lib/SysUtils.h"

namespace {

// A performance data block with an unrelated object, then the "Processor" object with an
// unrelated counter, the processor-time counter (at offset 8 of each counter block) and one
// instance per value.
class TBlockBuilder {
public:
  // The defaults give a block that reads well; passing another index makes the object or the
  // counter impossible to find. With two values the block is 320 bytes: header 0 to 63, unrelated
  // object 64 to 111, processor object from 112, its instances from 256, 32 bytes each.
  std::vector<uint8_t> Build(const std::vector<int64_t>& values, uint32_t processorIndex = 238,
                             uint32_t counterIndex = 6) const {
    std::vector<uint8_t> data(64, 0);
    Put(data, 24, 64);  // header length
    Put(data, 28, 2);   // object types
    // The third number is the day of the week, not the day of the month: this is 21 December 2026,
    // a Monday, at 10:00:01.500.
    const uint16_t time[] = {2026, 12, 1, 21, 10, 0, 1, 500};
    std::memcpy(data.data() + 36, time, sizeof time);

    size_t other = data.size();
    data.resize(other + 48, 0);
    Put(data, other + 0, 48);
    Put(data, other + 12, 230);

    // Positions are kept as offsets because each resize may move the buffer and would leave
    // pointers dangling.
    size_t object = data.size();
    const uint32_t header = 64, definition = header + 2 * 40;
    data.resize(object + definition, 0);
    Put(data, object + 4, definition);
    Put(data, object + 8, header);
    Put(data, object + 12, processorIndex);
    Put(data, object + 32, 2);  // counters
    Put(data, object + 40, static_cast<uint32_t>(values.size()));
    Put(data, object + header, 40);
    Put(data, object + header + 4, 7);
    Put(data, object + header + 40, 40);
    Put(data, object + header + 44, counterIndex);
    Put(data, object + header + 40 + 36, 8);
    for (int64_t value : values) {
      size_t instance = data.size();
      data.resize(instance + 16 + 16, 0);
      Put(data, instance, 16);
      Put(data, instance + 16, 16);
      // The value lies 24 bytes into the instance: 16 for the instance's own definition, then 8
      // into its counter block.
      std::memcpy(data.data() + instance + 24, &value, 8);
    }
    // The object's total length is known only after the instances have been appended, so it is
    // written last.
    Put(data, object, static_cast<uint32_t>(data.size() - object));
    return data;
  }
  // Overwrites four bytes in place without growing the vector, so the data must already reach
  // offset + 4.
  static void Put(std::vector<uint8_t>& data, size_t offset, uint32_t value) {
    std::memcpy(data.data() + offset, &value, 4);
  }
};

std::string MessageOf(const std::vector<uint8_t>& block, size_t size, int32_t instances = -1) {
  try {
    ReadProcessorBlock(block.data(), size, instances);
    return "";
  } catch (const Exception& e) { return e.Message(); }
}

TEST(ProcessorCounters, ReadsTheProcessorTimeOfEachInstanceAndTheBlockTime) {
  std::vector<uint8_t> block = TBlockBuilder().Build({111, 222, 333});
  TProcessorSample sample = ReadProcessorBlock(block.data(), block.size(), -1);
  EXPECT_EQ(sample.Instances, 3);
  EXPECT_EQ(sample.Counters, (std::vector<int64_t>{111, 222, 333}));
  EXPECT_EQ(sample.Time, CalendarTimeTo100ns(2026, 12, 21, 10, 0, 1, 500));
  // Once the count is fixed, that many instances are read.
  EXPECT_EQ(ReadProcessorBlock(block.data(), block.size(), 2).Counters, (std::vector<int64_t>{111, 222}));
}

TEST(ProcessorCounters, AMissingObjectOrCounterOrABlockCutShortRaises) {
  TBlockBuilder builder;
  std::vector<uint8_t> good = builder.Build({1, 2});
  EXPECT_EQ(MessageOf(builder.Build({1}, 230), good.size()), "Unable to locate the \"Processor\" performance object");
  EXPECT_EQ(MessageOf(builder.Build({1}, 238, 5), good.size() - 32),
            "Unable to locate the \"% of CPU usage\" performance counter");
  // The lengths end in different parts: nothing at all, inside the header, inside the unrelated
  // object, inside the counter definitions, and one byte short of the last value.
  for (size_t size : {size_t(0), size_t(40), size_t(100), size_t(200), good.size() - 1})
    EXPECT_EQ(MessageOf(good, size), "Unable to read performance data") << size;
  EXPECT_EQ(MessageOf(good, good.size(), 3), "Unable to read performance data");  // more than it holds
  std::vector<uint8_t> huge = good;
  TBlockBuilder::Put(huge, 112 + 40, 0x7FFFFFFF);  // instances of the processor object
  EXPECT_EQ(MessageOf(huge, huge.size()), "Unable to read performance data");
  std::vector<uint8_t> looping = good;
  // Walking the objects by their lengths would stay at offset 64 for ever if a zero length were
  // accepted.
  TBlockBuilder::Put(looping, 64, 0);  // an object of length 0 before the processor object
  EXPECT_EQ(MessageOf(looping, looping.size()), "Unable to read performance data");
}

TEST(ProcessorCounters, CalendarTimesCountFrom1601) {
  EXPECT_EQ(CalendarTimeTo100ns(1601, 1, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(CalendarTimeTo100ns(1970, 1, 1, 0, 0, 0, 0), 116444736000000000LL);
  // From 28 February to 1 March is two days because of the 29th; with 1.25 seconds that is
  // 172,801,250 ms, times 10,000.
  EXPECT_EQ(CalendarTimeTo100ns(2000, 3, 1, 0, 0, 1, 250) - CalendarTimeTo100ns(2000, 2, 28, 0, 0, 0, 0),
            (2 * 86400LL * 1000 + 1250) * 10'000);  // 2000 was a leap year
}

}  // namespace
