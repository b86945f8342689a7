// Linux has no performance data of the Windows kind: a collection fails.
#include "services/uProcessorCounters.h"

#include "lib/SysUtils.h"

namespace ProcessorCountersPlatform {
bool IsNT() { return true; }
void QueryProcessorData(std::vector<uint8_t>&) { throw Exception("Unable to read performance data"); }
uint32_t Read9xUsage() { throw Exception("Unable to read performance data"); }
void Stop9x() {}
}  // namespace ProcessorCountersPlatform
