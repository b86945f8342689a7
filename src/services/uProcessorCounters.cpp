/*
 * Turns the idle-time counters of the processors into busy fractions. On the NT family a
 * collection fetches a performance data block, ReadProcessorBlock extracts a sample from it, and
 * the former current sample becomes the previous one; usage is computed from the difference
 * between the two. On the 9x family a collection stores a single percentage instead. Both keep
 * their state in one static object that is changed without a lock, so calls must not overlap
 * across threads.
 */
#include "services/uProcessorCounters.h"

#include <algorithm>
#include <cstring>

#include "lib/SysUtils.h"
#include "services/uCpuUsage.h"

namespace {

// Object and counter name indexes of the performance data.
constexpr uint32_t ProcessorObjectIndex = 238;
constexpr uint32_t ProcessorTimeCounterIndex = 6;

// Byte offsets of the fields read from the performance data structures; they are the same on
// both architectures (the name-title pointers are 32 bits wide on each).
namespace DataBlock {
constexpr size_t HeaderLength = 24, NumObjectTypes = 28, SystemTime = 36, MinSize = 52;
}
namespace ObjectType {
constexpr size_t TotalByteLength = 0, DefinitionLength = 4, HeaderLength = 8, NameIndex = 12, NumCounters = 32,
                 NumInstances = 40, MinSize = 44;
}
namespace CounterDefinition {
constexpr size_t ByteLength = 0, NameIndex = 4, CounterOffset = 36, MinSize = 40;
}

struct TBlockReader {
  const uint8_t* Data;
  size_t Size;

  void Need(size_t offset, size_t length) const {
    // Comparing length with Size - offset, once offset is known to fit, avoids the wraparound that
    // offset + length could suffer.
    if (offset > Size || length > Size - offset) throw Exception("Unable to read performance data");
  }
  uint32_t U32(size_t offset) const {
    Need(offset, 4);
    uint32_t value;
    // Copying bytes works at any offset, whereas a cast pointer would need an aligned address.
    std::memcpy(&value, Data + offset, 4);
    return value;
  }
  uint16_t U16(size_t offset) const {
    Need(offset, 2);
    uint16_t value;
    std::memcpy(&value, Data + offset, 2);
    return value;
  }
  int64_t I64(size_t offset) const {
    Need(offset, 8);
    int64_t value;
    std::memcpy(&value, Data + offset, 8);
    return value;
  }
  // A step forward by a length read from the block; one of 0 would walk on the spot for ever.
  size_t Step(size_t offset, uint32_t length) const {
    if (length == 0) throw Exception("Unable to read performance data");
    Need(offset, length);
    return offset + length;
  }
};

struct TCollection {
  // The value -1 means that no NT collection has succeeded yet; passed to ReadProcessorBlock, it
  // asks for the object's own instance count.
  int32_t ProcessorCount = -1;
  // The buffer is kept between collections, so a size it has grown to serves the next query too.
  std::vector<uint8_t> Buffer = std::vector<uint8_t>(8192);
  std::vector<int64_t> CurrentCounters, PreviousCounters;
  int64_t CurrentTime = 0, PreviousTime = 0;
  bool Started9x = false;
  uint32_t Value9x = 0;
};

TCollection& Collection() {
  static TCollection collection;
  return collection;
}

}  // namespace

int64_t CalendarTimeTo100ns(int year, int month, int day, int hour, int minute, int second, int milliseconds) {
  // Days since 1601-01-01 of the proleptic Gregorian calendar.
  int y = month <= 2 ? year - 1 : year;
  // Rounds down for negative years as well, where plain integer division would round towards zero.
  int era = (y >= 0 ? y : y - 399) / 400;
  int yoe = y - era * 400;
  // Day of a year that starts in March, which puts the leap day last: 1 March gives 0 and 1
  // January gives (153 * 10 + 2) / 5 = 306.
  int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  int64_t daysSince1970 = int64_t(era) * 146097 + doe - 719468;
  // There are 134774 days between 1601-01-01 and 1970-01-01, so the first of these dates yields 0.
  int64_t days = daysSince1970 + 134774;
  int64_t ms = ((days * 24 + hour) * 60 + minute) * 60'000LL + second * 1000LL + milliseconds;
  return ms * 10'000;
}

