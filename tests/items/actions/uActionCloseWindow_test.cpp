/*
 * Checks how the close-window action reads, saves and describes its settings, without any window
 * to act on. Settings go in as a string or as a config struct and are compared with the saved
 * string, the description or the config. The method decides the wording, and a method outside 1 to
 * 3 has no description and makes the run fail.
 */
#include "items/actions/uActionCloseWindow.h"

#include <gtest/gtest.h>

namespace {

TEST(CloseWindowAction, NewActionsCloseAndWriteTheTitleBeforeTheMethod) {
  auto action = TZeActionObject::Create<TZeActionCloseWindow>();
  EXPECT_EQ(action->ID(), "CloseWindow");
  EXPECT_EQ(action->Name(), "Close Window");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "WINDOWTITLE=;METHOD=1;");
  // The method is saved as its number: cwmKill becomes METHOD=3, while a new action saves
  // METHOD=1.
  action->SetConfig({.Method = TCloseWindowMethod::cwmKill, .WindowTitle = "*Notepad"});
  EXPECT_EQ(action->GetSettingsString(), "WINDOWTITLE=*Notepad;METHOD=3;");
}

// Methods 0 and 4 lie just outside the valid range on either side and give an empty description.
TEST(CloseWindowAction, TheMethodChoosesTheDescription) {
  const struct {
    const char* Settings;
    const char* Description;
  } cases[] = {
      {"WINDOWTITLE=Untitled - Notepad;METHOD=1;", "Close window \"Untitled - Notepad\""},
      {"WINDOWTITLE=*Mail*;METHOD=2;", "Quit window \"*Mail*\""},
      {"WINDOWTITLE=Editor;METHOD=3;", "Kill window \"Editor\""},
      {"WINDOWTITLE=x;METHOD=0;", ""},
      {"WINDOWTITLE=x;METHOD=4;", ""},
  };
  for (const auto& c : cases) {
    auto action = TZeActionObject::Create<TZeActionCloseWindow>();
    action->SetSettingsString(c.Settings);
    EXPECT_EQ(action->GetDescription(), c.Description) << c.Settings;
    // The clone has to save the same string even for the methods that have no description.
    EXPECT_EQ(action->Clone(true)->GetSettingsString(), action->GetSettingsString()) << c.Settings;
  }
  auto action = TZeActionObject::Create<TZeActionCloseWindow>();
  action->SetConfig({.Method = TCloseWindowMethod::cwmClose, .WindowTitle = "100% %s done"});
  EXPECT_EQ(action->GetDescription(), "Close window \"100% %s done\"");  // the title is no format
}

// The two keys differ when absent: METHOD=2 survives a string without METHOD, but the title
// "Other" is emptied by a string without WINDOWTITLE.
TEST(CloseWindowAction, AMissingMethodKeepsTheCurrentOneAndAMissingTitleReadsEmpty) {
  auto action = TZeActionObject::Create<TZeActionCloseWindow>();
  action->SetSettingsString("WINDOWTITLE=Editor;METHOD=2;");
  action->SetSettingsString("WINDOWTITLE=Other;");
  EXPECT_EQ(action->Config().Method, TCloseWindowMethod::cwmQuit);
  EXPECT_EQ(action->Config().WindowTitle, "Other");
  action->SetSettingsString("METHOD=3;");
  EXPECT_EQ(action->Config().Method, TCloseWindowMethod::cwmKill);
  EXPECT_EQ(action->Config().WindowTitle, "");
}

// The title is a bare wildcard, so the error has to come from method 9 and not from a title that
// matches nothing.
TEST(CloseWindowAction, AnUnknownMethodEndsInErrorWithoutActing) {
  auto action = TZeActionObject::Create<TZeActionCloseWindow>();
  action->SetSettingsString("WINDOWTITLE=*;METHOD=9;");
  EXPECT_FALSE(action->Run());
  EXPECT_EQ(action->Status(), asError);
}

}  // namespace
