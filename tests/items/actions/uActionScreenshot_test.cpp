/*
 * Checks how the screenshot action describes itself and which file name it picks for the next
 * picture; no picture is taken here. GetFileName combines the naming schema, the path and the
 * files already on disk, so the tests create and delete small files between calls to steer the
 * result. ScreenshotNamesTest supplies an empty folder and a clock under the test's control. The
 * search for a free number is also tested directly through FindFreeNumberedFileName.
 */
#include "items/actions/uActionScreenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lib/DateUtils.h"
#include "lib/Files.h"
#include "services/uEnvironmentVariableExpander.h"
#include "support/ScopedEnvironmentVariable.h"
#include "support/TempFolder.h"

namespace {

std::unique_ptr<TZeActionScreenshot> NewScreenshot(TScreenshotNaming naming, const std::string& path) {
  auto action = TZeActionObject::Create<TZeActionScreenshot>();
  action->SetConfig({.NamingSchema = naming, .Path = path});
  return action;
}

// Occupies a name. The search looks only at whether a file exists, so the content is irrelevant.
void Touch(const std::string& path) { WriteFileAtomically(path, "x"); }

// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only; the
// calling test goes on.
void MakeFolder(const std::string& path) { ASSERT_TRUE(ForceDirectories(path)) << path; }

// The path without its trailing delimiter.
std::string WithoutDelimiter(const std::string& path) { return path.substr(0, path.size() - 1); }

// The clock is a lambda that reads Now through this each time it is called, so a test moves time
// by assigning to Now. The clock setting outlives the fixture, so TearDown has to remove the
// lambda before the object it points to is gone.
class ScreenshotNamesTest : public testing::Test {
protected:
  void SetUp() override {
    SetScreenshotClock([this] { return Now; });
  }
  void TearDown() override { SetScreenshotClock(nullptr); }

  TTempFolder Folder;
  // 21 December 2026, 9:05:07.400
  TDateTime Now = EncodeDate(2026, 12, 21) + EncodeTime(9, 5, 7, 400);
};

TEST(ScreenshotAction, NewScreenshotSavesAFixedFileAndIsNotTerminal) {
  auto action = TZeActionObject::Create<TZeActionScreenshot>();
  EXPECT_EQ(action->ID(), "Screenshot");
  EXPECT_EQ(action->Name(), "Screenshot");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "NAMINGSCHEMA=1;PATH=;");
  EXPECT_EQ(action->GetDescription(), "Save in \"\"");
}

TEST(ScreenshotAction, DescriptionNamesTheSchemaWithThePathAsStored) {
  const struct {
    int Naming;
    const char* Path;
    const char* Description;
  } cases[] = {
      {1, "%TEMP%\\shot.jpg", "Save in \"%TEMP%\\shot.jpg\""},
      {2, "C:\\Shots\\", "Sequentially numbered in \"C:\\Shots\\\""},
      {3, "C:\\Shots\\cam", "Date and time stamped in \"C:\\Shots\\cam\""},
      {0, "C:\\Shots\\", ""},  // what a missing key reads: no schema stands for it
      {4, "x", ""},
  };
  // The casts admit numbers that no schema has. Such an action still exists and simply has an
  // empty description.
  for (const auto& c : cases)
    EXPECT_EQ(NewScreenshot(TScreenshotNaming(c.Naming), c.Path)->GetDescription(), c.Description) << c.Naming;
  auto action = TZeActionObject::Create<TZeActionScreenshot>();
  // In the stored form %3B stands for a semicolon, which would otherwise end the PATH entry, and
  // %25 for a percent sign. Config holds the decoded text and saving encodes it again.
  action->SetSettingsString("NAMINGSCHEMA=7;PATH=%25TEMP%25%3Bb;");
  EXPECT_EQ(action->GetSettingsString(), "NAMINGSCHEMA=7;PATH=%25TEMP%25%3Bb;");  // kept as stored
  EXPECT_EQ(action->Config().Path, "%TEMP%;b");
  action->SetSettingsString("PATH=x;");
  // A missing schema key reads as 0, not as the 1 that a newly created action has.
  EXPECT_EQ(int(action->Config().NamingSchema), 0);
}

// The path is first tested as a folder: one that exists, or any path ending in a delimiter, gets
// "screenshot.jpg". Otherwise it is a file name, and ".jpg" is added unless it is already there in
// any case. A different extension is kept, so "pic.png" becomes "pic.png.jpg". f.back() is the
// delimiter of the platform, taken from the folder path itself.
TEST_F(ScreenshotNamesTest, FixedFileGetsTheDefaultNameAndTheExtensionWhenItLacksThem) {
  const std::string& f = Folder.Path();
  const std::pair<std::string, std::string> cases[] = {
      {f, f + "screenshot.jpg"},
      {WithoutDelimiter(f), f + "screenshot.jpg"},  // an existing folder
      {f + "pic.png", f + "pic.png.jpg"},
      {f + "pic.JPG", f + "pic.JPG"},
      {f + "pic.jpg", f + "pic.jpg"},
      {f + "pic", f + "pic.jpg"},
      {f + "missing" + f.back(), f + "missing" + f.back() + "screenshot.jpg"},
      {f + "missing", f + "missing.jpg"},  // no such folder: a file name
      {"", "screenshot.jpg"},
  };
  // Schema numbers that have no meaning, here 0 and 9, choose the name as a fixed file does.
  for (TScreenshotNaming naming : {TScreenshotNaming::snFixedFile, TScreenshotNaming(0), TScreenshotNaming(9)}) {
    for (const auto& [path, name] : cases)
      EXPECT_EQ(NewScreenshot(naming, path)->GetFileName(), name) << path << " " << int(naming);
  }
  Touch(f + "screenshot.jpg");  // an existing file is overwritten: the name stays
  EXPECT_EQ(NewScreenshot(TScreenshotNaming::snFixedFile, f)->GetFileName(), f + "screenshot.jpg");
}

