// The usage events on the real samplers and the real Windows timer, for what Wine provides.
#include <gtest/gtest.h>

#include "items/events/uEventCPUUsage.h"
#include "items/events/uEventNetworkUsage.h"
#include "items/events/uUsageEvent.h"
#include "lib/WinApi.win32.h"
#include "support/Win32TestLoop.win32.h"

namespace {

// The user's separator of a kind set for the test's lifetime, and put back after it.
class TUserSeparator {
public:
  TUserSeparator(LCTYPE type, const wchar_t* value) : FType(type) {
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, FSaved, 8);
    FSet = SetLocaleInfoW(LOCALE_USER_DEFAULT, type, value) != FALSE;
  }
  ~TUserSeparator() { SetLocaleInfoW(LOCALE_USER_DEFAULT, FType, FSaved); }
  bool Set() const { return FSet; }

private:
  LCTYPE FType;
  wchar_t FSaved[8] = {};
  bool FSet;
};

TEST(Win32UsageEvents, NumbersTakeTheUsersSeparators) {
  TUserSeparator thousands(LOCALE_STHOUSAND, L".");
  TUserSeparator point(LOCALE_SDECIMAL, L",");
  ASSERT_TRUE(thousands.Set() && point.Set());
  EXPECT_EQ(FormatGroupedNumber(1234567.26, 1), "1.234.567,3");
  EXPECT_EQ(FormatGroupedNumber(1023.6, 0), "1.024");
}

TEST(Win32UsageEvents, CPUAndLoopbackEventsMeasureOnTheRealTimer) {
  auto cpu = TZeEventObject::Create<TZeEventCPUUsage>();
  cpu->SetSettingsString("DIRECTION=False;USAGE=101;SECONDS=2;");  // always below 101%
  // The loopback interface is the first one without a hardware address.
  auto network = TZeEventObject::Create<TZeEventNetworkUsage>();
  network->SetSettingsString("INTERFACE=00-00-00-00-00-00;USAGE=1000000;SECONDS=2;");
  cpu->Start();
  network->Start();
  EXPECT_TRUE(PumpUntil([&] { return cpu->Triggered() && network->Triggered(); }));
  EXPECT_EQ(cpu->GetStatusText().rfind("Usage ", 0), 0u) << cpu->GetStatusText();
  EXPECT_GE(cpu->LastValue(), 0);
  EXPECT_LE(cpu->LastValue(), 100);
  EXPECT_GE(network->Speed(), 0);
  EXPECT_NE(network->GetStatusText().find(" KB/s outside of limit for "), std::string::npos)
      << network->GetStatusText();
  cpu->Stop();
  network->Stop();
}

}  // namespace
