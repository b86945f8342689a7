// The program's dialogs show every text whole, in English and in the shipped German, at 96 DPI
// and at 144 (reached as a move to a monitor of that DPI). With ZENTRIO_SCREENSHOTS naming a
// folder, their pictures are saved there (texts-<dialog>-<language>-<dpi>.png).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AboutForm.win32.h"
#include "app/AlarmForm.win32.h"
#include "app/MessageForm.win32.h"
#include "app/OptionsForm.win32.h"
#include "app/PasswordForm.win32.h"
#include "app/uSettings.h"
#include "app/uTranslationKit.h"
#include "support/FakeSoundSystem.h"
#include "support/HelperPrograms.h"
#include "support/TempFolder.h"
#include "ui/TextFit.win32.h"
#include "ui/UiTestSupport.win32.h"
#include "ui/WindowPicture.win32.h"

namespace {

struct TDialogCase {
  const char* Name;
  std::function<std::unique_ptr<TForm>()> Make;
  // The views of the dialog to look at in turn (its pages); one when it has none.
  std::function<int(TForm&)> Views = [](TForm&) { return 1; };
  std::function<void(TForm&, int)> ShowView = [](TForm&, int) {};
};

TEST(DialogTexts, EveryDialogShowsItsWholeTextsAtEachDpiAndLanguage) {
  Application().Initialize();
  TFakeSoundSystem sound;  // the alarm plays its sound
  TTempFolder folder;
  ASSERT_TRUE(SaveAppSettings(folder / "before.ini"));
  struct TBackAfterwards {
    std::string Settings;
    ~TBackAfterwards() {
      ClearTranslation();
      LoadAppSettings(Settings);
    }
  } back{folder / "before.ini"};
  const TDialogCase cases[] = {
      {"password", [] { return std::make_unique<TForm_Password>(); }},
      {"about", [] { return std::make_unique<TForm_About>(); }},
      {"message",
       [] {
         auto form = std::make_unique<TForm_Message>();
         form->Setup("The computer shuts down soon.", 75, false, false, false);
         return form;
       }},
      {"alarm", [] { return std::make_unique<TForm_Alarm>(); }},
      {"options", [] { return std::make_unique<TForm_Options>(nullptr); },
       [](TForm& form) { return static_cast<TForm_Options&>(form).PageControl.PageCount(); },
       [](TForm& form, int page) { static_cast<TForm_Options&>(form).PageControl.SetActivePageIndex(page); }},
  };
  for (std::string language : {"en", "de"}) {
    if (language == "de") SetTranslation(ShippedCatalog("de"));
    for (const TDialogCase& c : cases) {
      // Made in the language, so that the dialog is built in it.
      std::unique_ptr<TForm> form = c.Make();
      ShowModalAndThen(*form, [&] {
        for (int dpi : {96, 144}) {
          ChangeDpi(*form, dpi);
          for (int view = 0; view < c.Views(*form); ++view) {
            c.ShowView(*form, view);
            std::string shot = std::string("texts-") + c.Name + "-" + language + "-" + std::to_string(dpi);
            if (view) shot += "-" + std::to_string(view);
            ExpectTextsFit(form->Handle(), shot);
            SaveWindowPictureIfAsked(form->Handle(), shot);
          }
        }
        form->SetModalResult(mrCancel);
      });
    }
  }
}

}  // namespace
