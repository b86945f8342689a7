// The message dialog on the real widgets: its texts and looks, its buttons and keys, and its
// countdown, on a simulated clock where every second counts and once on the real timer.
#include "app/MessageForm.win32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "items/actions/uActionMessage.h"
#include "lib/ResourceStrings.h"
#include "support/SimulatedLoop.h"
#include "ui/FormTexts.h"
#include "ui/UiTestSupport.win32.h"

namespace {

class TMessageFormTest : public testing::Test {
protected:
  void SetUp() override { Application().Initialize(); }
};

// The font handle still belongs to the window; only its description is copied. For a window that
// reports no font the description stays all zeros.
LOGFONTW FontOf(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

// The click is sent and not posted, so the button's handler has finished when this returns.
void Click(TWnd& button) { SendMessageW(button.Handle(), BM_CLICK, 0, 0); }

TEST_F(TMessageFormTest, ShowsTheTextAndTheTimeInFrontWithTheFocusOnOK) {
  TForm_Message form;
  // 75 seconds are more than a minute, so the label has to use its form with minutes: 1 mins 15
  // secs.
  form.Setup("The computer shuts down soon.\r\nSave your work.", 75, false, false, false);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // The checks run while the dialog is open, and the call returns only after something has ended
  // it.
  int result = ShowModalAndThen(form, [&] {
    EXPECT_EQ(WindowText(form.Handle()), "Message");
    EXPECT_EQ(WindowText(form.Label_TimeLeftStatic.Handle()), "Time remaining:");
    EXPECT_EQ(WindowText(form.Label_TimeLeft.Handle()), "1 mins 15 secs");
    EXPECT_EQ(WindowText(form.Memo_Message.Handle()), "The computer shuts down soon.\r\nSave your work.");
    EXPECT_EQ(WindowText(form.BB_Continue.Handle()), "&OK");
    EXPECT_EQ(WindowText(form.BB_Cancel.Handle()), "&Cancel actions");
    EXPECT_EQ(WindowText(form.BB_Restart.Handle()), "&Restart events");
    EXPECT_EQ(WindowText(form.BB_Exit.Handle()), "&Exit application");
    for (TWnd* button : {&form.BB_Continue, &form.BB_Cancel, &form.BB_Restart, &form.BB_Exit})
      EXPECT_TRUE(IsWindowEnabled(button->Handle())) << button->Name();
    // TRUE asks for the lower limit and FALSE for the upper one. The range of 0 to 75 gives the
    // bar one step for each second.
    EXPECT_EQ(SendMessageW(form.ProgressBar.Handle(), PBM_GETRANGE, TRUE, 0), 0);
    EXPECT_EQ(SendMessageW(form.ProgressBar.Handle(), PBM_GETRANGE, FALSE, 0), 75);
    EXPECT_EQ(form.ProgressBar.Position(), 0);
    EXPECT_TRUE(GetWindowLongW(form.Memo_Message.Handle(), GWL_STYLE) & ES_READONLY);

    for (TWnd* label : {&form.Label_TimeLeftStatic, &form.Label_TimeLeft})
      EXPECT_GE(FontOf(label->Handle()).lfWeight, FW_BOLD) << label->Name();
    // The list type is spelled out because a memo and a button have different pointer types, from
    // which the loop could not deduce a common one.
    for (TWnd* plain : std::initializer_list<TWnd*>{&form.Memo_Message, &form.BB_Continue}) {
      LOGFONTW font = FontOf(plain->Handle());
      EXPECT_LT(font.lfWeight, FW_BOLD) << plain->Name();
      EXPECT_STREQ(font.lfFaceName, metrics.lfMessageFont.lfFaceName) << plain->Name();
    }

    // Without an owner and with this style the dialog gets its own button in the taskbar. It comes
    // to the front once, but does not stay above other windows.
    EXPECT_TRUE(GetWindowLongW(form.Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_FALSE(GetWindowLongW(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), nullptr);
    EXPECT_EQ(GetForegroundWindow(), form.Handle());
    EXPECT_EQ(GetFocus(), form.BB_Continue.Handle());
    RECT window, area;
    GetWindowRect(form.Handle(), &window);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // The sum of both edges is twice the centre, so a difference of 2 means one pixel.
    EXPECT_NEAR(window.left + window.right, area.left + area.right, 2);
    EXPECT_NEAR(window.top + window.bottom, area.top + area.bottom, 2);
    // The key is posted, so it is handled only after these checks have returned to the dialog's
    // own loop.
    PostKey(VK_RETURN);  // the focus is on OK: Enter confirms at once
  });
  EXPECT_EQ(result, mrYes);
  EXPECT_EQ(form.Choice(), mcContinue);
}

// Cancel, restart and exit all give mrCancel, so only Choice tells them apart. The caption's
// button reports mcTimedOut, but with mrCancel, whereas a real time-out gives mrYes.
TEST_F(TMessageFormTest, EachButtonAndKeyEndsTheDialogWithItsChoiceAndResult) {
  const struct {
    const char* How;
    std::function<void(TForm_Message&)> Act;
    uint8_t Choice;
    int Result;
  } cases[] = {
      {"OK", [](TForm_Message& f) { Click(f.BB_Continue); }, mcContinue, mrYes},
      {"Cancel actions", [](TForm_Message& f) { Click(f.BB_Cancel); }, mcCancel, mrCancel},
      {"Restart events", [](TForm_Message& f) { Click(f.BB_Restart); }, mcRestart, mrCancel},
      {"Exit application", [](TForm_Message& f) { Click(f.BB_Exit); }, mcExit, mrCancel},
      {"Esc", [](TForm_Message&) { PostKey(VK_ESCAPE); }, mcCancel, mrCancel},
      {"Esc in the text",
       [](TForm_Message& f) {
         // With the focus in the text the key goes to the memo first, and it must still end the
         // dialog just as it does from a button.
         f.Memo_Message.SetFocus();
         PostKey(VK_ESCAPE);
       },
       mcCancel, mrCancel},
      {"Enter in the text",
       [](TForm_Message& f) {
         f.Memo_Message.SetFocus();
         PostKey(VK_RETURN);
       },
       mcContinue, mrYes},
      {"caption's close button", [](TForm_Message& f) { PostMessageW(f.Handle(), WM_CLOSE, 0, 0); }, mcTimedOut,
       mrCancel},
  };
  for (const auto& c : cases) {
    // A new form for each case, so that no choice or result is left over from the one before.
    TForm_Message form;
    form.Setup("Shutting down", 30, false, false, false);
    EXPECT_EQ(ShowModalAndThen(form, [&] { c.Act(form); }), c.Result) << c.How;
    EXPECT_EQ(form.Choice(), c.Choice) << c.How;
  }
}

TEST_F(TMessageFormTest, WithEveryOtherButtonDisabledEscDoesNothingAndOnlyOKIsLeft) {
  TForm_Message form;
  form.Setup("Shutting down", 30, true, true, true);
  bool openAfterEsc = false;
  int idles = 0;
  int result = ShowModalAndThen(form, [&] {
    EXPECT_FALSE(IsWindowEnabled(form.BB_Cancel.Handle()));
    EXPECT_FALSE(IsWindowEnabled(form.BB_Restart.Handle()));
    EXPECT_FALSE(IsWindowEnabled(form.BB_Exit.Handle()));
    EXPECT_TRUE(IsWindowEnabled(form.BB_Continue.Handle()));
    // Esc is tried both from a button and from the text, since the focused control sees the key
    // first.
    PostKey(VK_ESCAPE, form.BB_Continue.Handle());
    PostKey(VK_ESCAPE, form.Memo_Message.Handle());
    // Further idle calls can follow before the dialog has closed, so only the first one looks at
    // the state and clicks. That click ends the test, which would otherwise wait out the 30
    // seconds.
    Application().OnIdle = [&] {
      if (++idles > 1) return;  // the keys have been handled by now
      // The dialog must be visible and still without a result, which shows that neither Esc ended
      // it.
      openAfterEsc = form.ModalResult() == mrNone && IsWindowVisible(form.Handle());
      Click(form.BB_Continue);
    };
  });
  EXPECT_TRUE(openAfterEsc);
  EXPECT_EQ(result, mrYes);
  EXPECT_EQ(form.Choice(), mcContinue);
}

TEST_F(TMessageFormTest, CountsDownEverySecondAndTheTimeOutEndsItAsOK) {
  // The clock is declared before the form, so it is destroyed after it and outlives the form's
  // timers.
  TSimulatedLoop clock;
  TForm_Message form;
  form.Setup("Shutting down", 75, false, false, false);
  // The times count from the opening of the dialog. 60 seconds left still read as "1 mins 0 secs";
  // one second later the text changes to seconds alone.
  const struct {
    uint64_t At;
    const char* TimeLeft;
    int Position;
  } moments[] = {
      {0, "1 mins 15 secs", 0},  {1000, "1 mins 14 secs", 1}, {15000, "1 mins 0 secs", 15},
      {16000, "59 seconds", 16}, {74000, "1 seconds", 74},
  };
  bool openBeforeTheEnd = false;
  int result = ShowModalAndThen(form, [&] {
    uint64_t now = 0;
    for (const auto& m : moments) {
      // RunFor takes a distance and not a point in time: from 1000 to 15000 it runs 14000 ms.
      clock.RunFor(m.At - now);
      now = m.At;
      EXPECT_EQ(WindowText(form.Label_TimeLeft.Handle()), m.TimeLeft) << m.At;
      EXPECT_EQ(form.ProgressBar.Position(), m.Position) << m.At;
    }
    // This brings the clock from 74000 to 74999 ms, where the dialog must still be open; the one
    // millisecond after it completes the 75 seconds.
    clock.RunFor(999);
    openBeforeTheEnd = form.ModalResult() == mrNone;
    clock.RunFor(1);
  });
  EXPECT_TRUE(openBeforeTheEnd);
  EXPECT_EQ(result, mrYes);
  EXPECT_EQ(form.Choice(), mcTimedOut);
  EXPECT_EQ(clock.TimerCount(), 0u);  // both timers stopped
}

TEST_F(TMessageFormTest, TimeOutOfZeroOrLessNeverRunsOutAndALongerOneThanATimerCanWaitIsCut) {
  const uint64_t kLongest = 2147483000;  // the longest time-out in milliseconds: 2147483 seconds
  // The longest time-out is 2147483 seconds, which is 35791 minutes and 23 seconds. Larger values
  // are cut to it, and for zero and below the label shows 0 seconds and the bar has no range.
  const struct {
    int32_t Seconds;
    const char* TimeLeft;
    int Maximum;
    bool RunsOut;
  } cases[] = {
      {0, "0 seconds", 0, false},
      {-5, "0 seconds", 0, false},
      {INT_MIN, "0 seconds", 0, false},
      {2147483, "35791 mins 23 secs", 2147483, true},
      {4294968, "35791 mins 23 secs", 2147483, true},  // in milliseconds, 704 once it wraps round 32 bits
      {INT_MAX, "35791 mins 23 secs", 2147483, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Seconds);
    TSimulatedLoop clock;
    TForm_Message form;
    form.Setup("Shutting down", c.Seconds, false, false, false);
    std::string shown, lastSecond;
    bool openAtTheLastSecond = false;
    int result = ShowModalAndThen(form, [&] {
      shown = WindowText(form.Label_TimeLeft.Handle());
      EXPECT_EQ(form.ProgressBar.Max(), c.Maximum);
      // The three steps add up to 2147482999 ms, one less than the longest time-out. RunFor covers
      // the start and the last two seconds, and Advance the long stretch between them.
      clock.RunFor(3000);
      clock.Advance(kLongest - 5000);
      clock.RunFor(1999);
      lastSecond = WindowText(form.Label_TimeLeft.Handle());
      openAtTheLastSecond = form.ModalResult() == mrNone;
      clock.RunFor(1);
      // Only the cases that never run out are still open here. Their bar has not moved, and OK has
      // to close them, which gives mcContinue instead of mcTimedOut.
      if (form.ModalResult() == mrNone) {
        EXPECT_EQ(form.ProgressBar.Position(), 0);
        Click(form.BB_Continue);
      }
    });
    EXPECT_EQ(shown, c.TimeLeft);
    EXPECT_TRUE(openAtTheLastSecond);
    EXPECT_EQ(lastSecond, c.RunsOut ? "1 seconds" : "0 seconds");
    EXPECT_EQ(result, mrYes);
    EXPECT_EQ(form.Choice(), c.RunsOut ? mcTimedOut : mcContinue);
  }
}

TEST_F(TMessageFormTest, RunsOutOnTheRealTimer) {
  TForm_Message form;
  form.Setup("Shutting down", 2, false, false, false);
  std::vector<std::string> shown;
  uint64_t giveUp = GetTickCount64() + 10000;
  // The text is noted only when it changes, so the list holds each shown text once and in order,
  // however often the loop is idle.
  Application().OnIdle = [&] {
    std::string text = WindowText(form.Label_TimeLeft.Handle());
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    // A fault fails the test instead of hanging it.
    if (GetTickCount64() > giveUp) form.SetModalResult(mrNo);
  };
  int result = form.ShowModal();
  // The handler refers to local variables of this test, so it must be gone before they are.
  Application().OnIdle = nullptr;
  EXPECT_EQ(result, mrYes);
  EXPECT_EQ(form.Choice(), mcTimedOut);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "2 seconds");
  // Only the presence of this text is checked and not its moment, because the real timer may be
  // late.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "1 seconds"), shown.end());
}

TEST_F(TMessageFormTest, TextShowsNoBlinkingCaret) {
  TForm_Message form;
  form.Setup("Shutting down", 30, false, false, false);
  auto caret = [] {
    // The structure has to carry its own size before the call; the other fields start as zero.
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return info;
  };
  // Three moments are kept: right after the memo got the focus, after the posted message was
  // handled, and after the focus moved on to OK.
  GUITHREADINFO own{}, entered{}, left{};
  int idles = 0;
  ShowModalAndThen(form, [&] {
    form.Memo_Message.SetFocus();
    own = caret();  // the memo's own caret, until the posted message replaces it
    Application().OnIdle = [&] {
      ++idles;
      // The first idle call comes once the waiting messages are done. Moving the focus here causes
      // new ones, so their effect is read in the second call, which also closes the dialog.
      if (idles == 1) {
        entered = caret();
        form.BB_Continue.SetFocus();
      } else if (idles == 2) {
        left = caret();
        form.SetModalResult(mrYes);
      }
    };
  });
  // The height of a font can be negative, so its size is compared without the sign.
  int line = FontOf(form.Memo_Message.Handle()).lfHeight;
  EXPECT_EQ(own.hwndCaret, form.Memo_Message.Handle());
  // The first caret is about as high as a line of text. This proves that there was a visible one
  // to replace, without which the checks after it would mean little.
  EXPECT_GE(own.rcCaret.bottom - own.rcCaret.top, std::abs(line) / 2);
  EXPECT_EQ(entered.hwndCaret, form.Memo_Message.Handle());
  EXPECT_LE(entered.rcCaret.bottom - entered.rcCaret.top, GetSystemMetrics(SM_CYBORDER));
  EXPECT_EQ(left.hwndCaret, form.Memo_Message.Handle());
  EXPECT_EQ(left.rcCaret.bottom - left.rcCaret.top, 1);
  EXPECT_EQ(left.rcCaret.right - left.rcCaret.left, 1);
}

TEST_F(TMessageFormTest, TranslationReachesEveryTextOfTheDialog) {
  std::vector<std::string> paths;
  SetFormTextTranslator([&](std::string_view path, std::string_view) -> std::string {
    paths.emplace_back(path);
    if (path == "TFORM_MESSAGE.CAPTION") return "Nachricht";
    if (path == "TFORM_MESSAGE.BB_CONTINUE.CAPTION") return "&Weiter";
    if (path == "TFORM_MESSAGE.BB_CANCEL.CAPTION") return "Aktionen &abbrechen";
    return "";
  });
  SetResourceStringTranslator([](std::string_view name, std::string_view) -> std::string {
    return name == "messageform.stimeleftseconds" ? "noch %d Sekunden" : "";
  });
  TForm_Message form;
  SetFormTextTranslator(nullptr);
  form.Setup("Herunterfahren", 5, false, false, false);
  SetResourceStringTranslator(nullptr);
  EXPECT_EQ(WindowText(form.Handle()), "Nachricht");
  EXPECT_EQ(WindowText(form.BB_Continue.Handle()), "&Weiter");
  EXPECT_EQ(WindowText(form.BB_Cancel.Handle()), "Aktionen &abbrechen");
  EXPECT_EQ(WindowText(form.BB_Exit.Handle()), "&Exit application");
  EXPECT_EQ(WindowText(form.Label_TimeLeft.Handle()), "noch 5 Sekunden");
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"TFORM_MESSAGE.BB_CANCEL.CAPTION", "TFORM_MESSAGE.BB_CONTINUE.CAPTION",
                                             "TFORM_MESSAGE.BB_EXIT.CAPTION", "TFORM_MESSAGE.BB_RESTART.CAPTION",
                                             "TFORM_MESSAGE.CAPTION", "TFORM_MESSAGE.LABEL_TIMELEFT.CAPTION",
                                             "TFORM_MESSAGE.LABEL_TIMELEFTSTATIC.CAPTION"}));
}

