/*
 * Looks the function up through a static holder, so later calls reuse one lookup.
 */
#include "lib/WinMM.win32.h"

#include "lib/SystemLibrary.win32.h"

BOOL WinMM::sndPlaySoundW(LPCWSTR sound, UINT flags) {
  static const auto function = LazyFunction<decltype(::sndPlaySoundW)>(L"winmm.dll", "sndPlaySoundW");
  return function ? function(sound, flags) : FALSE;
}
