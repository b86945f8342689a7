// The alarm dialog on the real widgets: what it shows, where and above what, its clock and its
// flashing on a simulated clock, the sound it rings while shown, and each way the user closes it.
// With ZENTRIO_SCREENSHOTS set to a folder, the layout test also saves pictures of the dialog
// there (alarm-96.png, alarm-144.png).
#include "app/AlarmForm.win32.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/actions/uActionAlarm.h"
#include "lib/Utf8.h"
#include "support/FakeSoundSystem.h"
#include "support/SimulatedLoop.h"
#include "ui/FormTexts.h"
#include "ui/UiTestSupport.win32.h"
#include "ui/WindowPicture.win32.h"

namespace {

using TCall = TFakeSoundSystem::TCall;
using TKind = TFakeSoundSystem::TKind;

// The two sound calls the tests expect from a dialog: the alarm started from memory, looping in
// the background, and later a call with no sound, which ends it. The flags are compared too, so a
// change to how the dialog plays its sound has to be repeated here.
const TCall kRinging{TKind::Memory, "WAVE/ALARM", kSoundMemory | kSoundNoDefault | kSoundAsync | kSoundLoop};
const TCall kStopped{TKind::Nothing, "", kSoundFileName | kSoundNoDefault};

// A fixed Wednesday, 4 March 2026, so that the shown texts do not depend on the day the tests run.
SYSTEMTIME Moment(WORD hour, WORD minute, WORD second) {
  SYSTEMTIME time{};
  time.wYear = 2026;
  time.wMonth = 3;
  time.wDay = 4;
  time.wDayOfWeek = 3;
  time.wHour = hour;
  time.wMinute = minute;
  time.wSecond = second;
  return time;
}

// Formats with the user's own locale settings, as the label is expected to do, so the comparison
// holds whatever time format the machine uses. UserDate does the same for the short date.
std::string UserTime(const SYSTEMTIME& time) {
  wchar_t text[128] = {};
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, text, 128);
  return Narrow(text);
}

std::string UserDate(const SYSTEMTIME& time) {
  wchar_t text[128] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, 128);
  return Narrow(text);
}

