// Linux builds have no IP Helper library: it never loads and every table is empty.
#include "services/uIPUtils.h"

namespace {

class TNoIpHelper : public IIpHelper {
public:
  bool Load() override { return false; }
  bool Loaded() const override { return false; }
  void Unload() override {}
  TMibIfRows InterfaceRows() override { return {}; }
  TMibIpAddrRows AddressRows() override { return {}; }
  bool InterfaceRow(uint32_t, TMibIfRow&) override { return false; }
};

}  // namespace

IIpHelper& PlatformIpHelper() {
  static TNoIpHelper helper;
  return helper;
}
