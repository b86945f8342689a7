// Linux has no such registry: every switch reads as on and no write lands.
#include "services/uPerformanceCounters.h"

namespace {

class TNoRegistry : public IPerformanceSwitchRegistry {
public:
  std::optional<uint32_t> ReadDword(const std::string&, const std::string&) override { return std::nullopt; }
  bool WriteDword(const std::string&, const std::string&, uint32_t) override { return false; }
};

}  // namespace

IPerformanceSwitchRegistry& PlatformPerformanceSwitchRegistry() {
  static TNoRegistry registry;
  return registry;
}
