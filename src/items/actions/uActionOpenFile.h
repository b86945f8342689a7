// The open-file action: opens a file, folder, web address or mail link with its associated
// program.
#pragma once
#include <string>
#include <string_view>

#include "core/uItemConfig.h"

struct TOpenFileConfig {
  std::string FileName;
};

class TZeActionOpenFile : public TZeConfigAction<TOpenFileConfig> {
public:
  // A web address or mail link whole, a path only by its file-name part.
  std::string GetDescription() const override;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // Expands the name and opens it with the shell verb "open"; the shell's success.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};

// What the open-file action shows of a target: the whole of one that holds "://" or starts with
// "mailto:" (ASCII letter case ignored), else what follows the last backslash, slash or colon.
std::string OpenFileTargetText(std::string_view target);
