// A language applied at start reaches the windows built afterwards: their designed texts come
// from the catalog. (The mirroring of a right-to-left language is tested on the real program, in
// a process of its own: the 64-bit Wine crashes a later test of this process once it has shown
// mirrored windows.)
#include <gtest/gtest.h>

#include "app/MessageForm.win32.h"
#include "app/uLanguages.h"
#include "app/uTranslationKit.h"
#include "lib/Files.h"
#include "support/TempFolder.h"
#include "ui/Application.win32.h"
#include "ui/UiTestSupport.win32.h"

namespace {

class LanguagesOnFormsTest : public testing::Test {
protected:
  LanguagesOnFormsTest() { Application().Initialize(); }
  ~LanguagesOnFormsTest() override {
    ClearTranslation();
    Application().SetRightToLeft(false);
  }
  // Applies the language as the program's start does.
  void Apply(const std::string& code, const std::string& biDi = "") {
    Languages.Apply(Folder.Path(), code, biDi);
    if (std::optional<bool> rightToLeft = Languages.RightToLeft()) Application().SetRightToLeft(*rightToLeft);
  }
  void WriteCatalog(const std::string& name, const std::string& caption, const std::string& ok) {
    WriteFileAtomically(Folder / name, "msgid \"\"\nmsgstr \"Language: x\\n\"\n\n"
                                       "msgctxt \"TFORM_MESSAGE.CAPTION\"\nmsgid \"Message\"\nmsgstr \"" + caption + "\"\n\n"
                                       "msgctxt \"TFORM_MESSAGE.BB_CONTINUE.CAPTION\"\nmsgid \"&OK\"\nmsgstr \"" + ok + "\"\n");
  }
  static bool Mirrored(HWND window) { return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL; }

  TTempFolder Folder;
  TLanguages Languages;
};

TEST_F(LanguagesOnFormsTest, AFormBuiltAfterTheLanguageShowsItsTexts) {
  WriteCatalog("zentrio.de.po", "Meldung", "&Weiter");
  Apply("de_DE");
  TForm_Message form;
  EXPECT_EQ(WindowText(form.Handle()), "Meldung");
  EXPECT_EQ(WindowText(form.BB_Continue.Handle()), "&Weiter");
  EXPECT_EQ(WindowText(form.BB_Exit.Handle()), "&Exit application");  // not in the catalog
  EXPECT_FALSE(form.RightToLeft());
  EXPECT_FALSE(Mirrored(form.Handle()));
}

TEST_F(LanguagesOnFormsTest, TheBiDiSettingCanKeepARightToLeftLanguageLeftToRight) {
  WriteCatalog("zentrio.ar.po", "Risala", "Muwafiq");
  Apply("ar", "LTR");
  TForm_Message form;
  EXPECT_FALSE(Mirrored(form.Handle()));
  EXPECT_EQ(WindowText(form.BB_Continue.Handle()), "Muwafiq");
}

}  // namespace