TEST_F(TMessageFormTest, ControlsStandApartInsideTheDialogAndTheButtonsInTheirRowsAtEachDpi) {
  TForm_Message form;
  form.Setup("The computer shuts down soon.", 75, false, false, false);
  std::vector<TWnd*> controls{&form.Memo_Message, &form.Label_TimeLeftStatic, &form.Label_TimeLeft,
                              &form.ProgressBar,  &form.BB_Restart,           &form.BB_Cancel,
                              &form.BB_Exit,      &form.BB_Continue};
  // Checks the layout and returns the font height, so that the same checks serve both resolutions
  // and the two heights can be compared.
  auto check = [&](int dpi) {
    SCOPED_TRACE(dpi);
    // The rectangles come in the order of the controls above; the indices below rely on it.
    std::vector<RECT> rects = ExpectInsideAndApart(form, controls);
    const RECT &memo = rects[0], &label = rects[1], &time = rects[2], &bar = rects[3];
    const RECT &restart = rects[4], &cancel = rects[5], &exit = rects[6], &ok = rects[7];
    EXPECT_LE(memo.bottom, label.top);
    EXPECT_EQ(label.top, time.top);
    EXPECT_LT(label.right, time.left);
    EXPECT_LE(time.bottom, bar.top);
    EXPECT_LE(bar.bottom, restart.top);
    EXPECT_EQ(restart.top, cancel.top);
    EXPECT_EQ(cancel.top, exit.top);
    EXPECT_LT(restart.right, cancel.left);
    EXPECT_LT(cancel.right, exit.left);
    EXPECT_LE(exit.bottom, ok.top);
    // OK stands in a row of its own and is as wide as the three buttons above it together, which
    // is also the width of the text.
    EXPECT_EQ(ok.left, restart.left);
    EXPECT_EQ(ok.right, exit.right);
    EXPECT_EQ(ok.left, memo.left);
    EXPECT_EQ(ok.right, memo.right);
    EXPECT_EQ(bar.right, memo.right);
    return FontOf(form.BB_Continue.Handle()).lfHeight;
  };
  ShowModalAndThen(form, [&] {
    int dpi = form.Dpi();
    int fontBefore = check(dpi);
    RECT window;
    GetWindowRect(form.Handle(), &window);
    // The top left corner stays and both sides double, as they would on a screen with twice the
    // DPI.
    RECT suggested{window.left, window.top, window.left + 2 * (window.right - window.left),
                   window.top + 2 * (window.bottom - window.top)};
    // Both words carry the new DPI and the last parameter points to the suggested window. The
    // message is sent, so the new layout is complete before it is checked.
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi), reinterpret_cast<LPARAM>(&suggested));
    // Rounding may move the doubled font height by one.
    EXPECT_NEAR(std::abs(check(2 * dpi)), 2 * std::abs(fontBefore), 1);
    form.SetModalResult(mrYes);
  });
}

