// The autorun entries of this test program under both roots (Wine lets a test write both).
#include <gtest/gtest.h>

#include "app/uAppSetup.h"
#include "services/uFolders.h"
#include "services/uRegistry.win32.h"

namespace {

// The path has no root in it, so the same text serves the machine's and the user's entry;
// SetRootKey decides which one is meant.
constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

TEST(Autorun, AnEntryWrittenReadsBackAndGoesAgain) {
  for (bool allUsers : {false, true}) {
    SCOPED_TRACE(allUsers);
    SetAutorun(allUsers, true);
    EXPECT_TRUE(IsAutorunEnabled(allUsers));
    TRegistryEx registry(false);
    registry.SetRootKey(allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER);
    // The program's own path is both the name of the value and its data.
    EXPECT_EQ(registry.ReadString(kRunKey, GetExePath()), GetExePath());
    SetAutorun(allUsers, false);
    EXPECT_FALSE(IsAutorunEnabled(allUsers));
    // Removing an entry that is already gone raises, unlike asking for it, which just answers
    // false.
    EXPECT_THROW(SetAutorun(allUsers, false), ERegistryException);
  }
}

TEST(Autorun, TheDataMustBeThePathInAnyLetterCase) {
  // No root is set here, yet IsAutorunEnabled(false) sees what is written, so a new TRegistryEx
  // works under the user's root.
  TRegistryEx registry(true);
  std::string path = GetExePath();
  std::string lower = path;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  registry.WriteString(kRunKey, path, lower);
  EXPECT_TRUE(IsAutorunEnabled(false));
  // Quotes are not stripped before the comparison.
  registry.WriteString(kRunKey, path, "\"" + path + "\"");
  EXPECT_FALSE(IsAutorunEnabled(false));
  registry.DeleteValue(kRunKey, path);
  EXPECT_FALSE(IsAutorunEnabled(false));
}

}  // namespace
