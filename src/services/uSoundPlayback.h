// The program's sound routines: a wave resource of the program or a wave file, played from the
// system's sound service, and the call that stops them. They reach the service through a seam, so
// that what they ask of it (which sound, which flags) is tested without an audio device.
#pragma once
#include <cstdint>
#include <string>

// The flags of the system's sound call, with the values it takes.
constexpr uint32_t kSoundAsync = 0x0001;         // returns at once; the sound plays on
constexpr uint32_t kSoundNoDefault = 0x0002;     // a sound that cannot be played stays silent
constexpr uint32_t kSoundMemory = 0x0004;        // the sound is a wave image in memory
constexpr uint32_t kSoundLoop = 0x0008;          // repeats until stopped; only with kSoundAsync
constexpr uint32_t kSoundFileName = 0x00020000;  // the sound is a file name

// The system's sound service. Nothing here raises; each call returns whether it succeeded.
// Starting a sound replaces any sound that these calls started before.
class ISoundSystem {
public:
  virtual ~ISoundSystem() = default;
  // The wave image of the program's own resource, or nullptr when there is none or it cannot be
  // loaded. Names and types match regardless of case. The image stays valid while the program
  // runs, so an asynchronous sound may go on playing it.
  virtual const void* FindSoundResource(const std::string& name, const std::string& type) = 0;
  virtual bool PlayMemory(const void* wave, uint32_t flags) = 0;
  virtual bool PlayFile(const std::string& fileName, uint32_t flags) = 0;
  // The call without a sound, which stops the one playing.
  virtual bool PlayNothing(uint32_t flags) = 0;
};

// Raises std::logic_error when none is installed: the program installs Win32SoundSystem at
// start-up, tests a fake.
ISoundSystem& SoundSystem();
// Installs the service (not owned) and returns the one it replaces; nullptr uninstalls.
ISoundSystem* SetSoundSystem(ISoundSystem* system);

// kSoundMemory and kSoundNoDefault, plus kSoundAsync unless wait, plus kSoundLoop when loop and
// not wait: a looping sound never blocks.
uint32_t ResourceSoundFlags(bool wait, bool loop);
// kSoundFileName and kSoundNoDefault, plus kSoundAsync unless wait.
uint32_t FileSoundFlags(bool wait);

// Plays the wave resource of the program; false when it is absent or the service refuses it.
// With wait it returns when the sound has ended.
bool PlayResourceSound(const std::string& name, const std::string& resType, bool wait, bool loop);
// Plays a wave file, never with the system's default sound in its place. With wait it returns
// when the sound has ended, and false when the file cannot be played; without wait the service
// may take the file and only then find that it stays silent.
bool PlaySoundFile(const std::string& fileName, bool wait);
// Stops whatever these routines are playing.
bool StopSound();

#ifdef _WIN32
// The real service: the program's module and the system's multimedia sound calls.
ISoundSystem& Win32SoundSystem();
#endif
