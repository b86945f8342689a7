/*
 * Checks the file helpers against real folders on disk, each test working in its own TTempFolder.
 * WriteFileAtomically and ReadFileToString carry the other checks: copies, renames and listings
 * are judged by what can be read or found afterwards. Copying and renaming report a refusal by
 * returning false, while reading a missing file throws EFileError.
 */
#include "lib/Files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TempFolder.h"

namespace {

TEST(Files, WriteReadAndListWithNonAsciiNames) {
  TTempFolder folder;
  // UTF-8 bytes of "Présets €": the accented letter takes two bytes and the euro sign three.
  std::string name = "Pr\xC3\xA9sets \xE2\x82\xAC";
  ASSERT_TRUE(ForceDirectories(folder / name + "/deeper"));
  EXPECT_TRUE(DirectoryExists(folder / name));
  EXPECT_FALSE(FileExists(folder / name));
  std::string file = folder / name + "/Night.spr";
  // The length is passed because a string built from the bare literal would stop at the NUL and
  // hold only "a".
  WriteFileAtomically(file, std::string("a\0b", 3));
  EXPECT_TRUE(FileExists(file));
  EXPECT_EQ(ReadFileToString(file), std::string("a\0b", 3));
  WriteFileAtomically(file, "replaced");
  EXPECT_EQ(ReadFileToString(file), "replaced");
  WriteFileAtomically(folder / name + "/other.SPR", "");
  WriteFileAtomically(folder / name + "/notes.txt", "");
  std::vector<std::string> names = FindFileNames(folder / name, "*.spr");
  std::sort(names.begin(), names.end());
  // "other.SPR" is listed too, so the mask ignores letter case. The sort above keeps the check
  // independent of the listing order.
  EXPECT_EQ(names, (std::vector<std::string>{"Night.spr", "other.SPR"}));
  EXPECT_TRUE(DeleteFile(file));
  EXPECT_FALSE(FileExists(file));
  EXPECT_THROW(ReadFileToString(file), EFileError);
}

TEST(Files, AFolderTreeIsCopiedWithoutReplacingWhatTheTargetHolds) {
  TTempFolder source, target;
  ForceDirectories(source / "deep/deeper");
  WriteFileAtomically(source / "a.spr", "new a");
  WriteFileAtomically(source / "deep/deeper/b.spr", "new b");
  WriteFileAtomically(source / "kept.spr", "new kept");
  ForceDirectories(target / "copy");
  WriteFileAtomically(target / "copy/kept.spr", "old kept");
  // False because kept.spr was already in the target, yet the other files are still copied.
  EXPECT_FALSE(CopyNewFolderTree(source.Path(), target / "copy"));
  EXPECT_EQ(ReadFileToString(target / "copy/kept.spr"), "old kept");
  EXPECT_EQ(ReadFileToString(target / "copy/a.spr"), "new a");
  EXPECT_EQ(ReadFileToString(target / "copy/deep/deeper/b.spr"), "new b");
  EXPECT_TRUE(CopyNewFolderTree(source / "deep", target / "fresh"));
  EXPECT_EQ(ReadFileToString(target / "fresh/deeper/b.spr"), "new b");
  // Into itself, or with the source missing: nothing is copied.
  EXPECT_FALSE(CopyNewFolderTree(source.Path(), source / "deep/inside"));
  EXPECT_FALSE(DirectoryExists(source / "deep/inside"));
  EXPECT_FALSE(CopyNewFolderTree(source.Path(), source.Path()));
  EXPECT_FALSE(CopyNewFolderTree(source / "missing", target / "none"));
  EXPECT_FALSE(DirectoryExists(target / "none"));
}

TEST(Files, ARenameNeverReplacesAFile) {
  TTempFolder folder;
  WriteFileAtomically(folder / "old.ini", "old");
  WriteFileAtomically(folder / "taken.ini", "taken");
  EXPECT_FALSE(RenameNewFile(folder / "old.ini", folder / "taken.ini"));
  EXPECT_EQ(ReadFileToString(folder / "taken.ini"), "taken");
  EXPECT_TRUE(RenameNewFile(folder / "old.ini", folder / "new.ini"));
  EXPECT_EQ(ReadFileToString(folder / "new.ini"), "old");
  EXPECT_FALSE(FileExists(folder / "old.ini"));
  // old.ini has moved by now: a missing source gives false, not an exception.
  EXPECT_FALSE(RenameNewFile(folder / "old.ini", folder / "other.ini"));
}

}  // namespace
