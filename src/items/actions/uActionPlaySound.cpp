#include "items/actions/uActionPlaySound.h"

#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uSoundPlayback.h"

namespace {

constexpr TResourceString name_action_playsound{"uplanneractions.name_action_playsound", "Play Sound"};

// What follows the last backslash, slash or colon.
std::string FileNamePart(const std::string& path) {
  size_t delimiter = path.find_last_of("\\/:");
  // "C:\Sounds\ding.wav" gives "ding.wav"; a path ending in a delimiter gives an empty name.
  return delimiter == std::string::npos ? path : path.substr(delimiter + 1);
}

}  // namespace

std::string TZeActionPlaySound::GetDescription() const {
  std::string text = "\"" + FileNamePart(FConfig.File) + "\"";
  if (FConfig.Wait) text += " " + sactionoptionwait.Str();
  return text;
}

const TSettingsKeys<TPlaySoundConfig>& TZeActionPlaySound::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>().Add("File", &TConfig::File).Add("Wait", &TConfig::Wait);
  return keys;
}

bool TZeActionPlaySound::Execute(TActionRequest&) {
  std::string path = GetEnvironmentVariableExpander().Expand(FConfig.File);
  // The test needs the expanded path, as the stored one may still hold %NAME% references.
  if (!FileExists(path)) return false;
  // Without Wait, true means only that playback began, not that the sound was heard to its end.
  return PlaySoundFile(path, FConfig.Wait);
}

void TZeActionPlaySound::InitNames() {
  FID = "PlaySound";
  FName = name_action_playsound;
}
