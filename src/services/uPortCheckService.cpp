/*
 * Makes workers that run connect tests on a thread, through an installed service or else the real
 * one, whose method forwards to the free function at the end.
 */
#include "services/uPortCheckService.h"

#include <utility>

#include "services/uNetCheck.h"

namespace {

class TRealPortCheckService : public IPortCheckService {
public:
  std::unique_ptr<TPortCheckWorker> CreateWorker(const TPortCheckRequest& request,
                                                 TPortCheckWorker::THandler onResult) override {
    return CreatePortCheckThread(request, std::move(onResult));
  }
};

TRealPortCheckService RealPortCheckService;
IPortCheckService* InstalledPortCheckService = nullptr;

}  // namespace

IPortCheckService& PortCheckService() {
  return InstalledPortCheckService ? *InstalledPortCheckService : RealPortCheckService;
}

IPortCheckService* SetPortCheckService(IPortCheckService* service) {
  return std::exchange(InstalledPortCheckService, service);
}

std::unique_ptr<TPortCheckWorker> CreatePortCheckThread(const TPortCheckRequest& request,
                                                        TPortCheckWorker::THandler onResult) {
  // The request is copied into the lambda, as the caller's object may be gone when a test runs.
  return std::make_unique<TProbeThread<bool>>(
      [request](const TProbeCancel& cancelled) {
        // Passing the worker's cancel flag on lets a test end while it still waits for the
        // connection.
        return CanConnectTo(request.Host, request.Port, request.Timeout, &cancelled);
      },
      false, std::move(onResult));
}
