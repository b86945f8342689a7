// Linux has no WMI: every query raises, as a Windows without the class does.
#include "services/uWMI.h"

namespace {

class TNoDiskCounters : public IDiskCounterSource {
public:
  bool GetLogicalDiskCounters(TLogicalDiskCounters&) override { throw EWMIError("WMI is not available"); }
};

}  // namespace

std::unique_ptr<IDiskCounterSource> CreatePlatformDiskCounterSource() { return std::make_unique<TNoDiskCounters>(); }
