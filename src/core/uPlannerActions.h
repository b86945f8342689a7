// The base class of every action type: one piece of work that the planner runs, its status, and
// the request it may leave for the planner.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/uQueryStr.h"
#include "lib/ResourceStrings.h"

// A description text that several action types show.
constexpr TResourceString sactionoptionwait{"uplanneractions.sactionoptionwait", "(wait)"};

enum TActionStatus : uint8_t { asNone, asStarted, asFinished, asError };

// What an action asks of the planner after it ran.
enum TActionRequest : uint8_t { arNone, arStopPlanner, arRestartPlanner, arCloseApplication, arLoadPreset };

class TZeActionObject;
// Whoever holds the list owns its actions.
using TZeActions = std::vector<std::unique_ptr<TZeActionObject>>;

class TZeActionObject {
public:
  // The one way to make an action of a type: its constructor, then InitNames, then SetDefaults.
  template <typename T>
  static std::unique_ptr<T> Create();

  virtual ~TZeActionObject() = default;
  TZeActionObject(const TZeActionObject&) = delete;
  TZeActionObject& operator=(const TZeActionObject&) = delete;

  // A new action of the same type with its defaults, or with this action's settings (and the
  // terminal flag that follows from them); the status is not copied. Passes on the exceptions of
  // SetSettingsString.
  std::unique_ptr<TZeActionObject> Clone(bool withSettings) const;

  void ResetStatus() { SetStatus(asNone, ""); }
  void SetStatus(TActionStatus status, std::string details);
  // "", "Started", "Finished", "Error" or "Error: " and the details.
  std::string GetStatusText() const;

  // Runs Execute with the status "Started", then "Finished" or "Error"; an exception becomes the
  // status "Error" with its message and goes no further, so the result is false. The caller sets
  // the request to arNone first; it keeps what Execute set before any exception.
  bool Run(TActionRequest& request);
  // The same, ignoring any request (quick actions).
  bool Run();

  std::string GetSettingsString() const;
  // Raises the exceptions of TQueryStr::Parse before any setting has changed.
  void SetSettingsString(std::string_view text);

  // A one-line summary of the settings.
  virtual std::string GetDescription() const { return {}; }

  TActionStatus Status() const { return FStatus; }
  const std::string& StatusDetails() const { return FStatusDetails; }
  const std::string& ID() const { return FID; }
  const std::string& Name() const { return FName; }
  // The action ends the planner's run, so it must be the last of the list.
  bool Terminal() const { return FTerminal; }

protected:
  TZeActionObject() = default;

  virtual void SaveSettings(TQueryStr& settings) const {}
  // A key that the text lacks reads as the empty text, 0 or false.
  virtual void LoadSettings(const TQueryStr& settings) {}
  // The work; true for success.
  virtual bool Execute(TActionRequest& request) = 0;
  // Sets FID, FName and, where it is fixed for the type, FTerminal. A type frees its own
  // auxiliary objects in its destructor.
  virtual void InitNames() {}
  virtual void SetDefaults() {}

  std::string FID;    // the type ID, stored in presets
  std::string FName;  // the translated display name of the type
  bool FTerminal = false;

private:
  using TFactory = std::unique_ptr<TZeActionObject> (*)();

  TFactory FCreateSameType = nullptr;
  TActionStatus FStatus = asNone;
  std::string FStatusDetails;
};

// Implemented by the action that asks for arLoadPreset: the planner loads the preset it names.
class IPresetRequest {
public:
  virtual ~IPresetRequest() = default;
  virtual std::string RequestedPresetName() const = 0;
};

template <typename T>
std::unique_ptr<T> TZeActionObject::Create() {
  static_assert(std::is_base_of_v<TZeActionObject, T>);
  std::unique_ptr<T> action(new T());
  TZeActionObject& base = *action;
  base.FCreateSameType = []() -> std::unique_ptr<TZeActionObject> { return Create<T>(); };
  base.InitNames();
  base.SetDefaults();
  return action;
}
