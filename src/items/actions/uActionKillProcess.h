// The kill-process action: terminates every process whose executable has the given name.
#pragma once
#include <string>

#include "core/uItemConfig.h"

struct TKillProcessConfig {
  std::string ProcessName;  // an executable file name such as "notepad.exe"; letter case ignored
};

class TZeActionKillProcess : public TZeConfigAction<TKillProcessConfig> {
public:
  // The process name in double quotes.
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // True when at least one process was terminated (services/uProcessUtils.h).
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
