// A storage folder of its own, the fake item types in the registries and a configuration holder
// that keeps rows of type IDs and settings strings, as the main window does.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPlanner.h"
#include "core/uPresets.h"
#include "lib/Files.h"
#include "support/FakeDialogs.h"
#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"
#include "support/StorageFolder.h"
#include "support/TempFolder.h"

// Stands in for the main window by keeping plain rows instead of items. The getters build new
// items from the rows and hand them to the caller; the setters copy ID and settings out of the
// given items and keep no reference to them.
class TFakeHolder : public IConfigurationHolder {
public:
  struct TRow {
    std::string ID;
    std::string Settings;
    // Lets a test compare whole lists of rows at once.
    bool operator==(const TRow&) const = default;
  };

  TZeLogic GetSelectedLogic() override { return Logic; }
  void SelectLogic(TZeLogic logic) override {
    // zel1BY1 is the last value accepted. The check comes first, so a refused value changes
    // neither Logic nor Changes.
    if (logic > zel1BY1) throw Exception(Format("Unknown logic selected: %d", {static_cast<int>(logic)}));
    Logic = logic;
    ++Changes;
  }
  TZeEvents GetEvents() override {
    TZeEvents events;
    for (const TRow& row : EventRows) {
      // CreateEventByID gives null for an unknown ID and the next line uses the result at once, so
      // a row must name a registered type. The same goes for the action rows.
      events.push_back(CreateEventByID(row.ID));
      events.back()->SetSettingsString(row.Settings);
    }
    return events;
  }
  TZeActions GetActions() override {
    // Raised before any action is created, so a test can make reading the configuration fail.
    if (!FailGetActions.empty()) throw Exception(FailGetActions);
    TZeActions actions;
    for (const TRow& row : ActionRows) {
      actions.push_back(CreateActionByID(row.ID));
      actions.back()->SetSettingsString(row.Settings);
    }
    return actions;
  }
  void SetEvents(const TZeEvents& events) override {
    EventRows.clear();
    for (const auto& event : events) EventRows.push_back({event->ID(), event->GetSettingsString()});
    // Counts the call even if the rows stay the same; setting logic, events and actions once each
    // adds 3.
    ++Changes;
  }
  void SetActions(const TZeActions& actions) override {
    ActionRows.clear();
    for (const auto& action : actions) ActionRows.push_back({action->ID(), action->GetSettingsString()});
    ++Changes;
  }

  TZeLogic Logic = zelALL;
  std::vector<TRow> EventRows;
  std::vector<TRow> ActionRows;
  int Changes = 0;             // calls that changed the configuration
  std::string FailGetActions;  // when not empty, GetActions raises Exception with it
};

class PresetTest : public testing::Test {
protected:
  // FPreviousHolder is declared last, so Holder is already built when its address is handed out
  // here. The call returns the holder it replaces.
  PresetTest() : FPreviousHolder(SetConfigurationHolder(&Holder)) {
    UseStorageFolder(Storage.Path());
    CurrentPresetName.clear();
  }
  ~PresetTest() override {
    // The destructor's body runs before the members are destroyed, so the global pointer never
    // refers to a dead Holder.
    SetConfigurationHolder(FPreviousHolder);
    CurrentPresetName.clear();
  }

  std::string PresetText(const std::string& name) const { return ReadFileToString(GetPresetFileName(name)); }
  void WritePresetText(const std::string& name, const std::string& text) const {
    // The storage folder is new and empty, so the presets folder has to be created before the
    // file.
    ForceDirectories(GetPresetsFolder());
    WriteFileAtomically(GetPresetFileName(name), text);
  }

  // Declared first, so it is built before the registry with its fake events and destroyed after
  // it.
  TSimulatedLoop Loop;
  TTempFolder Storage;
  TFakeRegistry Registry;
  TFakeDialogs Dialogs;
  TFakeHolder Holder;

private:
  IConfigurationHolder* FPreviousHolder;
};

// A planner whose client is the configuration holder, as the main window is; the journal notes
// its callbacks.
class PresetPlannerTest : public PresetTest {
protected:
  PresetPlannerTest() {
    // An exception from GetActions leaves this callback after Clear and SetLogic, so the planner
    // gets no events in that case.
    planner.OnBeforeStart = [this] {
      planner.Clear();
      planner.SetLogic(Holder.GetSelectedLogic());
      planner.SetActions(Holder.GetActions());
      planner.SetEvents(Holder.GetEvents());
    };
    planner.OnStarted = [this] { Journal.Add("started"); };
    planner.OnStopped = [this] { Journal.Add("stopped"); };
    planner.OnFinished = [this] { Journal.Add("finished"); };
  }

  // Declared before the planner and therefore destroyed after it, because the planner's callbacks
  // write into it.
  TFakeJournal Journal;
  TZePlanner planner;
};
