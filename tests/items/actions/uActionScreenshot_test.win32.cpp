// The screenshot action taking real pictures of the screen under Wine.
#include <gtest/gtest.h>

#include "items/actions/uActionScreenshot.h"
#include "lib/Files.h"
#include "lib/WinApi.win32.h"
#include "support/ImageChecks.h"
#include "support/TempFolder.h"

namespace {

// The second run must see the file of the first, which is how the names 1.jpg and 2.jpg arise from
// one unchanged action.
TEST(ScreenshotActionRun, EachShotIsAJpegOfTheWholeScreenUnderItsName) {
  TTempFolder folder;
  auto action = TZeActionObject::Create<TZeActionScreenshot>();
  action->SetConfig({.NamingSchema = TScreenshotNaming::snSequential, .Path = folder.Path()});
  EXPECT_TRUE(action->Run());
  EXPECT_TRUE(action->Run());
  EXPECT_EQ(action->Status(), asFinished);
  HDC screen = GetDC(nullptr);
  RECT box{};
  // The clip box of the screen's device context gives the size each picture must have, so the test
  // does not depend on a fixed resolution.
  GetClipBox(screen, &box);
  ReleaseDC(nullptr, screen);
  for (const char* name : {"1.jpg", "2.jpg"}) {
    TJpegFrame frame = ReadJPEGFrame(ReadFileToString(folder / name));
    EXPECT_EQ(frame.Width, box.right - box.left) << name;
    EXPECT_EQ(frame.Height, box.bottom - box.top) << name;
  }
  EXPECT_NO_THROW(DecodeJPEG(ReadFileToString(folder / "1.jpg")));
}

// The path is a file name in a folder that does not exist. The action must fail without creating
// that folder's file, and the search confirms that nothing was left in the temporary folder
// either.
TEST(ScreenshotActionRun, AMissingFolderEndsInAnErrorWithoutAFile) {
  TTempFolder folder;
  auto action = TZeActionObject::Create<TZeActionScreenshot>();
  action->SetConfig({.NamingSchema = TScreenshotNaming::snFixedFile, .Path = folder / "missing\\shot.jpg"});
  EXPECT_FALSE(action->Run());
  EXPECT_EQ(action->Status(), asError);
  EXPECT_TRUE(FindFileNames(folder.Path(), "*").empty());
}

}  // namespace
