// The real program started from a copy in a folder of its own, its storage folder elsewhere,
// and its windows found from outside: for the tests that watch the program as a user does.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/MainWindowOf.h"
#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uProcessUtils.h"
#include "support/HelperPrograms.h"
#include "support/TempFolder.h"

inline HWND WaitForMainWindow(DWORD processId) {
  for (int i = 0; i < 400; ++i) {
    if (HWND window = MainWindowOf(processId)) return window;
    Sleep(50);
  }
  return nullptr;
}

// The texts of a window and of every window inside it, one after another.
inline BOOL CALLBACK AddChildText(HWND window, LPARAM data) {
  wchar_t text[1024] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, nullptr);
  *reinterpret_cast<std::string*>(data) += Narrow(text) + "\n";
  return TRUE;
}

struct TTextSearch {
  DWORD ProcessId;
  std::string Text;
  HWND Found = nullptr;
};

inline BOOL CALLBACK FindWindowWithText(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TTextSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->ProcessId || !IsWindowVisible(window)) return TRUE;
  std::string texts;
  AddChildText(window, reinterpret_cast<LPARAM>(&texts));
  EnumChildWindows(window, AddChildText, reinterpret_cast<LPARAM>(&texts));
  if (texts.find(search->Text) == std::string::npos) return TRUE;
  search->Found = window;
  return FALSE;
}

// A shown window of the process that holds the text (a message box), or nullptr.
inline HWND WaitForWindowWithText(DWORD processId, const std::string& text) {
  for (int i = 0; i < 400; ++i) {
    TTextSearch search{processId, text};
    EnumWindows(FindWindowWithText, reinterpret_cast<LPARAM>(&search));
    if (search.Found) return search.Found;
    Sleep(50);
  }
  return nullptr;
}

class ProgramRun {
public:
  explicit ProgramRun(const std::string& exe, const std::vector<std::string>& parameters = {}) {
    STARTUPINFOW startup{sizeof startup};
    std::wstring command = Widen(BuildCommandLine(exe, parameters));
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &FProcess))
      throw std::runtime_error("the program did not start");
    CloseHandle(FProcess.hThread);
  }
  ~ProgramRun() {
    if (WaitForSingleObject(FProcess.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(FProcess.hProcess, 9);
    CloseHandle(FProcess.hProcess);
  }
  DWORD Id() const { return FProcess.dwProcessId; }
  // The exit code, or STILL_ACTIVE when the program did not end in time.
  DWORD WaitForExit(DWORD timeoutMs = 30000) {
    WaitForSingleObject(FProcess.hProcess, timeoutMs);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(FProcess.hProcess, &code);
    return code;
  }

private:
  PROCESS_INFORMATION FProcess{};
};

// A copy of the program whose redirect file points at a storage folder of its own.
struct ProgramCopy {
  // Without settings the storage folder holds no settings file.
  ProgramCopy(const std::optional<std::string>& settings, const std::string& defaultPreset) {
    EXPECT_TRUE(CopyFileW(Widen(ProgramPath()).c_str(), Widen(Exe).c_str(), FALSE));
    WriteFileAtomically(Folder / "Storage.ini", Storage.Path());
    if (settings) WriteFileAtomically(Storage / "Settings.ini", *settings);
    ForceDirectories(Storage / "Presets");
    WriteFileAtomically(Storage / "Presets\\[default].spr", defaultPreset);
  }
  void WritePreset(const std::string& name, const std::string& text) const {
    WriteFileAtomically(Storage / "Presets\\" + name + ".spr", text);
  }
  TTempFolder Folder, Storage;
  std::string Exe = Folder / "Zentrio.exe";
};

// Closes the main window and expects the orderly end of the process.
inline void CloseMainWindow(ProgramRun& program) {
  HWND window = WaitForMainWindow(program.Id());
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.WaitForExit(), 0u);
}
