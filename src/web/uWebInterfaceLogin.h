// Failed logins counted by client address, so that guessing passwords is slow: after a few
// failures an address must wait before its next attempt, twice as long after each further
// failure, up to a few minutes. A success clears the address; other addresses are not affected.
// The table is bounded: when full, the address that failed longest ago is forgotten.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

class TLoginGuard {
public:
  static constexpr uint32_t kFreeFailures = 3;  // failures before the first wait
  static constexpr uint64_t kFirstWaitMs = 1000;
  static constexpr uint64_t kLongestWaitMs = 300000;
  static constexpr uint64_t kForgetAfterMs = 900000;  // a quiet address starts afresh
  static constexpr size_t kMaxAddresses = 1024;

  // Whole seconds the address must still wait before its password is checked again; 0 when it
  // may try now.
  int RetryAfterSeconds(const std::string& address, uint64_t nowMs) const;
  void Failed(const std::string& address, uint64_t nowMs);
  void Succeeded(const std::string& address) { FAddresses.erase(address); }
  size_t Size() const { return FAddresses.size(); }

private:
  struct TFailures {
    uint32_t Count = 0;
    uint64_t LastMs = 0;
    uint64_t BlockedUntilMs = 0;
  };
  std::unordered_map<std::string, TFailures> FAddresses;
};
