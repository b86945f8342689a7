// Preset files named by their Windows path, as shell links and the command line give them.
#include <gtest/gtest.h>

#include "PresetFixture.h"

namespace {

TEST_F(PresetTest, APresetFileIsLoadedByItsPath) {
  ASSERT_EQ(Storage.Path().back(), '\\');
  ForceDirectories(Storage / "Backup");
  const std::string path = Storage / "Backup\\Night.v2.spr";
  WriteFileAtomically(path, "[General]\r\nLogic=3\r\n[Action1]\r\nID=FakeAction\r\nConfig=NAME=night;\r\n");
  ASSERT_TRUE(LoadPreset(path));
  EXPECT_EQ(Holder.Logic, zel1BY1);
  ASSERT_EQ(Holder.ActionRows.size(), 1u);
  EXPECT_EQ(CurrentPresetName, "Night.v2");
  EXPECT_EQ(GetPresetsFolder(), Storage / "Presets\\");
  EXPECT_TRUE(ImportPreset(path));
  std::vector<std::string> names;
  FillPresetNames(names);
  EXPECT_EQ(names, std::vector<std::string>{"Night.v2"});
  EXPECT_TRUE(LoadPreset("Night.v2"));
}

}  // namespace
