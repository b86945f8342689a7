/*
 * Opens the configured target through the shell after expanding its environment variables. The
 * description works on the stored name instead, so a variable in the file-name part shows
 * unexpanded.
 */
#include "items/actions/uActionOpenFile.h"

#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uWinUtils.h"

namespace {

constexpr TResourceString name_action_openfile{"uplanneractions.name_action_openfile", "Open File"};

}  // namespace

std::string OpenFileTargetText(std::string_view target) {
  constexpr std::string_view mailto = "mailto:";
  if (target.find("://") != std::string_view::npos ||
      (target.size() >= mailto.size() && SameText(target.substr(0, mailto.size()), mailto)))
    return std::string(target);
  // The colon counts as a delimiter for paths without a backslash after the drive: "C:notes.txt"
  // gives "notes.txt".
  size_t delimiter = target.find_last_of("\\/:");
  // A target without a delimiter is shown whole, while one that ends in a delimiter, such as
  // "C:\Docs\", gives an empty text.
  return std::string(delimiter == std::string_view::npos ? target : target.substr(delimiter + 1));
}

std::string TZeActionOpenFile::GetDescription() const { return OpenFileTargetText(FConfig.FileName); }

const TSettingsKeys<TOpenFileConfig>& TZeActionOpenFile::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("FileName", &TConfig::FileName);
  return keys;
}

bool TZeActionOpenFile::Execute(TActionRequest&) {
  return ShellOpenFile(GetEnvironmentVariableExpander().Expand(FConfig.FileName));
}

void TZeActionOpenFile::InitNames() {
  FID = "OpenFile";
  FName = name_action_openfile;
}
