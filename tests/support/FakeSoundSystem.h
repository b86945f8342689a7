// A sound service for tests: it holds named resources, records every call with its flags and
// answers with Result; nothing is played. Installs itself for its lifetime.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "lib/SysUtils.h"
#include "services/uSoundPlayback.h"

class TFakeSoundSystem : public ISoundSystem {
public:
  enum class TKind { Memory, File, Nothing };
  struct TCall {
    TKind Kind;
    std::string Sound;  // the resource's name (as stored), the file name, or empty
    uint32_t Flags;
    bool operator==(const TCall&) const = default;
  };

  TFakeSoundSystem() : FPrevious(SetSoundSystem(this)) {}
  ~TFakeSoundSystem() override { SetSoundSystem(FPrevious); }

  // Names and types match regardless of case, as the program's resources do.
  const void* FindSoundResource(const std::string& name, const std::string& type) override {
    auto found = Resources.find(UpperCase(type) + "/" + UpperCase(name));
    return found == Resources.end() ? nullptr : &found->second;
  }
  bool PlayMemory(const void* wave, uint32_t flags) override {
    std::string name;
    for (const auto& [key, data] : Resources)
      if (&data == wave) name = key;
    Calls.push_back({TKind::Memory, name, flags});
    return Result;
  }
  bool PlayFile(const std::string& fileName, uint32_t flags) override {
    Calls.push_back({TKind::File, fileName, flags});
    return Result;
  }
  bool PlayNothing(uint32_t flags) override {
    Calls.push_back({TKind::Nothing, "", flags});
    return Result;
  }

  // The sounds that a run left playing: the last call started one that loops, or none.
  bool Looping() const {
    return !Calls.empty() && Calls.back().Kind != TKind::Nothing && (Calls.back().Flags & kSoundLoop);
  }

  // Keyed "TYPE/NAME" in upper case; the value is the wave's stand-in.
  std::map<std::string, std::string> Resources{{"WAVE/ALARM", "RIFF"}};
  std::vector<TCall> Calls;
  bool Result = true;

private:
  ISoundSystem* FPrevious;
};
