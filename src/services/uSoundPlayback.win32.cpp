#include "services/uSoundPlayback.h"

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "lib/WinMM.win32.h"
#include <mmsystem.h>

namespace {

class TWin32SoundSystem : public ISoundSystem {
public:
  const void* FindSoundResource(const std::string& name, const std::string& type) override {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, Widen(name).c_str(), Widen(type).c_str());
    if (!found) return nullptr;
    // A resource needs no release: its image is part of the module, mapped until the process
    // ends, which is what keeps an asynchronous sound of it playing.
    HGLOBAL loaded = LoadResource(module, found);
    return loaded ? LockResource(loaded) : nullptr;
  }
  bool PlayMemory(const void* wave, uint32_t flags) override {
    return WinMM::sndPlaySoundW(static_cast<LPCWSTR>(wave), flags | kSoundMemory) != FALSE;
  }
  bool PlayFile(const std::string& fileName, uint32_t flags) override {
    // An empty name would mean "no sound" to the call: that is PlayNothing, not a file.
    if (fileName.empty()) return false;
    return WinMM::sndPlaySoundW(Widen(fileName).c_str(), flags & ~kSoundMemory) != FALSE;
  }
  bool PlayNothing(uint32_t flags) override { return WinMM::sndPlaySoundW(nullptr, flags & ~kSoundMemory) != FALSE; }
};

}  // namespace

static_assert(kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT && kSoundMemory == SND_MEMORY &&
              kSoundLoop == SND_LOOP && kSoundFileName == SND_FILENAME);

ISoundSystem& Win32SoundSystem() {
  static TWin32SoundSystem system;
  return system;
}
