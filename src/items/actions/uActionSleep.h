// The sleep action: puts the computer to sleep. The hibernate action shares its settings and
// descriptions.
#pragma once
#include <string>

#include "core/uItemConfig.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_sleep{"uplanneractions.name_action_sleep", "Sleep"};

struct TSleepConfig {
  bool Force = false;             // suspend without asking the programs
  bool DisableWakeEvent = false;  // wake timers do not wake the computer
};

class TZeActionSleep : public TZeConfigAction<TSleepConfig> {
public:
  // "Force critical" and "Disable wake event" for the options set, joined by ", ".
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  bool Execute(TActionRequest& request) override;
  void InitNames() override;

  bool Suspend(bool hibernate) const;
};
