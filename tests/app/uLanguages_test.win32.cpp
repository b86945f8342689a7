// A language applied at start reaches the windows built afterwards: their designed texts come
// from the catalog. (The mirroring of a right-to-left language is tested on the real program, in
// a process of its own: the 64-bit Wine crashes a later test of this process once it has shown
// mirrored windows.)
#include <gtest/gtest.h>

#include "app/MessageForm.win32.h"
#include "app/uLanguages.h"
#include "app/uTranslationKit.h"
#include "lib/Files.h"
#include "lib/Utf8.h"
#include "services/uImageEncoding.h"
#include "support/TempFolder.h"
#include "ui/Application.win32.h"
#include "ui/ImageLists.win32.h"
#include "ui/Menus.win32.h"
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
    WriteFileAtomically(Folder / name,
                        "msgid \"\"\nmsgstr \"Language: x\\n\"\n\n"
                        "msgctxt \"TFORM_MESSAGE.CAPTION\"\nmsgid \"Message\"\nmsgstr \"" +
                            caption +
                            "\"\n\n"
                            "msgctxt \"TFORM_MESSAGE.BB_CONTINUE.CAPTION\"\nmsgid \"&OK\"\nmsgstr \"" +
                            ok + "\"\n");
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

// The Language menu as the main window gets it: the languages sorted by name, the one of this run
// checked and without its flag, the others with the flag pictures that can be read, and clicks
// that report the language or ask for the translation guide.
TEST_F(LanguagesOnFormsTest, TheLanguageMenuShowsTheCatalogsWithTheirFlags) {
  ForceDirectories(Folder / "Flags");
  auto writeCatalog = [&](const std::string& code, const std::string& name, const std::string& country) {
    WriteFileAtomically(Folder / ("zentrio." + code + ".po"), "msgid \"\"\nmsgstr \"\"\n\"Language: " + code +
                                                                  "\\n\"\n\"X-Language-Name: " + name +
                                                                  "\\n\"\n\"X-Country: " + country + "\\n\"\n");
  };
  writeCatalog("de", "German", "DE");
  writeCatalog("he", "Hebrew", "IL");
  writeCatalog("fr", "French", "FR");
  std::string flag;
  EncodePNG({4, 3, std::vector<uint8_t>(4 * 3 * 3, 200)}, flag);
  WriteFileAtomically(Folder / "Flags\\de.png", flag);
  WriteFileAtomically(Folder / "Flags\\il.png", flag);
  WriteFileAtomically(Folder / "Flags\\fr.png", "not a picture");
  Languages.Apply(Folder.Path(), "DE", "");
  Languages.Scan(Folder.Path(), Folder.Path() + "Flags");
  std::vector<std::string> selected;
  int howTo = 0;
  Languages.OnLanguageSelected = [&](const std::string& code) { selected.push_back(code); };
  Languages.OnHowToTranslate = [&] { ++howTo; };

  for (bool withImageList : {true, false}) {
    SCOPED_TRACE(withImageList);
    TForm form;
    form.Create({.Name = "TForm_Languages", .Caption = "Languages", .ClientWidth = 200, .ClientHeight = 100});
    TImageList images;
    TPopupMenu menu(form, "PopupMenu_Languages");
    TMenuItem& language = menu.Items().Add({.Caption = "Language"});
    Languages.FillMenu(language, withImageList ? &images : nullptr);

    struct TShown {
      std::string Caption;
      bool Checked, Flag;
    };
    std::vector<TShown> shown;
    for (int i = 0; i < GetMenuItemCount(language.SubMenu()); ++i) {
      MENUITEMINFOW info{sizeof info};
      wchar_t text[64] = {};
      info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_BITMAP;
      info.dwTypeData = text;
      info.cch = 64;
      ASSERT_TRUE(GetMenuItemInfoW(language.SubMenu(), i, TRUE, &info));
      shown.push_back({info.fType & MFT_SEPARATOR ? "-" : Narrow(text), (info.fState & MFS_CHECKED) != 0,
                       info.hbmpItem != nullptr});
    }
    // The menu layer gives each item an access key of its own.
    const TShown expected[] = {{"&Original (English)", false, false},
                               {"&Autodetect", false, false},
                               {"-", false, false},
                               {"&French", false, false},
                               {"&German", true, false},
                               {"&Hebrew", false, true},
                               {"-", false, false},
                               {"Ho&w to translate?", false, false}};
    ASSERT_EQ(shown.size(), std::size(expected));
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].Caption, expected[i].Caption) << i;
      EXPECT_EQ(shown[i].Checked, expected[i].Checked) << i;
      EXPECT_EQ(shown[i].Flag, expected[i].Flag) << i;
    }
    EXPECT_EQ(images.Count(), withImageList ? 1 : 0);

    selected.clear();
    for (int i : {5, 0, 1}) language.Item(i).Click();
    EXPECT_EQ(selected, (std::vector<std::string>{"he", "DEFAULT", "AUTOMATIC"}));
    language.Item(7).Click();
  }
  EXPECT_EQ(howTo, 2);
}

}  // namespace
