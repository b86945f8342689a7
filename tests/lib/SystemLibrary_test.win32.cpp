/*
 * Checks that a library from the system folder gives its functions, and that a missing function or
 * a missing library gives null instead of an error.
 */
#include "lib/SystemLibrary.win32.h"

#include <gtest/gtest.h>

TEST(SystemLibrary, LoadsFromTheSystemFolderAndFindsItsFunctions) {
  std::wstring path = SystemFolderFile(L"kernel32.dll");
  ASSERT_FALSE(path.empty());
  // The path must name a file that exists, not merely be filled.
  EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);

  TSystemLibrary library(L"kernel32.dll");
  ASSERT_TRUE(library.Loaded());
  using TGetTickCount = DWORD(WINAPI*)();
  EXPECT_NE(library.Function<TGetTickCount>("GetTickCount"), nullptr);
  EXPECT_EQ(library.Function<TGetTickCount>("NoSuchFunction"), nullptr);
}

TEST(SystemLibrary, AMissingLibraryHasNoFunctions) {
  TSystemLibrary library(L"no-such-library.dll");
  EXPECT_FALSE(library.Loaded());
  EXPECT_EQ(library.Function<void (*)()>("Anything"), nullptr);
}
