// The network usage event: the throughput of one interface stays below a limit for a number of
// one-second checks.
#pragma once
#include <cstdint>
#include <string>

#include "items/events/uUsageEvent.h"
#include "services/uIPUtils.h"
#include "lib/uTypes.h"

struct TNetworkUsageConfig {
  std::string Interface;  // the hardware address, as GetInterfaceMac shows it
  int32_t Usage = 5;      // the limit in KB/s
  int32_t Seconds = 10;   // consecutive checks needed
  TNetworkTraffic Traffic = TNetworkTraffic::ntTotal;
  bool UseAverage = false;
};

class TZeEventNetworkUsage : public TZeUsageEvent<TNetworkUsageConfig> {
public:
  // "Usage 1,234.5 KB/s outside of limit for 2 seconds" while checking ("--" while no speed is
  // measured), else the empty text.
  std::string GetStatusText() const override;
  std::string GetDescription() const override;
  // KB/s; -1 while no speed is measured.
  double Speed() const { return FSpeed; }

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void DoTimer() override;
  void InitNames() override;
  // Resolves the interface by its address (once per start) and reads its first row; raises when
  // the library, the interface or its row is missing.
  void DoStart() override;

private:
  // The octets of the traffic since the last row read; -1 when the row cannot be read, or when a
  // counter that counts went backwards (it wrapped or its interface was reset), so that such a
  // sample measures nothing. A row that is read becomes the baseline with its tick, now; a failed
  // read keeps both, so that the next good sample divides its octets by the time they took.
  int64_t ReadOctets(uint64_t now);

  uint32_t FIfIndex = 0;
  uint64_t FLastTick = 0;  // the tick at which FIfRow was read
  TMibIfRow FIfRow;
  double FSpeed = -1;
};
