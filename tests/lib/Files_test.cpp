#include "lib/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TempFolder.h"

namespace {

TEST(Files, WriteReadAndListWithNonAsciiNames) {
  TTempFolder folder;
  std::string name = "Pr\xC3\xA9sets \xE2\x82\xAC";
  ASSERT_TRUE(ForceDirectories(folder / name + "/deeper"));
  EXPECT_TRUE(DirectoryExists(folder / name));
  EXPECT_FALSE(FileExists(folder / name));
  std::string file = folder / name + "/Night.spr";
  WriteFileAtomically(file, std::string("a\0b", 3));
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(ReadFileToString(file), std::string("a\0b", 3));
  WriteFileAtomically(file, "replaced");
  EXPECT_EQ(ReadFileToString(file), "replaced");
  WriteFileAtomically(folder / name + "/other.SPR", "");
  WriteFileAtomically(folder / name + "/notes.txt", "");
  std::vector<std::string> names = FindFileNames(folder / name, "*.spr");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Night.spr", "other.SPR"}));
  EXPECT_TRUE(DeleteFile(file));
  EXPECT_FALSE(FileExists(file));
  EXPECT_THROW(ReadFileToString(file), EFileError);
}

}  // namespace
