// The activity engines on the real system: the low-level hooks and our Inactivity.dll see
// synthetic input, and the system's last-input time answers.
#include <gtest/gtest.h>

#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uFolders.h"
#include "services/uTimer.h"
#include "support/Win32TestLoop.win32.h"

namespace {

// A mouse move by one pixel and back, as the user would make it.
void Wiggle() {
  INPUT moves[2] = {};
  for (INPUT& move : moves) {
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
  }
  moves[0].mi.dx = 1;
  moves[1].mi.dx = -1;
  ASSERT_EQ(SendInput(2, moves, sizeof(INPUT)), 2u);
}

// Waits, handling messages (the hooks are called from the loop), until the engine counts at
// least the given idle seconds.
bool IdleFor(TTimerInactivity& inactivity, uint32_t seconds) {
  return PumpUntil([&] { return inactivity.IdleSeconds() >= seconds; });
}

class Win32ActivityEngines : public testing::TestWithParam<TUserActivityEngine> {};

TEST_P(Win32ActivityEngines, SyntheticInputResetsTheIdleSeconds) {
  TTimerInactivity inactivity(GetParam());
  ASSERT_TRUE(IdleFor(inactivity, 2));
  Wiggle();
  EXPECT_TRUE(PumpUntil([&] { return inactivity.IdleSeconds() == 0; }));
  ASSERT_TRUE(IdleFor(inactivity, 1));
}

INSTANTIATE_TEST_SUITE_P(All, Win32ActivityEngines,
                         testing::Values(TUserActivityEngine::uaeLastInputInfo, TUserActivityEngine::uaeLowLevelHook,
                                         TUserActivityEngine::uaeInjectionHook),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST(Win32LowLevelHook, OnlyOneHookEngineAtATime) {
  TTimerInactivity first(TUserActivityEngine::uaeLowLevelHook);
  EXPECT_THROW(TTimerInactivity second(TUserActivityEngine::uaeLowLevelHook), Exception);
  ASSERT_TRUE(IdleFor(first, 1));
  Wiggle();
  EXPECT_TRUE(PumpUntil([&] { return first.IdleSeconds() == 0; }));
}

TEST(Win32InactivityLibrary, LiesBesideTheProgramWithItsFourExports) {
  std::wstring path = Widen(GetExeFolder() + "Inactivity.dll");
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  ASSERT_NE(library, nullptr);
  for (const char* name : {"StartHook", "StopHook", "GetCurrentTime", "GetElapsedTimeEx"})
    EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
  using TTime = DWORD(WINAPI*)();
  using TElapsed = DWORD(WINAPI*)(DWORD);
  auto now = reinterpret_cast<TTime>(reinterpret_cast<void*>(GetProcAddress(library, "GetCurrentTime")));
  auto elapsed = reinterpret_cast<TElapsed>(reinterpret_cast<void*>(GetProcAddress(library, "GetElapsedTimeEx")));
  DWORD stamp = now();
  EXPECT_LE(stamp - GetTickCount(), 1000u) << "the system tick count";
  // A stamp an hour ago counts at most from the last input; one in the future counts nothing.
  EXPECT_LE(elapsed(stamp - 3'600'000), 3'600'000u + 1000u);
  EXPECT_EQ(elapsed(stamp + 60'000), 0u);
  FreeLibrary(library);
}

}  // namespace
