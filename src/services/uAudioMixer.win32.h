// The waveform mixer of winmm, as far as muting needs it. winmm is loaded from the system folder
// for the mixer's lifetime; every operation fails quietly when it or a function is missing.
#pragma once
#include <cstdint>

#include "lib/SystemLibrary.win32.h"

class TAudioMixer {
public:
  // Opens mixer device 0.
  TAudioMixer();
  ~TAudioMixer();
  TAudioMixer(const TAudioMixer&) = delete;
  TAudioMixer& operator=(const TAudioMixer&) = delete;

  bool Opened() const { return FMixer != 0; }
  // Sets the mute control of a line: Connection -1 is the destination line itself (destination
  // 0 is the master output), otherwise that source line of the destination. True when the
  // control was set.
  bool SetMute(uint32_t destination, int32_t connection, bool mute);

private:
  TSystemLibrary FLibrary{L"winmm.dll"};
  uintptr_t FMixer = 0;
};
