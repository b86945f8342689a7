// Scripted samplers for the usage events: processor loads, interface rows, disk counters and the
// performance-counter switches. Each fake installs itself for its lifetime; a reading that the
// script marks as missing (nullopt) fails the way the real sampler fails.
#pragma once
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lib/SysUtils.h"
#include "services/uCpuUsage.h"
#include "services/uIPUtils.h"
#include "services/uPerformanceCounters.h"
#include "services/uWMI.h"

// Every CPU sampler made while it lives reads the one script: Initialize takes the first of
// InitializeResults (true when none is left), GetUsage the next load.
class TFakeCpuUsages {
public:
  TFakeCpuUsages() : FPrevious(SetCpuUsageFactory([this] { return std::make_unique<TSampler>(*this); })) {}
  ~TFakeCpuUsages() { SetCpuUsageFactory(FPrevious); }

  std::deque<bool> InitializeResults;
  std::deque<std::optional<double>> Loads;
  int Initializes = 0;

private:
  class TSampler : public TCpuUsage {
  public:
    explicit TSampler(TFakeCpuUsages& script) : FScript(script) {}
    bool Initialized() const override { return FReady; }
    void Initialize() override {
      ++FScript.Initializes;
      bool ok = true;
      if (!FScript.InitializeResults.empty()) {
        ok = FScript.InitializeResults.front();
        FScript.InitializeResults.pop_front();
      }
      if (!ok) throw Exception("[TSampler] Failed to collect usage data.");
      FReady = true;
    }
    double GetUsage() override {
      if (!FReady) throw Exception("[TSampler] Not initialized.");
      if (FScript.Loads.empty()) throw Exception("the script has no more loads");
      std::optional<double> load = FScript.Loads.front();
      FScript.Loads.pop_front();
      if (!load) throw Exception("[TSampler] Failed to collect usage data.");
      return *load;
    }

  private:
    TFakeCpuUsages& FScript;
    bool FReady = false;
  };

  TCpuUsageFactory FPrevious;
};

// Interface tables: Rows is the table; Reads scripts the octet counters of the rows that
// InterfaceRow reads from then on (nullopt: the read fails), after which the row stays as it is.
class TFakeIpHelper : public IIpHelper {
public:
  TFakeIpHelper() : FPrevious(SetIpHelper(this)) {}
  ~TFakeIpHelper() override { SetIpHelper(FPrevious); }

  bool Load() override {
    FLoaded = Loadable;
    return FLoaded;
  }
  bool Loaded() const override { return FLoaded; }
  void Unload() override { FLoaded = false; }
  TMibIfRows InterfaceRows() override { return Rows; }
  TMibIpAddrRows AddressRows() override { return Addresses; }
  bool InterfaceRow(uint32_t ifIndex, TMibIfRow& row) override {
    for (TMibIfRow& candidate : Rows) {
      if (candidate.Index != ifIndex) continue;
      if (!Reads.empty()) {
        std::optional<std::pair<uint32_t, uint32_t>> read = Reads.front();
        Reads.pop_front();
        if (!read) return false;
        candidate.InOctets = read->first;
        candidate.OutOctets = read->second;
      }
      row = candidate;
      return true;
    }
    return false;
  }

  static TMibIfRow Row(uint32_t index, std::initializer_list<uint8_t> mac, const std::string& description = "") {
    TMibIfRow row;
    row.Index = index;
    row.PhysAddrLength = static_cast<uint32_t>(mac.size());
    std::copy(mac.begin(), mac.end(), row.PhysAddr.begin());
    row.Description = description;
    return row;
  }

  bool Loadable = true;
  TMibIfRows Rows;
  TMibIpAddrRows Addresses;
  std::deque<std::optional<std::pair<uint32_t, uint32_t>>> Reads;  // received, sent

private:
  bool FLoaded = false;
  IIpHelper* FPrevious;
};

// Disk counters: every source made while it lives reads the next sample of Samples (nullopt: the
// query finds no object); Errors raises EWMIError instead at the reads it names (0 the first).
class TFakeDiskCounters {
public:
  TFakeDiskCounters() : FPrevious(SetDiskCounterSourceFactory([this] { return std::make_unique<TSource>(*this); })) {}
  ~TFakeDiskCounters() { SetDiskCounterSourceFactory(FPrevious); }

  // A sample of the cumulative bytes read and written at the given millisecond of a 1 kHz counter.
  static TLogicalDiskCounters At(int64_t milliseconds, int64_t read, int64_t written) {
    TLogicalDiskCounters counters;
    counters.DiskReadBytesPerSec = read;
    counters.DiskWriteBytesPerSec = written;
    counters.DiskBytesPerSec = read + written;
    counters.Timestamp_PerfTime = milliseconds;
    counters.Frequency_PerfTime = 1000;
    return counters;
  }

  std::deque<std::optional<TLogicalDiskCounters>> Samples;
  std::deque<bool> Raises;  // per read, before Samples: true raises
  int Reads = 0;

private:
  class TSource : public IDiskCounterSource {
  public:
    explicit TSource(TFakeDiskCounters& script) : FScript(script) {}
    bool GetLogicalDiskCounters(TLogicalDiskCounters& counters) override {
      ++FScript.Reads;
      if (!FScript.Raises.empty()) {
        bool raise = FScript.Raises.front();
        FScript.Raises.pop_front();
        if (raise) throw EWMIError("WMI: the query failed (0x80041010)");
      }
      if (FScript.Samples.empty()) return false;
      std::optional<TLogicalDiskCounters> sample = FScript.Samples.front();
      FScript.Samples.pop_front();
      if (!sample) return false;
      counters = *sample;
      return true;
    }

  private:
    TFakeDiskCounters& FScript;
  };

  TDiskCounterSourceFactory FPrevious;
};

// The registry of the switches: values by key and name; a key listed in Keys exists.
class TFakeSwitchRegistry : public IPerformanceSwitchRegistry {
public:
  TFakeSwitchRegistry() : FPrevious(SetPerformanceSwitchRegistry(this)) {}
  ~TFakeSwitchRegistry() override { SetPerformanceSwitchRegistry(FPrevious); }

  struct TValue {
    bool IsDword = true;
    uint32_t Dword = 0;
  };

  std::optional<uint32_t> ReadDword(const std::string& key, const std::string& name) override {
    auto found = Values.find({key, name});
    if (found == Values.end() || !found->second.IsDword) return std::nullopt;
    return found->second.Dword;
  }
  bool WriteDword(const std::string& key, const std::string& name, uint32_t value) override {
    if (!Keys.count(key) || ReadOnly) return false;
    Values[{key, name}] = {true, value};
    Writes.push_back(key);
    return true;
  }

  std::set<std::string> Keys;  // the keys that exist
  std::map<std::pair<std::string, std::string>, TValue> Values;
  std::vector<std::string> Writes;
  bool ReadOnly = false;

private:
  IPerformanceSwitchRegistry* FPrevious;
};
