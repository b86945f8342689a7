// The classifier on the Windows version that the Wine prefix reports, and on older versions that
// Wine shows to one helper program only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uWinVersion.h"

namespace {

const wchar_t* const ProbeName = L"WinVersionProbe.exe";

// The version Wine shows to the probe while this lives: its per-program setting.
class TProbeVersion {
public:
  // Creates the key or opens an existing one. A nonzero result means failure; the throw then
  // leaves no object behind, so the destructor does not run on a key that was never opened.
  explicit TProbeVersion(const wchar_t* version) {
    if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &FKey, nullptr))
      throw std::runtime_error("cannot create the probe's version key");
    // The registry takes the size in bytes with the terminating zero: "winxp" needs 6 * 2 = 12.
    DWORD bytes = static_cast<DWORD>((wcslen(version) + 1) * sizeof(wchar_t));
    RegSetValueExW(FKey, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), bytes);
  }
  ~TProbeVersion() {
    // Closed first, because a key that still has an open handle is only marked for deletion.
    RegCloseKey(FKey);
    RegDeleteKeyW(HKEY_CURRENT_USER, KeyPath().c_str());
  }

private:
  static std::wstring KeyPath() { return std::wstring(L"Software\\Wine\\AppDefaults\\") + ProbeName; }
  HKEY FKey = nullptr;
};

struct TProbeResult {
  DWORD ExitCode = 0xFFFFFFFF;
  std::string Output;
};

TProbeResult RunProbe() {
  const char* helpers = std::getenv("ZENTRIO_TEST_HELPERS");
  if (!helpers) throw std::runtime_error("ZENTRIO_TEST_HELPERS is not set");
  std::wstring command = L"\"" + Widen(helpers) + L"\\" + ProbeName + L"\"";
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readEnd, writeEnd;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw std::runtime_error("CreatePipe failed");
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {sizeof startup};
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION process = {};
  BOOL started =
      CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  TProbeResult result;
  if (started) {
    char buffer[256];
    for (DWORD got; ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got;) result.Output.append(buffer, got);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.ExitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  if (!started) throw std::runtime_error("cannot start " + Narrow(command));
  return result;
}

// What the prefix is set to, read past the manifest that GetVersionEx answers by.
TWindowsVersionNumbers PrefixVersionNumbers() {
  using TRtlGetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  // The step through a plain function pointer avoids compiler warnings about casting between
  // unlike function types.
  auto rtlGetVersion = reinterpret_cast<TRtlGetVersion>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  OSVERSIONINFOW info = {sizeof info};
  // Platform -1 classifies as unknown, so a failed query makes the comparisons with the real
  // version fail.
  if (!rtlGetVersion || rtlGetVersion(&info) != 0) return {-1, 0, 0};
  return {static_cast<int32_t>(info.dwPlatformId), info.dwMajorVersion, info.dwMinorVersion};
}

TEST(Win32WindowsVersion, TheRunningWindowsIsThePrefixVersion) {
  TWindowsVersionNumbers prefix = PrefixVersionNumbers();
  EXPECT_EQ(GetWindowsVersionNumbers().Major, prefix.Major);
  EXPECT_EQ(GetWindowsVersionNumbers().Minor, prefix.Minor);
  EXPECT_EQ(GetWindowsVersion(), ClassifyWindowsVersion(prefix));
  EXPECT_GE(GetWindowsVersion(), wvWin7);
  // The probe hands back its own classification as exit code. Without a setting of its own it must
  // agree with this process.
  EXPECT_EQ(RunProbe().ExitCode, static_cast<DWORD>(GetWindowsVersion()));
}

TEST(Win32WindowsVersion, AProgramShownAnOlderWindowsClassifiesIt) {
  struct TCase {
    const wchar_t* WineVersion;
    TWindowsVersion Expected;
  };
  const TCase cases[] = {{L"winxp", wvWinXP}, {L"win7", wvWin7}, {L"win81", wvWin81}, {L"win10", wvWin10}};
  for (const TCase& c : cases) {
    TProbeResult result;
    {
      // The inner block limits the setting to one run, while the result outlives it.
      TProbeVersion version(c.WineVersion);
      result = RunProbe();
    }
    EXPECT_EQ(result.ExitCode, static_cast<DWORD>(c.Expected)) << Narrow(c.WineVersion) << ": " << result.Output;
  }
  HKEY key;
  std::wstring path = std::wstring(L"Software\\Wine\\AppDefaults\\") + ProbeName;
  // The last destructor must have removed the key, or the setting would carry over to later runs
  // of the probe.
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
}

}  // namespace