// Counts the caption's highlight changes (what FlashWindow does to a window that is not minimised).
class TCaptionFlashes {
public:
  explicit TCaptionFlashes(HWND window) : FWindow(window) {
    SetWindowSubclass(window, Proc, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  ~TCaptionFlashes() {
    if (IsWindow(FWindow)) RemoveWindowSubclass(FWindow, Proc, 1);
  }
  int Count = 0;

private:
  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    // The message is only counted and then passed on, so the caption still changes as usual.
    if (msg == WM_NCACTIVATE) ++reinterpret_cast<TCaptionFlashes*>(data)->Count;
    return DefSubclassProc(window, msg, wParam, lParam);
  }
  HWND FWindow;
};

// The message is sent, not posted: the button's click handling has run by the time this returns.
void Click(TWnd& button) { SendMessageW(button.Handle(), BM_CLICK, 0, 0); }

class TAlarmFormTest : public testing::Test {
protected:
  void SetUp() override { Application().Initialize(); }
  // The tests never hand this object to a form; a form's sound calls reach it all the same. As a
  // fixture member it outlives each form declared inside a test, so the call made while a form is
  // destroyed is recorded too.
  TFakeSoundSystem Sound;
};

TEST_F(TAlarmFormTest, ShowsTheClockAndTheDateCentredOnTopOfEveryWindowAndRingsUntilClosed) {
  TSimulatedLoop clock;
  TForm_Alarm form;
  SYSTEMTIME now = Moment(10, 11, 12);
  form.Now = [&] { return now; };
  std::vector<TCall> soundWhileShown;
  int result = ShowModalAndThen(form, [&] {
    EXPECT_EQ(WindowText(form.Handle()), "Alarm");
    EXPECT_EQ(WindowText(form.BitBtn_Close.Handle()), "Close");
    EXPECT_EQ(WindowText(form.Label_Time.Handle()), UserTime(now));
    EXPECT_NE(WindowText(form.Label_Time.Handle()).find("10:11:12"), std::string::npos);
    EXPECT_EQ(WindowText(form.Label_Date.Handle()), UserDate(now));
    EXPECT_NE(WindowText(form.Label_Date.Handle()).find("26"), std::string::npos);
    TSize picture = form.Image_Animation.ClientSize();
    EXPECT_EQ(picture.Width, form.Scale(170));
    EXPECT_EQ(picture.Height, form.Scale(150));
    EXPECT_TRUE(IsWindowVisible(form.Image_Animation.Handle()));

    LONG exStyle = GetWindowLongW(form.Handle(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), nullptr);
    EXPECT_FALSE(GetWindowLongW(form.Handle(), GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_EQ(GetForegroundWindow(), form.Handle());
    EXPECT_EQ(GetFocus(), form.BitBtn_Close.Handle());
    RECT window, area;
    GetWindowRect(form.Handle(), &window);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    EXPECT_NEAR(window.left + window.right, area.left + area.right, 2);
    EXPECT_NEAR(window.top + window.bottom, area.top + area.bottom, 2);

    // Another program's window that comes to the front stays beneath it.
    HWND other = CreateWindowExW(0, L"STATIC", L"Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, window.left, window.top, 300,
                                 200, nullptr, nullptr, nullptr, nullptr);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    bool dialogAbove = false;
    for (HWND w = other; w; w = GetWindow(w, GW_HWNDPREV)) dialogAbove |= w == form.Handle();
    EXPECT_TRUE(dialogAbove);
    DestroyWindow(other);
    soundWhileShown = Sound.Calls;
    Click(form.BitBtn_Close);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(soundWhileShown, std::vector<TCall>{kRinging});
  EXPECT_EQ(Sound.Calls, (std::vector<TCall>{kRinging, kStopped}));
  EXPECT_EQ(clock.TimerCount(), 0u);
}

TEST_F(TAlarmFormTest, ClockShowsTheTimeOfEachTickAndTheCaptionFlashesOnEveryTick) {
  TSimulatedLoop clock;
  TForm_Alarm form;
  SYSTEMTIME now = Moment(23, 59, 58);
  form.Now = [&] { return now; };
  std::vector<std::string> times, dates;
  std::vector<int> flashes;
  ShowModalAndThen(form, [&] {
    // Made once the dialog is on screen, so the activation that came with showing it is not
    // counted as a flash.
    TCaptionFlashes caption(form.Handle());
    const SYSTEMTIME moments[] = {Moment(23, 59, 59), [] {
                                    SYSTEMTIME next = Moment(0, 0, 0);
                                    // The day moves on together with the time, so the second tick
                                    // must change the date label as well.
                                    next.wDay = 5;
                                    return next;
                                  }()};
    for (const SYSTEMTIME& moment : moments) {
      now = moment;
      // The time source already gives the new moment, but the label may change only at the tick.
      // After 999 ms it still shows the old time and no new flash is counted; the last millisecond
      // completes the second and brings both.
      clock.RunFor(999);
      times.push_back(WindowText(form.Label_Time.Handle()));
      flashes.push_back(caption.Count);
      clock.RunFor(1);
      times.push_back(WindowText(form.Label_Time.Handle()));
      dates.push_back(WindowText(form.Label_Date.Handle()));
      flashes.push_back(caption.Count);
    }
    form.Close();
  });
  SYSTEMTIME midnight = Moment(0, 0, 0);
  midnight.wDay = 5;
  // Two readings per moment, just before and just after its tick: 23:59:58 then 23:59:59, and
  // 23:59:59 then midnight. The flash counts follow the same pattern, 0 then 1 and 1 then 2.
  EXPECT_EQ(times, (std::vector<std::string>{UserTime(Moment(23, 59, 58)), UserTime(Moment(23, 59, 59)),
                                             UserTime(Moment(23, 59, 59)), UserTime(midnight)}));
  EXPECT_EQ(dates, (std::vector<std::string>{UserDate(Moment(23, 59, 59)), UserDate(midnight)}));
  EXPECT_NE(dates[0], dates[1]);
  EXPECT_EQ(flashes, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(TAlarmFormTest, EachWayOfClosingStopsTheSoundAndTheClock) {
  // The messages that are posted wait in the queue until the modal loop takes them, the way real
  // input arrives, while the button's click is handled at once.
  const struct {
    const char* How;
    std::function<void(TForm_Alarm&)> Act;
  } cases[] = {
      {"Close", [](TForm_Alarm& f) { Click(f.BitBtn_Close); }},
      {"Esc", [](TForm_Alarm&) { PostKey(VK_ESCAPE); }},
      {"Esc on the picture", [](TForm_Alarm& f) { PostKey(VK_ESCAPE, f.Handle()); }},
      {"Enter", [](TForm_Alarm&) { PostKey(VK_RETURN); }},
      {"caption's close button", [](TForm_Alarm& f) { PostMessageW(f.Handle(), WM_CLOSE, 0, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.How);
    TSimulatedLoop clock;
    // A fresh recorder for each case, so every case compares exactly one start and one stop. It
    // hides nothing of the fixture's own recorder, whose name differs only in its first letter and
    // which is not looked at here.
    TFakeSoundSystem sound;
    TForm_Alarm form;
    EXPECT_EQ(ShowModalAndThen(form, [&] { c.Act(form); }), mrCancel);
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    // Checked while the form still exists, so the silence must come from closing the dialog and
    // not from its destructor.
    EXPECT_EQ(sound.Calls, (std::vector<TCall>{kRinging, kStopped}));
    EXPECT_FALSE(sound.Looping());
    EXPECT_EQ(clock.TimerCount(), 0u);
  }
}

TEST_F(TAlarmFormTest, DialogFreedWhileShownFallsSilent) {
  TSimulatedLoop clock;
  {
    // The form leaves this block while still visible and without being closed, so its destruction
    // alone has to stop the sound and the timer.
    TForm_Alarm form;
    form.Show();
    EXPECT_TRUE(Sound.Looping());
  }
  EXPECT_EQ(Sound.Calls, (std::vector<TCall>{kRinging, kStopped}));
  EXPECT_EQ(clock.TimerCount(), 0u);
}

TEST_F(TAlarmFormTest, WithoutASoundDeviceTheDialogStillShowsAndCloses) {
  Sound.Result = false;
  TForm_Alarm form;
  bool shown = false;
  EXPECT_EQ(ShowModalAndThen(form,
                             [&] {
                               shown = IsWindowVisible(form.Handle()) && !WindowText(form.Label_Time.Handle()).empty();
                               Click(form.BitBtn_Close);
                             }),
            mrCancel);
  EXPECT_TRUE(shown);
}

TEST_F(TAlarmFormTest, TranslationReachesEveryTextOfTheDialog) {
  std::vector<std::string> paths;
  SetFormTextTranslator([&](std::string_view path, std::string_view) -> std::string {
    paths.emplace_back(path);
    if (path == "TFORM_ALARM.CAPTION") return "Wecker";
    if (path == "TFORM_ALARM.BITBTN_CLOSE.CAPTION")
      return "Schlie\xC3\x9F"
             "en";
    return "";
  });
  TForm_Alarm form;
  SetFormTextTranslator(nullptr);
  EXPECT_EQ(WindowText(form.Handle()), "Wecker");
  EXPECT_EQ(WindowText(form.BitBtn_Close.Handle()),
            "Schlie\xC3\x9F"
            "en");
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"TFORM_ALARM.BITBTN_CLOSE.CAPTION", "TFORM_ALARM.CAPTION",
                                             "TFORM_ALARM.LABEL_DATE.CAPTION", "TFORM_ALARM.LABEL_TIME.CAPTION"}));
}

TEST_F(TAlarmFormTest, ControlsStandApartInsideTheDialogAtEachDpi) {
  TForm_Alarm form;
  SYSTEMTIME now = Moment(12, 34, 56);
  form.Now = [&] { return now; };
  // The order matters: check expects the controls from top to bottom, with the picture at index 0
  // and the button at index 3.
  std::vector<TWnd*> controls{&form.Image_Animation, &form.Label_Time, &form.Label_Date, &form.BitBtn_Close};
  auto check = [&](int dpi) {
    SCOPED_TRACE(dpi);
    std::vector<RECT> rects = ExpectInsideAndApart(form, controls);
    // Each control must start at or below the bottom edge of the one before it, which is stricter
    // than merely not overlapping.
    for (size_t i = 1; i < rects.size(); ++i) EXPECT_LE(rects[i - 1].bottom, rects[i].top) << controls[i]->Name();
    RECT client;
    GetClientRect(form.Handle(), &client);
    EXPECT_EQ(rects[0].right - rects[0].left, ScaleToDpi(170, dpi));
    EXPECT_EQ(rects[0].bottom - rects[0].top, ScaleToDpi(150, dpi));
    // The picture and the button stand in the middle.
    EXPECT_NEAR(rects[0].left + rects[0].right, client.right, 2);
    EXPECT_NEAR(rects[3].left + rects[3].right, client.right, 2);
    SaveWindowPictureIfAsked(form.Handle(), "alarm-" + std::to_string(dpi));
  };
  ShowModalAndThen(form, [&] {
    int dpi = form.Dpi();
    check(dpi);
    // Both targets derive from the starting DPI, but the second change starts from the result of
    // the first: 96 goes to 144 and then to 192.
    for (int next : {dpi * 3 / 2, dpi * 2}) {
      // The size Windows suggests: the window's own, scaled from its DPI to the new one.
      RECT window;
      GetWindowRect(form.Handle(), &window);
      int current = form.Dpi();
      // The factor is the new DPI over the current one, so a window 450 wide at 144 is suggested
      // as 600 wide at 192. The top left corner stays where it is.
      RECT suggested{window.left, window.top, window.left + MulDiv(window.right - window.left, next, current),
                     window.top + MulDiv(window.bottom - window.top, next, current)};
      // Sent, so the dialog has laid itself out anew before check measures it.
      SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(next, next), reinterpret_cast<LPARAM>(&suggested));
      check(next);
    }
    form.SetModalResult(mrCancel);
  });
}

// The dialog of the alarm action, as the program installs it.
TEST_F(TAlarmFormTest, AlarmActionReturnsOnceTheUserClosedItsDialog) {
  // Passing null hands back the dialog installed before, which is kept to be restored at the end
  // so that other tests find it unchanged.
  IAlarmActionDialog* previous = SetAlarmActionDialog(nullptr);
  InstallAlarmActionDialog();
  HWND shown = nullptr;
  bool ringing = false, onTop = false;
  // The action creates and runs its own dialog, so the test has no form to give to
  // ShowModalAndThen. It looks for the dialog whenever the message loop is idle and acts once the
  // active window is a visible alarm form.
  Application().OnIdle = [&] {
    auto* dialog = dynamic_cast<TForm_Alarm*>(TWnd::FromHandle(GetActiveWindow()));
    if (!dialog || !IsWindowVisible(dialog->Handle())) return;
    Application().OnIdle = nullptr;
    shown = dialog->Handle();
    ringing = Sound.Looping();
    onTop = GetWindowLongW(shown, GWL_EXSTYLE) & WS_EX_TOPMOST;
    Click(dialog->BitBtn_Close);
  };
  auto action = TZeActionObject::Create<TZeActionAlarm>();
  TActionRequest request = arNone;
  // Does not return until the dialog is closed, so the idle handler must already be in place.
  EXPECT_TRUE(action->Run(request));
  // Cleared here as well, for the case that the dialog never appeared; the handler refers to
  // locals of this test.
  Application().OnIdle = nullptr;
  SetAlarmActionDialog(previous);
  EXPECT_EQ(request, arNone);
  EXPECT_NE(shown, nullptr);
  EXPECT_TRUE(ringing);
  EXPECT_TRUE(onTop);
  // The window must be destroyed by now, not just hidden, as the action owns the dialog it showed.
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_FALSE(Sound.Looping());
}

}  // namespace
