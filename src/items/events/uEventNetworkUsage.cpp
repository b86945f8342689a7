#include "items/events/uEventNetworkUsage.h"

#include "items/events/uUsageTexts.h"
#include "lib/SysUtils.h"
#include "services/uMessageLoop.h"

namespace {

constexpr TResourceString name_event_networkusage{"uplannerevents.name_event_networkusage", "Network Usage"};
constexpr TResourceString seventdownloadbelowvaluefornumseconds{"uplannerevents.seventdownloadbelowvaluefornumseconds",
                                                                "Download below %s for %s seconds"};
constexpr TResourceString seventuploadbelowvaluefornumseconds{"uplannerevents.seventuploadbelowvaluefornumseconds",
                                                              "Upload below %s for %s seconds"};

}  // namespace

std::string TZeEventNetworkUsage::GetStatusText() const {
  if (!FTimer.Enabled()) return "";
  return UsageStatusText(SpeedText(FSpeed, 1), FCounter);
}

std::string TZeEventNetworkUsage::GetDescription() const {
  const TResourceString* format = &seventbelowvaluefornumseconds;
  if (FConfig.Traffic == TNetworkTraffic::ntDownload) format = &seventdownloadbelowvaluefornumseconds;
  if (FConfig.Traffic == TNetworkTraffic::ntUpload) format = &seventuploadbelowvaluefornumseconds;
  return UsageDescription(*format, SpeedLimitText(FConfig.Usage), FConfig.Seconds, FConfig.UseAverage);
}

const TSettingsKeys<TNetworkUsageConfig>& TZeEventNetworkUsage::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("Interface", &TConfig::Interface)
                               .Add("Usage", &TConfig::Usage)
                               .Add("Seconds", &TConfig::Seconds)
                               .Add("Traffic", &TConfig::Traffic)
                               .Add("UseAverage", &TConfig::UseAverage);
  return keys;
}

void TZeEventNetworkUsage::InitNames() {
  FID = "NetworkUsage";
  FName = name_event_networkusage;
}

void TZeEventNetworkUsage::DoStart() {
  if (!IpHelperLibraryLoaded() && !LoadIpHelperLibrary())
    throw Exception("Not able to load IP Helper library: iphlpapi.dll");
  if (!FindInterfaceIndexByMac(FConfig.Interface, FIfIndex))
    throw Exception("Cannot get index for interface: " + FConfig.Interface);
  if (!GetInterfaceRow(FIfIndex, FIfRow))
    throw Exception("Failed to collect data from interface: " + FConfig.Interface);
  FLastTick = MessageLoop().TickCount64();
  FSpeed = -1;
  StartChecks(FConfig.Seconds, 0, FConfig.UseAverage);
}

void TZeEventNetworkUsage::DoTimer() {
  uint64_t now = MessageLoop().TickCount64();
  // Must be worked out before ReadOctets, which moves FLastTick to now.
  double seconds = static_cast<double>(now - FLastTick) / 1000.0;
  // Two checks on the same tick would divide by zero. The baseline stays, so the next check picks
  // these octets up.
  if (!(seconds > 0)) return;
  int64_t delta = ReadOctets(now);
  if (delta < 0) {
    FSpeed = -1;
    return;
  }
  // For example, 51,200 octets in 2 seconds are 50 KB, so 25 KB/s is handed to Compared.
  FSpeed = Compared(static_cast<double>(delta) / 1024.0 / seconds, FConfig.UseAverage);
  Count(FSpeed < FConfig.Usage, FConfig.Seconds);
}

int64_t TZeEventNetworkUsage::ReadOctets(uint64_t now) {
  TMibIfRow row;
  if (!GetInterfaceRow(FIfIndex, row)) return -1;
  FLastTick = now;
  int64_t in = int64_t(row.InOctets) - int64_t(FIfRow.InOctets);
  int64_t out = int64_t(row.OutOctets) - int64_t(FIfRow.OutOctets);
  FIfRow = row;
  switch (FConfig.Traffic) {
    case TNetworkTraffic::ntDownload:
      return in;
    case TNetworkTraffic::ntUpload:
      return out;
    default:
      return in < 0 || out < 0 ? -1 : in + out;
  }
}
