/*
 * Turns requests to play or stop a sound into flags and passes them to the installed sound
 * service. The service is one shared pointer without a lock, so it must be installed before the
 * first sound and stay alive while installed.
 */
#include "services/uSoundPlayback.h"

#include <stdexcept>

namespace {

ISoundSystem* installedSystem = nullptr;

}  // namespace

ISoundSystem& SoundSystem() {
  if (!installedSystem) throw std::logic_error("No sound system is installed");
  return *installedSystem;
}

ISoundSystem* SetSoundSystem(ISoundSystem* system) {
  ISoundSystem* previous = installedSystem;
  installedSystem = system;
  return previous;
}

uint32_t ResourceSoundFlags(bool wait, bool loop) {
  uint32_t flags = kSoundMemory | kSoundNoDefault;
  if (!wait) flags |= kSoundAsync;
  // With both wait and loop the loop is dropped, leaving 0x0004 | 0x0002 = 0x0006.
  if (loop && !wait) flags |= kSoundLoop;
  return flags;
}

uint32_t FileSoundFlags(bool wait) { return kSoundFileName | kSoundNoDefault | (wait ? 0 : kSoundAsync); }

bool PlayResourceSound(const std::string& name, const std::string& resType, bool wait, bool loop) {
  ISoundSystem& system = SoundSystem();
  const void* wave = system.FindSoundResource(name, resType);
  // A missing resource ends here, so PlayMemory never receives a null image.
  return wave && system.PlayMemory(wave, ResourceSoundFlags(wait, loop));
}

bool PlaySoundFile(const std::string& fileName, bool wait) {
  return SoundSystem().PlayFile(fileName, FileSoundFlags(wait));
}

bool StopSound() { return SoundSystem().PlayNothing(kSoundFileName | kSoundNoDefault); }
