// A planner on the simulated loop whose client, like the main window, hands it fresh fake items
// before every start; the journal notes the callbacks and the actions with their moments.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uPlanner.h"
#include "support/FakeItems.h"
#include "support/SimulatedLoop.h"

// The action statuses as the main window shows them, joined by "|".
inline std::string ActionStatuses(const TZePlanner& planner) {
  std::string text;
  for (int i = 0; i < static_cast<int>(planner.Actions().size()); ++i)
    text += (i ? "|" : "") + planner.GetActionStatus(i);
  return text;
}

class PlannerTest : public testing::Test {
protected:
  using TActionRecipe = std::function<std::unique_ptr<TZeActionObject>()>;

  PlannerTest() {
    planner.OnBeforeStart = [this] {
      Journal.Add("before");
      planner.Clear();
      planner.SetLogic(Logic);
      TZeActions actions;
      for (const TActionRecipe& recipe : Actions) actions.push_back(recipe());
      planner.SetActions(std::move(actions));
      TZeEvents events;
      for (const std::string& settings : Events) {
        events.push_back(TZeEventObject::Create<TFakeEvent>());
        events.back()->SetSettingsString(settings);
      }
      planner.SetEvents(std::move(events));
    };
    planner.OnStarted = [this] { Journal.Add("started"); };
    planner.OnStopped = [this] { Journal.Add("stopped"); };
    planner.OnFinished = [this] { Journal.Add("finished"); };
    planner.OnExitRequest = [this] { Journal.Add("exit"); };
    planner.OnMessage = [this](TPlannerMessageKind kind, const std::string& text) {
      Journal.Add(kind == pmkWarning ? "warning" : kind == pmkError ? "error" : "information");
      Messages.push_back(text);
    };
  }

  template <typename T = TFakeAction>
  static TActionRecipe Action(std::string settings) {
    return [settings] {
      std::unique_ptr<TZeActionObject> action = TZeActionObject::Create<T>();
      action->SetSettingsString(settings);
      return action;
    };
  }

  // Stops the planner and starts a new journal, so that a table can run its cases one by one.
  void Rewind() {
    planner.Stop();
    Loop.RunUntilIdle();
    Journal.Lines.clear();
    Journal.Origin = Loop.TickCount64();
    Messages.clear();
  }

  std::string Statuses() const { return ActionStatuses(planner); }

  TSimulatedLoop Loop;
  TFakeJournal Journal;
  TZePlanner planner;
  TZeLogic Logic = zelAND;
  std::vector<std::string> Events;  // settings strings of fake events
  std::vector<TActionRecipe> Actions;
  std::vector<std::string> Messages;
};
