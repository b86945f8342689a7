/*
 * Runs a command line repeatedly and turns each exit code into the triggered flag. A one-second
 * timer drives a two-state cycle: while idle, DoTimer calls StartProcess once the interval since
 * the last start has passed; while running, it polls the child until it ends. FRunning tells the
 * two states apart, and FProcess is set whenever it is true. The ticks, exit code and error left
 * by those steps are what GetStatusText reports.
 */
#include "items/events/uEventProgramOutput.h"

#include <cmath>

#include "lib/ResourceStrings.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uMessageLoop.h"

namespace {

constexpr TResourceString name_event_programoutput{"uplannerevents.name_event_programoutput", "Program Output"};
constexpr TResourceString sexecutecommandeverynumseconds{"uplannerevents.sexecutecommandeverynumseconds",
                                                         "Execute «%s» every %d seconds."};
constexpr TResourceString swaitforexitcode{"uplannerevents.swaitforexitcode", "Wait for %d exit code."};
constexpr TResourceString swaitfornotexitcode{"uplannerevents.swaitfornotexitcode", "Wait for not %d exit code."};
constexpr TResourceString sprocessrunningfornumseconds{"uplannerevents.sprocessrunningfornumseconds",
                                                       "Process running for %d seconds."};
constexpr TResourceString serrordetails{"uplannerevents.serrordetails", "Error: %s"};
constexpr TResourceString sreturnedexitcodenumsecondsago{"uplannerevents.sreturnedexitcodenumsecondsago",
                                                         "Returned %d exit code %d seconds ago."};

// The whole seconds since Tick, halves to even.
long long SecondsSince(uint64_t tick) {
  // In the default rounding mode 2500 ms gives 2 and 3500 ms gives 4.
  return static_cast<long long>(std::nearbyint(static_cast<double>(MessageLoop().TickCount64() - tick) / 1000.0));
}

}  // namespace

// The order of the tests decides what shows: a run in progress hides older results, and a failed
// start hides the exit code of an earlier run, whose FLastExitTick is still set.
std::string TZeEventProgramOutput::GetStatusText() const {
  if (!FTimer.Enabled()) return "";
  if (FRunning) return Format(sprocessrunningfornumseconds.Str(), {SecondsSince(FLastStartTick)});
  if (FStartFailed) return Format(serrordetails.Str(), {FErrorMessage});
  if (FLastExitTick != 0)
    return Format(sreturnedexitcodenumsecondsago.Str(), {FLastExitCode, SecondsSince(FLastExitTick)});
  return "";
}

std::string TZeEventProgramOutput::GetDescription() const {
  return Format(sexecutecommandeverynumseconds.Str(), {FConfig.CommandLine, FConfig.ExecuteInterval}) + " " +
         Format((FConfig.NegateExitCode ? swaitfornotexitcode : swaitforexitcode).Str(), {FConfig.ExitCode});
}

const TSettingsKeys<TProgramOutputConfig>& TZeEventProgramOutput::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("CommandLine", &TConfig::CommandLine)
                               .Add("WorkingDirectory", &TConfig::WorkingDirectory)
                               .Add("ExecuteInterval", &TConfig::ExecuteInterval)
                               .Add("ExitCode", &TConfig::ExitCode)
                               .Add("NegateExitCode", &TConfig::NegateExitCode);
  return keys;
}

void TZeEventProgramOutput::InitNames() {
  FID = "ProgramOutput";
  FName = name_event_programoutput;
}

void TZeEventProgramOutput::DoStart() {
  FRunning = false;
  FStartFailed = false;
  FErrorMessage.clear();
  FLastExitCode = -1;
  // Zero means that nothing has been started yet, so the first timer tick launches the program
  // whatever the interval is. A zero FLastExitTick likewise means that no run has ended.
  FLastStartTick = 0;
  FLastExitTick = 0;
  FTimer.SetInterval(1000);
  FTimer.SetEnabled(true);
}

void TZeEventProgramOutput::DoStop() {
  FRunning = false;
  FLastExitCode = -1;
  // Only the handle object is given up here; no call asks the program to end.
  FProcess.reset();
}

// Runs never overlap, because the interval is looked at only while idle. With an interval of 10
// and a run of 25 seconds, the tick that notices the exit only records it, and the following tick
// starts the next run.
void TZeEventProgramOutput::DoTimer() {
  uint64_t now = MessageLoop().TickCount64();
  if (!FRunning) {
    // Widening to 64 bits before multiplying keeps large intervals from overflowing: 3,000,000
    // seconds is 3,000,000,000 ms, beyond int32_t. An interval of 0 or less is due at every idle
    // tick.
    if (FLastStartTick == 0 || static_cast<int64_t>(now - FLastStartTick) >= int64_t{FConfig.ExecuteInterval} * 1000)
      StartProcess();
    return;
  }
  FRunning = FProcess->Running();
  if (FRunning) return;
  FLastExitTick = now;
  // The exit code has to be read before the reset below destroys the object that supplies it.
  FLastExitCode = FProcess->ExitCode();
  FProcess.reset();
  bool same = FLastExitCode == FConfig.ExitCode;
  // The flag is set or cleared after each finished run. With ExitCode 0 and NegateExitCode, a run
  // ending in 2 sets it and one ending in 0 clears it.
  SetTriggered(FConfig.NegateExitCode ? !same : same);
}

void TZeEventProgramOutput::StartProcess() {
  // Dropped first, so that an exception below leaves the pointer null and FRunning becomes false.
  FProcess.reset();
  FStartFailed = false;
  FErrorMessage.clear();
  const TEnvironmentVariableExpander& expander = GetEnvironmentVariableExpander();
  try {
    std::string directory = FConfig.WorkingDirectory.empty() ? "" : expander.Expand(FConfig.WorkingDirectory);
    FProcess = ProcessLauncher().Start(expander.Expand(FConfig.CommandLine), directory);
  } catch (const std::exception& e) {
    FStartFailed = true;
    FErrorMessage = e.what();
  }
  // Stamped after a failure too, so a command that cannot start is retried after the full interval
  // and not at every tick. A failed start leaves the triggered flag as it was.
  FLastStartTick = MessageLoop().TickCount64();
  FRunning = FProcess != nullptr;
}