TProcessorSample ReadProcessorBlock(const uint8_t* data, size_t size, int32_t instances) {
  TBlockReader block{data, size};
  block.Need(0, DataBlock::MinSize);
  size_t object = block.U32(DataBlock::HeaderLength);
  uint32_t objectCount = block.U32(DataBlock::NumObjectTypes);
  bool found = false;
  for (uint32_t i = 0; i < objectCount; ++i) {
    block.Need(object, ObjectType::MinSize);
    if (block.U32(object + ObjectType::NameIndex) == ProcessorObjectIndex) {
      found = true;
      break;
    }
    object = block.Step(object, block.U32(object + ObjectType::TotalByteLength));
  }
  if (!found) throw Exception("Unable to locate the \"Processor\" performance object");

  TProcessorSample sample;
  int32_t objectInstances = static_cast<int32_t>(block.U32(object + ObjectType::NumInstances));
  // A count given by the caller takes precedence over the one in the block, so the sample has as
  // many entries as the caller's earlier ones.
  sample.Instances = instances < 0 ? std::max<int32_t>(objectInstances, 0) : instances;

  size_t counter = object + block.U32(object + ObjectType::HeaderLength);
  uint32_t counterCount = block.U32(object + ObjectType::NumCounters);
  bool counterFound = false;
  for (uint32_t i = 0; i < counterCount; ++i) {
    block.Need(counter, CounterDefinition::MinSize);
    if (block.U32(counter + CounterDefinition::NameIndex) == ProcessorTimeCounterIndex) {
      counterFound = true;
      break;
    }
    counter = block.Step(counter, block.U32(counter + CounterDefinition::ByteLength));
  }
  if (!counterFound) throw Exception("Unable to locate the \"% of CPU usage\" performance counter");
  uint32_t counterOffset = block.U32(counter + CounterDefinition::CounterOffset);

  // The counter definitions start after HeaderLength, the instances after the longer
  // DefinitionLength; both are measured from the start of the object.
  size_t instance = object + block.U32(object + ObjectType::DefinitionLength);
  // Each instance takes at least two lengths of 4 bytes: a count beyond that cannot be read.
  if (static_cast<size_t>(sample.Instances) > size / 8) throw Exception("Unable to read performance data");
  // The check above must precede this allocation, or a damaged count could request a huge vector.
  sample.Counters.resize(sample.Instances);
  for (int32_t i = 0; i < sample.Instances; ++i) {
    // An instance is a definition followed by its counter block, each starting with its own
    // length. With an instance at 200 and lengths 32 and 16, the counter block is at 232 and the
    // next instance at 248.
    size_t counterBlock = block.Step(instance, block.U32(instance));
    sample.Counters[i] = block.I64(counterBlock + counterOffset);
    instance = block.Step(counterBlock, block.U32(counterBlock));
  }

  const size_t t = DataBlock::SystemTime;  // year, month, day of week, day, hour, minute, second, ms
  // Offset t + 4 is skipped because the day of the week is not needed for the time.
  sample.Time = CalendarTimeTo100ns(block.U16(t), block.U16(t + 2), block.U16(t + 6), block.U16(t + 8),
                                    block.U16(t + 10), block.U16(t + 12), block.U16(t + 14));
  return sample;
}

void CollectProcessorCounters() {
  TCollection& c = Collection();
  if (!ProcessorCountersPlatform::IsNT()) {
    c.Value9x = ProcessorCountersPlatform::Read9xUsage();
    c.Started9x = true;
    return;
  }
  // Fetching and parsing come before any change to the samples, so an exception in either leaves
  // the last two samples intact.
  ProcessorCountersPlatform::QueryProcessorData(c.Buffer);
  TProcessorSample sample = ReadProcessorBlock(c.Buffer.data(), c.Buffer.size(), c.ProcessorCount);
  if (c.ProcessorCount == -1) {
    c.ProcessorCount = sample.Instances;
    // Starts from zeros, so after the first collection the previous sample consists of zero
    // counters at time 0.
    c.CurrentCounters.assign(c.ProcessorCount, 0);
    c.PreviousCounters.assign(c.ProcessorCount, 0);
  }
  // The current values must be saved before the new sample overwrites them, and counters and time
  // must move together to stay a matching pair.
  c.PreviousCounters = c.CurrentCounters;
  c.CurrentCounters = sample.Counters;
  c.PreviousTime = c.CurrentTime;
  c.CurrentTime = sample.Time;
}

int32_t GetProcessorCounterCount() {
  TCollection& c = Collection();
  if (!ProcessorCountersPlatform::IsNT()) return 1;
  // If this collection raises, the count stays -1 and the next call tries again.
  if (c.ProcessorCount == -1) CollectProcessorCounters();
  return c.ProcessorCount;
}

double GetProcessorCounterUsage(int32_t index) {
  TCollection& c = Collection();
  if (!ProcessorCountersPlatform::IsNT()) {
    if (index != 0) throw Exception("CPU index out of bounds");
    if (!c.Started9x) CollectProcessorCounters();
    // Converts percent to a fraction, the unit of the NT branch: 37 becomes 0.37.
    return c.Value9x / 100.0;
  }
  if (c.ProcessorCount == -1) CollectProcessorCounters();
  if (index < 0 || index >= c.ProcessorCount) throw Exception("CPU index out of bounds");
  // Two samples with the same time would make the division below divide by zero.
  if (c.CurrentTime == c.PreviousTime) return 0;
  // The counter measures idle time in the same units as the clock, hence the subtraction from 1:
  // 2,500,000 idle units in 10,000,000 elapsed give 0.75 busy.
  return 1.0 - static_cast<double>(c.CurrentCounters[index] - c.PreviousCounters[index]) /
                   static_cast<double>(c.CurrentTime - c.PreviousTime);
}

void StopProcessorCounters() {
  TCollection& c = Collection();
  // Does nothing unless a 9x collection has succeeded since the last stop, so repeated calls are
  // harmless. Clearing the flag makes the next usage query collect again.
  if (!c.Started9x) return;
  c.Started9x = false;
  ProcessorCountersPlatform::Stop9x();
}

namespace {

// Offers the free functions through the interface. It holds no data itself, so calls through it
// and direct calls work on the same samples.
class TSystemProcessorCounters : public IProcessorCounters {
public:
  void Collect() override { CollectProcessorCounters(); }
  int32_t Count() override { return GetProcessorCounterCount(); }
  double Usage(int32_t index) override { return GetProcessorCounterUsage(index); }
};

}  // namespace

IProcessorCounters& SystemProcessorCounters() {
  static TSystemProcessorCounters counters;
  return counters;
}
