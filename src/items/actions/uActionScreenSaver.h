// The screen-saver action: starts the system's screen saver or a chosen screen-saver program.
#pragma once
#include <string>

#include "core/uItemConfig.h"
#include "lib/ResourceStrings.h"

// The type's display name, which its quick actions show too.
constexpr TResourceString name_action_screensaver{"uplanneractions.name_action_screensaver", "Screen Saver"};

struct TScreenSaverConfig {
  bool UseCustom = false;
  std::string CustomPath;  // the program, with %NAME% references expanded when it runs
};

class TZeActionScreenSaver : public TZeConfigAction<TScreenSaverConfig> {
public:
  // "Use custom: <path>" or "Use system screen saver".
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Waits half a second first, handling messages. A custom program that cannot be started
  // raises with the process runner's message.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
