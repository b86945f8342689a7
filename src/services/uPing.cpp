/*
 * Makes workers that ping on a thread, through an installed service or else the real one. The real
 * service only forwards to the free functions here.
 */
#include "services/uPing.h"

#include <utility>

#include "services/uIcmpEcho.h"

namespace {

class TRealPingService : public IPingService {
public:
  // The leading :: picks the free function; without it the method would call itself.
  void LoadPingLibrary() override { ::LoadPingLibrary(); }
  std::unique_ptr<TPingWorker> CreateWorker(const TPingRequest& request, TPingWorker::THandler onResult) override {
    return CreatePingThread(request, std::move(onResult));
  }
};

TRealPingService RealPingService;
IPingService* InstalledPingService = nullptr;

}  // namespace

IPingService& PingService() { return InstalledPingService ? *InstalledPingService : RealPingService; }

IPingService* SetPingService(IPingService* service) { return std::exchange(InstalledPingService, service); }

void LoadPingLibrary() { LoadIcmpLibrary(); }

std::unique_ptr<TPingWorker> CreatePingThread(const TPingRequest& request, TPingWorker::THandler onResult) {
  LoadPingLibrary();
  // The request is captured by value, as the caller's object may be gone when a ping runs.
  return std::make_unique<TProbeThread<int32_t>>(
      [request](const TProbeCancel&) { return PingHost(request.Host, request.Timeout); }, -1, std::move(onResult));
}
