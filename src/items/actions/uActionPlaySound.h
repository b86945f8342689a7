// The play-sound action: plays a wave file, waiting until it ends or not.
#pragma once
#include <string>

#include "core/uItemConfig.h"

struct TPlaySoundConfig {
  std::string File;  // may hold %NAME% references, expanded when the action runs
  bool Wait = true;
};

class TZeActionPlaySound : public TZeConfigAction<TPlaySoundConfig> {
public:
  // The file's name without its folder in double quotes, then " (wait)" when it waits.
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // False, without a sound, when the expanded File names no existing file; else whether the
  // playback started. With Wait it blocks the calling thread until the sound has ended.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};
