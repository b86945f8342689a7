#include "web/uWebInterfaceLogin.h"

#include <algorithm>

int TLoginGuard::RetryAfterSeconds(const std::string& address, uint64_t nowMs) const {
  auto found = FAddresses.find(address);
  if (found == FAddresses.end() || found->second.BlockedUntilMs <= nowMs) return 0;
  return static_cast<int>((found->second.BlockedUntilMs - nowMs + 999) / 1000);
}

void TLoginGuard::Failed(const std::string& address, uint64_t nowMs) {
  auto found = FAddresses.find(address);
  if (found == FAddresses.end() && FAddresses.size() >= kMaxAddresses) {
    auto oldest = std::min_element(FAddresses.begin(), FAddresses.end(),
                                   [](const auto& a, const auto& b) { return a.second.LastMs < b.second.LastMs; });
    FAddresses.erase(oldest);
  }
  TFailures& failures = FAddresses[address];
  if (nowMs - failures.LastMs > kForgetAfterMs) failures = {};
  ++failures.Count;
  failures.LastMs = nowMs;
  if (failures.Count < kFreeFailures) return;
  uint32_t doublings = std::min<uint32_t>(failures.Count - kFreeFailures, 20);
  failures.BlockedUntilMs = nowMs + std::min(kFirstWaitMs << doublings, kLongestWaitMs);
}
