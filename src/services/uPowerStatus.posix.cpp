/*
 * Supplies a power status source whose readings always fail, leaving the caller's record
 * unchanged.
 */
#include "services/uPowerStatus.h"

namespace {

class TNoPowerStatusSource : public IPowerStatusSource {
public:
  bool ReadPowerStatus(TSystemPowerReading&) override { return false; }
};

}  // namespace

IPowerStatusSource& PlatformPowerStatusSource() {
  static TNoPowerStatusSource source;
  return source;
}
