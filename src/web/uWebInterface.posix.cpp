#include "web/uWebInterface.h"

// Other systems build the web interface for its tests, which install a system of their own.
IWebInterfaceSystem& PlatformWebInterfaceSystem() {
  class TPosixSystem : public IWebInterfaceSystem {
  public:
    std::string ApplicationTitle() override { return "Zentrio"; }
    void SaveApplicationIcon(std::string&) override { throw Exception("The application icon needs Windows"); }
    std::string CurrentUserName() override { return {}; }
    int64_t SecondsSinceBoot() override { return 0; }
    std::vector<std::string> MachineNames() override { return {}; }
  };
  static TPosixSystem system;
  return system;
}
