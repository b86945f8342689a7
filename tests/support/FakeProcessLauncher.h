// A process launcher for tests: each start takes the next scripted run, which lasts a given time
// on the message loop's clock and ends with a given exit code, or fails with a message. Nothing
// is started. Installs itself for its lifetime; declare it after the loop.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "services/uChildProcess.h"
#include "services/uMessageLoop.h"

class TFakeProcessLauncher : public IProcessLauncher {
public:
  struct TRun {
    uint64_t LastsMs = 0;
    int32_t ExitCode = 0;
    std::string Failure;  // not empty: the start raises EProcess with this text
  };
  struct TStart {
    std::string CommandLine, WorkingDirectory;
    uint64_t Tick;
    bool operator==(const TStart&) const = default;
  };

  TFakeProcessLauncher() : FPrevious(SetProcessLauncher(this)) {}
  ~TFakeProcessLauncher() override { SetProcessLauncher(FPrevious); }

  // Runs after the scripted ones end at once with exit code 0.
  std::deque<TRun> Script;
  std::vector<TStart> Starts;
  // How many started programs are still held by their starter.
  int Held() const { return *FHeld; }

  std::unique_ptr<IChildProcess> Start(const std::string& commandLine, const std::string& workingDirectory) override {
    uint64_t now = MessageLoop().TickCount64();
    Starts.push_back({commandLine, workingDirectory, now});
    TRun run;
    if (!Script.empty()) {
      run = Script.front();
      Script.pop_front();
    }
    if (!run.Failure.empty()) throw EProcess(run.Failure);
    return std::make_unique<TChild>(now + run.LastsMs, run.ExitCode, FHeld);
  }

private:
  class TChild : public IChildProcess {
  public:
    TChild(uint64_t endTick, int32_t exitCode, std::shared_ptr<int> held)
        : FEndTick(endTick), FExitCode(exitCode), FHeld(std::move(held)) {
      ++*FHeld;
    }
    ~TChild() override { --*FHeld; }
    bool Running() override { return MessageLoop().TickCount64() < FEndTick; }
    int32_t ExitCode() override { return Running() ? 259 : FExitCode; }  // 259: still active

  private:
    uint64_t FEndTick;
    int32_t FExitCode;
    std::shared_ptr<int> FHeld;
  };

  IProcessLauncher* FPrevious;
  std::shared_ptr<int> FHeld = std::make_shared<int>(0);
};
