// The base class of every event type: a condition that is checked on the event's own timer while
// the event is active, and reported through its triggered flag.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/uQueryStr.h"
#include "lib/ResourceStrings.h"
#include "services/uTimer.h"

// Status texts that several event types show.
constexpr TResourceString seventwaiting{"uplannerevents.seventwaiting", "Waiting"};
constexpr TResourceString seventtimeleft{"uplannerevents.seventtimeleft", "Time left: %s"};
constexpr TResourceString seventattime{"uplannerevents.seventattime", "At %s"};

class TZeEventObject;
// Whoever holds the list owns its events.
using TZeEvents = std::vector<std::unique_ptr<TZeEventObject>>;

class TZeEventObject {
public:
  // The one way to make an event of a type: its constructor, then InitNames, then SetDefaults.
  template <typename T>
  static std::unique_ptr<T> Create();

  virtual ~TZeEventObject() = default;
  TZeEventObject(const TZeEventObject&) = delete;
  TZeEventObject& operator=(const TZeEventObject&) = delete;

  // A new event of the same type with its defaults, or with this event's settings. The flags,
  // OnChange and the timer's state are not copied. Passes on the exceptions of SetSettingsString.
  std::unique_ptr<TZeEventObject> Clone(bool withSettings) const;

  // Clears the triggered flag without calling OnChange, then arms the event (DoStart). An
  // exception of DoStart passes on with the event already active.
  void Start();
  // Disarms the event and its timer; the triggered flag keeps its value.
  void Stop();

  std::string GetSettingsString() const;
  // Raises the exceptions of TQueryStr::Parse before any setting has changed.
  void SetSettingsString(std::string_view text);

  // The progress shown while monitoring runs.
  virtual std::string GetStatusText() const = 0;
  // A one-line summary of the settings.
  virtual std::string GetDescription() const { return {}; }

  const std::string& ID() const { return FID; }
  const std::string& Name() const { return FName; }
  const TTimerEx& Timer() const { return FTimer; }
  bool Active() const { return FActive; }
  bool Triggered() const { return FTriggered; }

  // Called with the event whenever its triggered flag changes.
  std::function<void(TZeEventObject& sender)> OnChange;

protected:
  TZeEventObject();

  virtual void SaveSettings(TQueryStr& settings) const = 0;
  // A key that the text lacks reads as the empty text, 0 or false.
  virtual void LoadSettings(const TQueryStr& settings) = 0;
  // The check, on every tick of the timer.
  virtual void DoTimer() {}
  // Sets FID and FName. A type frees its own auxiliary objects in its destructor.
  virtual void InitNames() {}
  // Resets the measurements, sets the timer's interval and enables it.
  virtual void DoStart() {}
  // Disarms what the type started besides the timer.
  virtual void DoStop() {}
  virtual void SetDefaults() {}

  // Calls OnChange when the value differs from the flag.
  void SetTriggered(bool value);

  std::string FID;    // the type ID, stored in presets
  std::string FName;  // the translated display name of the type
  TTimerEx FTimer;    // the check timer: 1000 ms, disabled, ticking into DoTimer

private:
  using TFactory = std::unique_ptr<TZeEventObject> (*)();

  TFactory FCreateSameType = nullptr;
  bool FActive = false;
  bool FTriggered = false;
};

template <typename T>
std::unique_ptr<T> TZeEventObject::Create() {
  static_assert(std::is_base_of_v<TZeEventObject, T>);
  std::unique_ptr<T> event(new T());
  TZeEventObject& base = *event;
  base.FCreateSameType = []() -> std::unique_ptr<TZeEventObject> { return Create<T>(); };
  base.InitNames();
  base.SetDefaults();
  return event;
}