// Each call searches again from 1 and remembers nothing. With 1 and 2 taken the answer is 3, and
// once 1.jpg is deleted it is 1 again.
TEST_F(ScreenshotNamesTest, SequentialNamesTakeTheLowestFreeNumberOnEveryShot) {
  const std::string& f = Folder.Path();
  auto action = NewScreenshot(TScreenshotNaming::snSequential, WithoutDelimiter(f));
  EXPECT_EQ(action->GetFileName(), f + "1.jpg");
  Touch(f + "1.jpg");
  EXPECT_EQ(action->GetFileName(), f + "2.jpg");
  Touch(f + "2.jpg");
  EXPECT_EQ(action->GetFileName(), f + "3.jpg");
  ASSERT_TRUE(DeleteFile(f + "1.jpg"));
  EXPECT_EQ(action->GetFileName(), f + "1.jpg");
  MakeFolder(f + "1.jpg");  // only files take a number
  EXPECT_EQ(action->GetFileName(), f + "1.jpg");

  // A prefix in a folder that does not exist.
  std::string prefix = f + "shots" + f.back() + "img";
  EXPECT_EQ(NewScreenshot(TScreenshotNaming::snSequential, prefix)->GetFileName(), prefix + "1.jpg");
}

TEST_F(ScreenshotNamesTest, StampedNamesCountOnWithinTheSameSecond) {
  const std::string& f = Folder.Path();
  auto action = NewScreenshot(TScreenshotNaming::snDateTime, f);
  // The first picture of a second has no counter, and the next ones continue with _2 and _3. The
  // 400 milliseconds in Now do not appear in the name.
  const char* expected[] = {"20261221_090507.jpg", "20261221_090507_2.jpg", "20261221_090507_3.jpg"};
  for (const char* name : expected) {
    // An ASSERT, because the next name depends on this one being occupied; after a wrong name the
    // remaining steps would say nothing.
    ASSERT_EQ(action->GetFileName(), f + name);
    Touch(f + name);
  }
  Now = EncodeDate(2027, 1, 2) + EncodeTime(23, 59, 59, 0);
  EXPECT_EQ(action->GetFileName(), f + "20270102_235959.jpg");
  EXPECT_EQ(NewScreenshot(TScreenshotNaming::snDateTime, f + "cam")->GetFileName(), f + "cam20270102_235959.jpg");
}

TEST_F(ScreenshotNamesTest, PathVariablesAreExpandedWhenTheExpanderIsOn) {
  // The value has no trailing delimiter, so the expanded path must be recognised as an existing
  // folder; otherwise the number would be joined to the folder's own name.
  TScopedEnvironmentVariable shots("ZENTRIO_SHOTS", WithoutDelimiter(Folder.Path()));
  auto action = NewScreenshot(TScreenshotNaming::snSequential, "%ZENTRIO_SHOTS%");
  EXPECT_EQ(action->GetFileName(), Folder / "1.jpg");
  EXPECT_EQ(action->GetDescription(), "Sequentially numbered in \"%ZENTRIO_SHOTS%\"");
  // With the expander off the text is used literally as a prefix, giving "%ZENTRIO_SHOTS%1.jpg".
  // The expander is shared by the whole program, so it has to be switched on again for later
  // tests.
  GetEnvironmentVariableExpander().SetEnabled(false);
  EXPECT_EQ(action->GetFileName(), "%ZENTRIO_SHOTS%1.jpg");
  GetEnvironmentVariableExpander().SetEnabled(true);
}

// Names 1 to 3 are taken. From counter 1 with three tries all fail and the counter ends at 4; a
// fourth try finds p4.jpg and leaves 5. Zero or negative tries change nothing. INT64_MAX is never
// handed out, since the counter could not move past it, so INT64_MAX - 1 is the last number that
// can be used.
TEST_F(ScreenshotNamesTest, NumberedSearchEndsAfterItsTriesWithTheCounterPastTheLastName) {
  const std::string prefix = Folder / "p";
  for (int i = 1; i <= 3; ++i) Touch(prefix + std::to_string(i) + ".jpg");
  const struct {
    int64_t Counter;
    int32_t MaxTries;
    std::string Name;
    int64_t CounterAfter;
  } cases[] = {
      {1, 3, "", 4},
      {1, 4, prefix + "4.jpg", 5},
      {2, 1, "", 3},
      {5, 1, prefix + "5.jpg", 6},
      {1, 0, "", 1},
      {1, -1, "", 1},
      {INT64_MAX, 10, "", INT64_MAX},  // the counter cannot grow
      {INT64_MAX - 1, 10, prefix + std::to_string(INT64_MAX - 1) + ".jpg", INT64_MAX},
  };
  for (const auto& c : cases) {
    // The function advances the counter through a reference, so it works on a copy and the table
    // row keeps the starting value for the messages.
    int64_t counter = c.Counter;
    EXPECT_EQ(FindFreeNumberedFileName(prefix, ".jpg", counter, c.MaxTries), c.Name) << c.Counter << " " << c.MaxTries;
    EXPECT_EQ(counter, c.CounterAfter) << c.Counter << " " << c.MaxTries;
  }
}

}  // namespace
