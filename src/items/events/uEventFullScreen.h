// The full-screen event: met while a full-screen window is (or, with Detected false, is not) in
// the foreground; checked every second.
#pragma once
#include <string>

#include "core/uItemConfig.h"

struct TFullScreenConfig {
  bool Detected = true;
};

class TZeEventFullScreen : public TZeConfigEvent<TFullScreenConfig> {
public:
  // "Waiting" while active.
  std::string GetStatusText() const override;
  // "Detected" or "Not detected".
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void DoTimer() override;
  void InitNames() override;
  void DoStart() override;
};