// The dialog of the message action, as the program installs it.
class TMessageActionDialogTest : public TMessageFormTest {
protected:
  void SetUp() override {
    TMessageFormTest::SetUp();
    // Setting null hands back the dialog installed so far, which TearDown puts in place again for
    // the tests that follow.
    FPrevious = SetMessageActionDialog(nullptr);
    InstallMessageActionDialog();
  }
  void TearDown() override { SetMessageActionDialog(FPrevious); }

private:
  IMessageActionDialog* FPrevious = nullptr;
};

TEST_F(TMessageActionDialogTest, ShowsTheSettingsAndAnswersTheButtonClicked) {
  const struct {
    const char* Settings;
    // A pointer to a member, because the dialog does not exist yet when the table is made; it is
    // applied to the dialog once that has been found.
    TButton TForm_Message::*Button;
    TActionRequest Request;
    bool OnTop, CancelEnabled;
  } cases[] = {
      {"TEXT=Closing;SECONDS=30;STAYONTOP=True;", &TForm_Message::BB_Exit, arCloseApplication, true, true},
      {"TEXT=Closing;SECONDS=30;", &TForm_Message::BB_Cancel, arStopPlanner, false, true},
      {"TEXT=Closing;SECONDS=30;DISABLECANCEL=True;", &TForm_Message::BB_Restart, arRestartPlanner, false, false},
      {"TEXT=Closing;SECONDS=30;", &TForm_Message::BB_Continue, arNone, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    HWND shown = nullptr;
    bool onTop = false, cancelEnabled = false;
    std::string text;
    // The action creates its dialog inside Run, out of the test's reach. The idle handler
    // therefore looks at the active window until it is a visible message dialog, reads it and
    // clicks.
    Application().OnIdle = [&] {
      auto* dialog = dynamic_cast<TForm_Message*>(TWnd::FromHandle(GetActiveWindow()));
      if (!dialog || !IsWindowVisible(dialog->Handle())) return;
      Application().OnIdle = nullptr;
      shown = dialog->Handle();
      onTop = GetWindowLongW(shown, GWL_EXSTYLE) & WS_EX_TOPMOST;
      cancelEnabled = IsWindowEnabled(dialog->BB_Cancel.Handle());
      text = WindowText(dialog->Memo_Message.Handle());
      Click(dialog->*c.Button);
    };
    auto action = TZeActionObject::Create<TZeActionMessage>();
    action->SetSettingsString(c.Settings);
    TActionRequest request = arNone;
    // Run returns only after the dialog has been answered. It reports success for each of the
    // buttons, and the choice itself comes back in request.
    EXPECT_TRUE(action->Run(request));
    Application().OnIdle = nullptr;
    EXPECT_EQ(request, c.Request);
    EXPECT_EQ(text, "Closing");
    EXPECT_EQ(onTop, c.OnTop);
    EXPECT_EQ(cancelEnabled, c.CancelEnabled);
    EXPECT_FALSE(IsWindow(shown));  // freed once it answered
  }
}

}  // namespace
