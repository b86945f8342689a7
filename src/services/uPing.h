// The ping worker: a thread that pings a host once per request (see uProbeWorker.h), and the
// service through which the ping event makes its workers, so that tests can script the results.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/uProbeWorker.h"

// A ping's round-trip time in milliseconds, -1 when the host did not answer.
using TPingWorker = IProbeWorker<int32_t>;

struct TPingRequest {
  std::string Host;        // host name or dotted IPv4 address
  int32_t Timeout = 4000;  // milliseconds the echo may take
};

class IPingService {
public:
  virtual ~IPingService() = default;
  // Raises Exception "Failed to load ICMP.DLL. File might be missing!" when pings cannot be sent.
  virtual void LoadPingLibrary() = 0;
  // A running worker that waits for its first request; it pings with its own copy of the request.
  virtual std::unique_ptr<TPingWorker> CreateWorker(const TPingRequest& request, TPingWorker::THandler onResult) = 0;
};

// The installed service; the real one (ICMP echo on worker threads) while none is installed.
IPingService& PingService();
// Installs a service (not owned) and returns the one it replaces; nullptr restores the real one.
IPingService* SetPingService(IPingService* service);

// The real service's operations.
void LoadPingLibrary();
// Raises what LoadPingLibrary raises, before any thread is made.
std::unique_ptr<TPingWorker> CreatePingThread(const TPingRequest& request, TPingWorker::THandler onResult);
