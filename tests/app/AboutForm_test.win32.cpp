// The About box on the real widgets: its texts, the line a right click on the header copies, Escape,
// no focused control, and its layout at two DPIs (about-<dpi>.png with ZENTRIO_SCREENSHOTS).
#include "app/AboutForm.win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/uAppVersion.h"
#include "ui/UiTestSupport.win32.h"
#include "ui/WindowPicture.win32.h"

namespace {

// The text "<not opened>" keeps a clipboard that could not be opened apart from one without
// Unicode text, which gives an empty string.
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "<not opened>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = Narrow(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// A failed ASSERT_TRUE leaves only this function, not the test that called it; the test is marked
// as failed but runs on.
void PutOnClipboard(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  std::wstring wide = Widen(text);
  // The clipboard takes movable memory, and CF_UNICODETEXT ends at a null character, hence the one
  // extra wchar_t: "before" needs 7 of them.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(memory), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  // Once this succeeds the system owns the memory, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// A click released at the centre of the control, delivered to the window the mouse would reach.
void ReleaseButtonOver(TWnd& control, UINT message) {
  RECT rect;
  GetWindowRect(control.Handle(), &rect);
  POINT at{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  // The lookup goes by screen position, so the control must be visible and uncovered; the click
  // may well reach another window than the control's own. Mouse messages carry client coordinates,
  // so the point is converted for the window found.
  HWND target = WindowFromPoint(at);
  ScreenToClient(target, &at);
  SendMessageW(target, message, 0, MAKELPARAM(at.x, at.y));
}

class TAboutFormTest : public testing::Test {
protected:
  void SetUp() override { Application().Initialize(); }
};

TEST_F(TAboutFormTest, ShowsTheProgramItsVersionDateAndMaker) {
  TForm_About form;
  EXPECT_EQ(WindowText(form.Handle()), "About");
  EXPECT_EQ(WindowText(form.Label_Title.Handle()), "Zentrio");
  EXPECT_EQ(WindowText(form.Label_Version.Handle()), "Version: " + GetVersionText());
  // The version is also pinned as a literal, so raising the program's version means changing this
  // line too.
  EXPECT_EQ(GetVersionText(), "1.0");
  EXPECT_EQ(WindowText(form.Label_Date.Handle()), "Date: " + FormatReleaseDate(GetReleaseDate()));
  EXPECT_EQ(WindowText(form.Label_Author2.Handle()), "Author:");
  EXPECT_FALSE(WindowText(form.Label_Author.Handle()).empty());
  EXPECT_NE(WindowText(form.Label_Email.Handle()).find('@'), std::string::npos);
  // Searching backwards from position 0 can only match at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(WindowText(form.Label_Website.Handle()).rfind("https://", 0), 0u);
  LONG style = GetWindowLongW(form.Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));
}

TEST_F(TAboutFormTest, RightClickOnTheHeaderCopiesTheVersionLineAndALeftClickNothing) {
  TForm_About form;
  std::vector<std::string> copied;
  ShowModalAndThen(form, [&] {
    for (TWnd* over : std::initializer_list<TWnd*>{&form.Panel_Header, &form.Label_Title, &form.Image}) {
      // The marker is put back for each control. Without that, the line copied by the previous
      // right click would still be there and the left click could not be shown to copy nothing.
      // Three controls with two readings each give the six entries compared below.
      PutOnClipboard("before");
      ReleaseButtonOver(*over, WM_LBUTTONUP);
      copied.push_back(ClipboardText());
      ReleaseButtonOver(*over, WM_RBUTTONUP);
      copied.push_back(ClipboardText());
    }
    form.Close();
  });
  std::string line = "Zentrio " + GetVersionText() + " (" + FormatReleaseDate(GetReleaseDate()) + ")";
  EXPECT_EQ(TForm_About::VersionLine(), line);
  EXPECT_EQ(copied, (std::vector<std::string>{"before", line, "before", line, "before", line}));
}

TEST_F(TAboutFormTest, OpensWithoutAFocusedControlAndEscapeClosesIt) {
  TForm_About form;
  HWND focus = nullptr;
  EXPECT_EQ(ShowModalAndThen(form,
                             [&] {
                               focus = GetFocus();
                               PostKey(VK_ESCAPE);
                             }),
            mrCancel);
  // With no control focused, the keyboard focus rests on the form's own window.
  EXPECT_EQ(focus, form.Handle());
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  // Shown without being modal (from the Help menu), Escape hides it as well.
  form.Show();
  PostKey(VK_ESCAPE, form.Handle());
  // No modal loop runs here, so the posted key is handled only when the test pumps messages
  // itself. The wait ends as soon as the form is hidden, or after 200 rounds of 10 ms, about two
  // seconds.
  for (int i = 0; i < 200 && IsWindowVisible(form.Handle()); ++i) {
    Application().ProcessMessages();
    Sleep(10);
  }
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
}

TEST_F(TAboutFormTest, LabelsStandApartInsideTheBoxAtEachDpi) {
  TForm_About form;
  ShowModalAndThen(form, [&] {
    int first = form.Dpi();
    for (int dpi : {first, first * 3 / 2}) {
      SCOPED_TRACE(dpi);
      ChangeDpi(form, dpi);
      ExpectInsideAndApart(
          form, {&form.Image, &form.Label_Title, &form.Label_Version, &form.Label_Date, &form.Label_Author2,
                 &form.Label_Author, &form.Label_Email2, &form.Label_Email, &form.Label_Website2, &form.Label_Website});
      // The texts are shown whole.
      for (TLabel* label :
           {&form.Label_Title, &form.Label_Version, &form.Label_Date, &form.Label_Email, &form.Label_Website})
        EXPECT_GE(label->ClientSize().Width, label->IdealSize(dpi).Width) << label->Name();
      SaveWindowPictureIfAsked(form.Handle(), "about-" + std::to_string(dpi));
    }
    form.Close();
  });
}

}  // namespace
