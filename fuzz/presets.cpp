// The preset reader over the program's own event and action types: any preset file reads or
// raises, and what it read, written again, reads back as the same items.
#include "FuzzCheck.h"
#include "core/uActionRegistry.h"
#include "core/uEventRegistry.h"
#include "core/uPresets.h"
#include "items/uItemTypes.h"
#include "support/SimulatedLoop.h"

namespace {

struct TItem {
  std::string ID;
  std::string Settings;
  bool operator==(const TItem&) const = default;
};

template <class TList>
std::vector<TItem> Items(const TList& list) {
  std::vector<TItem> items;
  for (const auto& item : list) items.push_back({item->ID(), item->GetSettingsString()});
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The items' timers live on a simulated loop; the registries are filled once.
  static TSimulatedLoop loop;
  static const bool registered = (RegisterEventTypes(), RegisterActionTypes(), true);
  (void)registered;
  TMemIniFile ini;
  ini.LoadFromText(FuzzText(data, size));
  TZeLogic logic;
  TZeEvents events;
  TZeActions actions;
  try {
    ReadPreset(ini, logic, events, actions);
  } catch (const Exception&) { return 0; }
  TMemIniFile written;
  WritePreset(written, logic, events, actions);
  TMemIniFile reread;
  reread.LoadFromText(written.ToText());
  TZeLogic logicAgain;
  TZeEvents eventsAgain;
  TZeActions actionsAgain;
  ReadPreset(reread, logicAgain, eventsAgain, actionsAgain);
  FUZZ_CHECK(logicAgain == logic);
  FUZZ_CHECK(Items(eventsAgain) == Items(events));
  FUZZ_CHECK(Items(actionsAgain) == Items(actions));
  return 0;
}
