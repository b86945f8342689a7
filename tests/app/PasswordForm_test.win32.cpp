// The protection prompt on the real widgets: each way it ends and what PromptPassword returns, its
// caption and keyboard order, and its layout at two DPIs (password-<dpi>.png with
// ZENTRIO_SCREENSHOTS).
#include "app/PasswordForm.win32.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/TabOrder.win32.h"
#include "ui/UiTestSupport.win32.h"
#include "ui/WindowPicture.win32.h"

namespace {

BOOL CALLBACK FindShownPrompt(HWND window, LPARAM found) {
  auto* prompt = dynamic_cast<TForm_Password*>(TWnd::FromHandle(window));
  if (!prompt || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<TForm_Password**>(found) = prompt;
  return FALSE;
}

class TPasswordFormTest : public testing::Test {
protected:
  void SetUp() override { Application().Initialize(); }

  // Runs PromptPassword, acting in its form once it is up.
  bool Prompt(std::string& password, const std::function<void(TForm_Password&)>& act) {
    bool acted = false;
    ULONGLONG giveUp = 0;
    Application().OnIdle = [&] {
      // PromptPassword makes the prompt itself: it is found among the thread's windows.
      TForm_Password* form = nullptr;
      EnumThreadWindows(GetCurrentThreadId(), FindShownPrompt, reinterpret_cast<LPARAM>(&form));
      if (!form) return;
      if (acted) {
        // A prompt that the action did not end fails the test instead of hanging it.
        if (GetTickCount64() > giveUp) form->SetModalResult(mrCancel);
        return;
      }
      acted = true;
      giveUp = GetTickCount64() + 20000;
      Shown = form->Handle();
      act(*form);
    };
    // The prompt has no timer of its own: this one wakes the loop, so that the idle handler runs
    // again once the prompt shows even when no other message comes.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, nullptr);
    bool result = PromptPassword(password);
    KillTimer(nullptr, timer);
    Application().OnIdle = nullptr;
    return result;
  }
  HWND Shown = nullptr;
};

void Type(TForm_Password& form, const std::string& text) {
  SendMessageW(form.Edit_Password.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

TEST_F(TPasswordFormTest, ReturnsTheTypedTextOnlyWhenConfirmed) {
  const struct {
    const char* How;
    std::function<void(TForm_Password&)> End;
    bool Result;
    const char* Password;
  } cases[] = {
      {"OK", [](TForm_Password& f) { SendMessageW(f.Button_OK.Handle(), BM_CLICK, 0, 0); }, true, "s3cret \xC3\xA4"},
      {"Enter", [](TForm_Password& f) { PostKey(VK_RETURN, f.Edit_Password.Handle()); }, true, "s3cret \xC3\xA4"},
      {"Cancel", [](TForm_Password& f) { SendMessageW(f.Button_Cancel.Handle(), BM_CLICK, 0, 0); }, false, ""},
      {"Escape", [](TForm_Password& f) { PostKey(VK_ESCAPE, f.Edit_Password.Handle()); }, false, ""},
      {"caption's close button", [](TForm_Password& f) { PostMessageW(f.Handle(), WM_CLOSE, 0, 0); }, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.How);
    std::string password = "left over";
    bool focusInEdit = false, masked = false;
    bool result = Prompt(password, [&](TForm_Password& form) {
      focusInEdit = GetFocus() == form.Edit_Password.Handle();
      masked = SendMessageW(form.Edit_Password.Handle(), EM_GETPASSWORDCHAR, 0, 0) != 0;
      Type(form, "s3cret \xC3\xA4");
      c.End(form);
    });
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(password, c.Password);
    EXPECT_TRUE(focusInEdit);
    EXPECT_TRUE(masked);
    EXPECT_FALSE(IsWindow(Shown));  // freed in every case
  }
}

TEST_F(TPasswordFormTest, CaptionNamesTheProgramAndTabGoesEditOkCancel) {
  std::string caption;
  std::vector<std::string> order;
  std::string password;
  Prompt(password, [&](TForm_Password& form) {
    caption = WindowText(form.Handle());
    order = StopTexts(ExpectTabOrderFollowsLayout(form.Handle()));
    form.Close();
  });
  EXPECT_EQ(caption, "Zentrio - Protection");
  EXPECT_EQ(order, (std::vector<std::string>{"", "&OK", "&Cancel"}));
}

TEST_F(TPasswordFormTest, ControlsStandApartInsideThePromptAtEachDpi) {
  TForm_Password form;
  ShowModalAndThen(form, [&] {
    int first = form.Dpi();
    for (int dpi : {first, first * 3 / 2}) {
      SCOPED_TRACE(dpi);
      ChangeDpi(form, dpi);
      ExpectInsideAndApart(form,
                           {&form.Label_EnterPassword, &form.Edit_Password, &form.Button_OK, &form.Button_Cancel});
      SaveWindowPictureIfAsked(form.Handle(), "password-" + std::to_string(dpi));
    }
    form.Close();
  });
}

}  // namespace
