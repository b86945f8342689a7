// The function of winmm.dll (sound) that the program calls, loaded on its first call (see
// LazyFunction) rather than imported. It behaves as the Windows function of the same name; when
// the library or the function cannot be loaded it returns FALSE.
#pragma once
#include "lib/WinApi.win32.h"

#include <mmsystem.h>

namespace WinMM {

BOOL sndPlaySoundW(LPCWSTR sound, UINT flags);

}  // namespace WinMM
