// The per-processor usage counters of the system performance data: the "Processor" object of the
// NT family's performance data, or the dynamic CPU statistic of the 9x family. One set of data per
// process, which the library CPU sampler (uCpuUsage) reads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Reads a new collection; raises on failure.
void CollectProcessorCounters();
// The number of processor instances (collects first while unknown); 1 on the 9x family.
int32_t GetProcessorCounterCount();
// The busy fraction (0 to 1) of one instance between the last two collections.
double GetProcessorCounterUsage(int32_t index);
// Stops the 9x statistic; at program end.
void StopProcessorCounters();

// One collection read from a performance data block.
struct TProcessorSample {
  int32_t Instances = 0;          // instances of the "Processor" object
  std::vector<int64_t> Counters;  // its processor-time (idle) counter per instance
  int64_t Time = 0;               // the block's system time in 100-nanosecond units
};

// Reads the processor-time counters out of a performance data block. Instances is the number of
// instances to read, or -1 for as many as the object has. Every length and offset of the block is
// checked against its size: a block that is cut short or points outside itself raises rather than
// being read beyond its end.
TProcessorSample ReadProcessorBlock(const uint8_t* data, size_t size, int32_t instances);

// A calendar time of day as a count of 100-nanosecond units since 1601-01-01.
int64_t CalendarTimeTo100ns(int year, int month, int day, int hour, int minute, int second, int milliseconds);

// The platform's side.
namespace ProcessorCountersPlatform {
// The NT family, which keeps its counters in the performance data.
bool IsNT();
// Fills buffer with the performance data of the "Processor" object, growing it as needed.
void QueryProcessorData(std::vector<uint8_t>& buffer);
// 9x family: starts the statistic when not started yet and reads it in percent.
uint32_t Read9xUsage();
void Stop9x();
}  // namespace ProcessorCountersPlatform
