// Event and action types for tests, driven by their settings strings, and a journal in which they
// (and the tests) note what happened and when.
//
// TFakeEvent (type ID "FakeEvent") keys:
//   SCHEDULE   "ms:0|1,..." changes of the triggered flag, in ms after the start; changes due at
//              the same moment happen in one check
//   STOPSELF   the event stops itself when it triggers, as a countdown does
//   FAILSTART  when not empty, the start raises Exception with this text
// TFakeAction (type ID "FakeAction") keys:
//   NAME       what the journal notes when it runs
//   FAIL       Execute returns false
//   RAISE      when not empty, Execute raises Exception with this text
//   REQUEST    the request Execute sets (a TActionRequest number)
//   TERMINAL   the action must be the last of its list
// TFakePresetAction (type ID "FakeRunPreset") adds PRESET, the preset it asks the planner to load.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/uPlannerActions.h"
#include "core/uPlannerEvents.h"

// Installs itself for its lifetime; the fakes write to the one installed, if any.
class TFakeJournal {
public:
  TFakeJournal();
  ~TFakeJournal();
  TFakeJournal(const TFakeJournal&) = delete;
  TFakeJournal& operator=(const TFakeJournal&) = delete;

  static TFakeJournal* Current();
  // Notes "what@ms", the milliseconds counted from Origin on the installed message loop.
  void Add(const std::string& what);
  // The notes joined by blanks.
  std::string Text() const;

  uint64_t Origin = 0;
  std::vector<std::string> Lines;
  // Runs inside Execute of the fake action of that name, as a modal dialog would.
  std::map<std::string, std::function<void()>> WhileRunning;

private:
  TFakeJournal* FPrevious;
};

class TFakeEvent : public TZeEventObject {
public:
  std::string GetStatusText() const override;
  std::string GetDescription() const override;

  std::string Schedule;
  bool StopSelf = false;
  std::string FailStart;

protected:
  void SaveSettings(TQueryStr& settings) const override;
  void LoadSettings(const TQueryStr& settings) override;
  void DoTimer() override;
  void InitNames() override;
  void DoStart() override;
  void SetDefaults() override;

private:
  struct TChange {
    uint32_t At;
    bool Triggered;
  };
  std::vector<TChange> FChanges;
  size_t FNext = 0;
};

// Another event type, for the registry's order and its legacy ID.
class TFakeBatteryEvent : public TFakeEvent {
protected:
  void InitNames() override;
};

class TFakeAction : public TZeActionObject {
public:
  std::string GetDescription() const override;

  std::string ActionName;
  bool Fail = false;
  std::string Raise;
  int32_t Request = arNone;

protected:
  void SaveSettings(TQueryStr& settings) const override;
  void LoadSettings(const TQueryStr& settings) override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
  void SetDefaults() override;
};

// Puts the fake types in the registries for its lifetime (events FakeEvent and Battery, actions
// FakeAction and FakeRunPreset) and then gives the program's types back.
class TFakeRegistry {
public:
  TFakeRegistry();
  ~TFakeRegistry();
  TFakeRegistry(const TFakeRegistry&) = delete;
  TFakeRegistry& operator=(const TFakeRegistry&) = delete;

private:
  TZeEvents FEventTypes;
  TZeActions FActionTypes;
};

class TFakePresetAction : public TFakeAction, public IPresetRequest {
public:
  std::string RequestedPresetName() const override { return Preset; }

  std::string Preset;

protected:
  void SaveSettings(TQueryStr& settings) const override;
  void LoadSettings(const TQueryStr& settings) override;
  void InitNames() override;
};
