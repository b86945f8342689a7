// Writing and reading a preset of 200 events and 200 actions, and of ten times as many: in memory
// (the INI document and the items) and through the file in the presets folder, as Save and Load
// do it. The time for the larger preset should grow by about ten times, not more.
#include <benchmark/benchmark.h>

#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPresets.h"
#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"
#include "support/StorageFolder.h"
#include "support/TempFolder.h"

namespace {

// Keeps the configuration as rows of type IDs and settings strings, as the main window does.
class TRowHolder : public IConfigurationHolder {
public:
  TZeLogic GetSelectedLogic() override { return Logic; }
  void SelectLogic(TZeLogic logic) override { Logic = logic; }
  TZeEvents GetEvents() override {
    TZeEvents events;
    for (const auto& [id, settings] : EventRows) {
      events.push_back(CreateEventByID(id));
      events.back()->SetSettingsString(settings);
    }
    return events;
  }
  TZeActions GetActions() override {
    TZeActions actions;
    for (const auto& [id, settings] : ActionRows) {
      actions.push_back(CreateActionByID(id));
      actions.back()->SetSettingsString(settings);
    }
    return actions;
  }
  void SetEvents(const TZeEvents& events) override {
    EventRows.clear();
    for (const auto& event : events) EventRows.emplace_back(event->ID(), event->GetSettingsString());
  }
  void SetActions(const TZeActions& actions) override {
    ActionRows.clear();
    for (const auto& action : actions) ActionRows.emplace_back(action->ID(), action->GetSettingsString());
  }

  TZeLogic Logic = zelAND;
  std::vector<std::pair<std::string, std::string>> EventRows;
  std::vector<std::pair<std::string, std::string>> ActionRows;
};

// The storage folder, the fake item types and a configuration of as many events and actions as
// the benchmark's argument.
class PresetBench : public benchmark::Fixture {
public:
  void SetUp(benchmark::State& state) override {
    FLoop = std::make_unique<TSimulatedLoop>();
    FFolder = std::make_unique<TTempFolder>();
    FRegistry = std::make_unique<TFakeRegistry>();
    UseStorageFolder(FFolder->Path());
    SetConfigurationHolder(&Holder);
    Holder = TRowHolder();
    for (int64_t i = 0; i < state.range(0); ++i) {
      Holder.EventRows.emplace_back(i % 2 ? "FakeEvent" : "Battery",
                                    "SCHEDULE=" + std::to_string(1000 + i) + ":1,90000:0;STOPSELF=True;FAILSTART=;");
      Holder.ActionRows.emplace_back(i % 2 ? "FakeAction" : "FakeRunPreset",
                                     "NAME=Action %3D " + std::to_string(i) +
                                         " \xE2\x80\x94 50%25 done%3B;FAIL=False;RAISE=;REQUEST=0;TERMINAL=False;");
    }
  }
  void TearDown(benchmark::State&) override {
    SetConfigurationHolder(nullptr);
    FRegistry.reset();
    FFolder.reset();
    FLoop.reset();
  }

  TRowHolder Holder;

private:
  std::unique_ptr<TSimulatedLoop> FLoop;
  std::unique_ptr<TTempFolder> FFolder;
  std::unique_ptr<TFakeRegistry> FRegistry;
};

BENCHMARK_DEFINE_F(PresetBench, WriteInMemory)(benchmark::State& state) {
  TZeEvents events = Holder.GetEvents();
  TZeActions actions = Holder.GetActions();
  for (auto _ : state) {
    TMemIniFile ini;
    WritePreset(ini, zelOR, events, actions);
    benchmark::DoNotOptimize(ini.ToText());
  }
}

BENCHMARK_DEFINE_F(PresetBench, ReadInMemory)(benchmark::State& state) {
  TMemIniFile written;
  WritePreset(written, zelOR, Holder.GetEvents(), Holder.GetActions());
  const std::string text = written.ToText();
  for (auto _ : state) {
    TMemIniFile ini;
    ini.LoadFromText(text);
    TZeLogic logic;
    TZeEvents events;
    TZeActions actions;
    ReadPreset(ini, logic, events, actions);
    benchmark::DoNotOptimize(actions.data());
  }
}

BENCHMARK_DEFINE_F(PresetBench, SavePresetToFile)(benchmark::State& state) {
  for (auto _ : state) SavePreset("Bench", false);
}

BENCHMARK_DEFINE_F(PresetBench, LoadPresetFromFile)(benchmark::State& state) {
  SavePreset("Bench", false);
  for (auto _ : state) benchmark::DoNotOptimize(LoadPreset("Bench"));
}

BENCHMARK_REGISTER_F(PresetBench, WriteInMemory)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(PresetBench, ReadInMemory)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(PresetBench, SavePresetToFile)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(PresetBench, LoadPresetFromFile)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
