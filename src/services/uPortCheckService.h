// The port probe worker: a thread that runs one connect test per request (see uProbeWorker.h),
// and the service through which the port event makes its workers, so that tests can script the
// results.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/uProbeWorker.h"

// Whether the connection opened.
using TPortCheckWorker = IProbeWorker<bool>;

struct TPortCheckRequest {
  std::string Host;        // host name or dotted IPv4 address
  uint16_t Port = 0;       // TCP port
  int32_t Timeout = 4000;  // milliseconds one test may take
};

class IPortCheckService {
public:
  virtual ~IPortCheckService() = default;
  // A running worker that waits for its first request; it tests with its own copy of the request.
  virtual std::unique_ptr<TPortCheckWorker> CreateWorker(const TPortCheckRequest& request,
                                                         TPortCheckWorker::THandler onResult) = 0;
};

// The installed service; the real one (connect tests on worker threads) while none is installed.
IPortCheckService& PortCheckService();
// Installs a service (not owned) and returns the one it replaces; nullptr restores the real one.
IPortCheckService* SetPortCheckService(IPortCheckService* service);

// The real service's worker. Its test ends early when the worker is destroyed, so a stopped
// worker's thread ends within a fraction of a second whatever the time limit.
std::unique_ptr<TPortCheckWorker> CreatePortCheckThread(const TPortCheckRequest& request,
                                                        TPortCheckWorker::THandler onResult);
