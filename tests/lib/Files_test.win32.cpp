// Saves of one file by two programs at once.
#include <gtest/gtest.h>

#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "support/TempFolder.h"

namespace {

TEST(Win32Files, SaveSucceedsWhileAnotherProgramWritesItsOwnTemporaryFile) {
  TTempFolder folder;
  std::string path = folder / "Settings.ini";
  WriteFileAtomically(path, "old");
  // Another program's save in progress: its temporary file, open without sharing.
  for (const char* other : {".tmp", ".4242.tmp"}) {
    HANDLE busy = CreateFileW(Widen(path + other).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(busy, INVALID_HANDLE_VALUE);
    WriteFileAtomically(path, other);
    CloseHandle(busy);
    EXPECT_EQ(ReadFileToString(path), other);
    EXPECT_TRUE(FileExists(path + other));
  }
}

}  // namespace
