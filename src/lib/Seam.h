// One installed implementation of an interface through which code reaches something that tests
// must not do for real: the program installs the real one at start-up, tests a fake.
#pragma once
#include <stdexcept>
#include <utility>

template <typename TInterface>
class TSeam {
public:
  // Missing is the text of the error raised while none is installed.
  explicit constexpr TSeam(const char* missing) : FMissing(missing) {}

  // Raises std::logic_error while none is installed.
  TInterface& Get() const {
    if (!FInstalled) throw std::logic_error(FMissing);
    return *FInstalled;
  }
  // Installs the implementation (not owned) and returns the one it replaces; nullptr uninstalls.
  TInterface* Set(TInterface* installed) { return std::exchange(FInstalled, installed); }

private:
  const char* FMissing;
  TInterface* FInstalled = nullptr;
};
