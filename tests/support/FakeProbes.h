// Ping and port-check services for tests: their workers answer from a script on the installed
// message loop's clock instead of probing on a thread. A probe begins at a request (or, for
// requests that came while one ran, right after it, merged into one), lasts the scripted time and
// then reports its scripted value. Destroying a worker drops the probe in flight. Each service
// installs itself for its lifetime.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lib/SysUtils.h"
#include "services/uPing.h"
#include "services/uPortCheckService.h"

template <typename TValue>
struct TScriptedProbe {
  TValue Value{};
  uint64_t DurationMs = 1;
};

template <typename TValue, typename TRequest>
class TFakeProbes {
public:
  using TWorker = IProbeWorker<TValue>;
  // Answers the probe with the given number (counted from 0 over all workers).
  std::function<TScriptedProbe<TValue>(const TRequest& request, int probe)> Script = [](const TRequest&, int) {
    return TScriptedProbe<TValue>{};
  };

  std::vector<TRequest> Requests;  // the request of every worker made, in order
  int Probes = 0;                  // probes begun
  int Results = 0;                 // results reported
  int LiveWorkers = 0;

  std::unique_ptr<TWorker> Make(const TRequest& request, typename TWorker::THandler onResult) {
    Requests.push_back(request);
    return std::make_unique<TFakeWorker>(*this, request, std::move(onResult));
  }

private:
  class TFakeWorker : public TWorker {
  public:
    TFakeWorker(TFakeProbes& owner, TRequest request, typename TWorker::THandler onResult)
        : FOwner(owner), FRequest(std::move(request)), FOnResult(std::move(onResult)) {
      ++FOwner.LiveWorkers;
    }
    ~TFakeWorker() override {
      if (FTimer) MessageLoop().StopTimer(FTimer);
      --FOwner.LiveWorkers;
    }
    void Request() override {
      if (FTimer) FPending = true;
      else Begin();
    }

  private:
    void Begin() {
      FStart = MessageLoop().TickCount64();
      FAnswer = FOwner.Script(FRequest, FOwner.Probes++);
      FTimer = MessageLoop().StartTimer(static_cast<uint32_t>(std::max<uint64_t>(FAnswer.DurationMs, 1)),
                                        [this] { Finish(); });
    }
    void Finish() {
      MessageLoop().StopTimer(FTimer);
      FTimer = 0;
      ++FOwner.Results;
      FOnResult({FAnswer.Value, FStart, MessageLoop().TickCount64()});
      if (FPending) {
        FPending = false;
        Begin();
      }
    }

    TFakeProbes& FOwner;
    TRequest FRequest;
    typename TWorker::THandler FOnResult;
    TScriptedProbe<TValue> FAnswer;
    uint64_t FStart = 0;
    TTimerId FTimer = 0;
    bool FPending = false;
  };
};

class TFakePingService : public IPingService, public TFakeProbes<int32_t, TPingRequest> {
public:
  TFakePingService() : FPrevious(SetPingService(this)) {}
  ~TFakePingService() override { SetPingService(FPrevious); }

  void LoadPingLibrary() override {
    if (LibraryMissing) throw Exception("Failed to load ICMP.DLL. File might be missing!");
  }
  std::unique_ptr<TPingWorker> CreateWorker(const TPingRequest& request, TPingWorker::THandler onResult) override {
    return Make(request, std::move(onResult));
  }

  bool LibraryMissing = false;

private:
  IPingService* FPrevious;
};

class TFakePortCheckService : public IPortCheckService, public TFakeProbes<bool, TPortCheckRequest> {
public:
  TFakePortCheckService() : FPrevious(SetPortCheckService(this)) {}
  ~TFakePortCheckService() override { SetPortCheckService(FPrevious); }

  std::unique_ptr<TPortCheckWorker> CreateWorker(const TPortCheckRequest& request,
                                                 TPortCheckWorker::THandler onResult) override {
    return Make(request, std::move(onResult));
  }

private:
  IPortCheckService* FPrevious;
};
