// Forms shown modally, closed by buttons and by the dialog keys, and their texts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lib/SysUtils.h"
#include "ui/FormTexts.h"
#include "ui/StdCtrls.win32.h"
#include "UiTestSupport.win32.h"

namespace {

class TFormTest : public testing::Test {
protected:
  void SetUp() override { Application().Initialize(); }
};

// A small dialog with OK (default) and Cancel (cancel button) and an edit in front.
class TTestDialog : public TForm {
public:
  TTestDialog() {
    Create({.Name = "TForm_Test", .Caption = "Test dialog", .Border = TBorderStyle::Dialog});
    // The order of creation matters to other tests: Tab goes from the edit to OK and Cancel, and
    // the translator is asked for the texts in the same order.
    Edit_Name.Create({.Parent = this, .Name = "Edit_Name", .Text = "abc"});
    Button_OK.Create({.Parent = this, .Name = "Button_OK", .Caption = "&OK", .Default = true, .ModalResult = mrOK});
    Button_Cancel.Create(
        {.Parent = this, .Name = "Button_Cancel", .Caption = "Cancel", .Cancel = true, .ModalResult = mrCancel});
    Buttons.AddStretch().Add(Button_OK).Add(Button_Cancel);
    Column.Add(Edit_Name).Add(Buttons);
    SetLayout(&Column);
    // The edit has the focus when the dialog opens, so the tests for Enter and Esc start from a
    // control that is not a button.
    SetActiveControl(&Edit_Name);
  }
  TEdit Edit_Name;
  TButton Button_OK, Button_Cancel;
  // The form keeps a pointer to Column, and Column refers to Buttons, so both are members and live
  // as long as the dialog does.
  TBox Buttons{TBox::TDirection::Row};
  TBox Column{TBox::TDirection::Column, 8, 10};
};

TEST_F(TFormTest, ModalFormEndsWithTheResultOfTheButtonOrKeyUsed) {
  struct {
    const char* how;
    // Runs while the dialog is shown modally, and must lead to its end, since the modal call
    // returns only then.
    std::function<void(TTestDialog&)> act;
    int expected;
  } cases[] = {
      {"click OK", [](TTestDialog& d) { SendMessageW(d.Button_OK.Handle(), BM_CLICK, 0, 0); }, mrOK},
      {"click Cancel", [](TTestDialog& d) { SendMessageW(d.Button_Cancel.Handle(), BM_CLICK, 0, 0); }, mrCancel},
      {"Enter in the edit", [](TTestDialog&) { PostKey(VK_RETURN); }, mrOK},
      {"Esc in the edit", [](TTestDialog&) { PostKey(VK_ESCAPE); }, mrCancel},
      {"caption's close button", [](TTestDialog& d) { PostMessageW(d.Handle(), WM_CLOSE, 0, 0); }, mrCancel},
      {"code", [](TTestDialog& d) { d.SetModalResult(mrRetry); }, mrRetry},
  };
  for (const auto& c : cases) {
    // A new dialog for each case, so that no result or focus is carried over from the one before.
    TTestDialog dialog;
    EXPECT_EQ(ShowModalAndThen(dialog, [&] { c.act(dialog); }), c.expected) << c.how;
    // The dialog object still exists here, so its handle can be asked: ending the modal loop hides
    // the window and does not wait for the destructor.
    EXPECT_FALSE(IsWindowVisible(dialog.Handle())) << c.how;
  }
}

TEST_F(TFormTest, EnterOnAFocusedButtonClicksThatButtonAndDisabledButtonsIgnoreKeys) {
  TTestDialog dialog;
  // OK is the default button, yet Enter goes to Cancel here because the key is sent to that
  // button.
  EXPECT_EQ(ShowModalAndThen(dialog, [&] { PostKey(VK_RETURN, dialog.Button_Cancel.Handle()); }), mrCancel);

  TTestDialog disabled;
  disabled.Button_Cancel.SetEnabled(false);
  int escapes = 0;
  EXPECT_EQ(ShowModalAndThen(disabled,
                             [&] {
                               PostKey(VK_ESCAPE);  // nothing: the cancel button is disabled
                               // This pass comes when the posted Esc has been handled. Had the key
                               // worked, the dialog would have ended with mrCancel; as it is still
                               // open, OK is clicked, once, and the result is mrOK.
                               Application().OnIdle = [&] {
                                 if (++escapes == 1) SendMessageW(disabled.Button_OK.Handle(), BM_CLICK, 0, 0);
                               };
                             }),
            mrOK);
}

TEST_F(TFormTest, TabMovesTheFocusThroughTheControls) {
  TTestDialog dialog;
  std::vector<HWND> focused;
  ShowModalAndThen(dialog, [&] {
    focused.push_back(GetFocus());
    PostKey(VK_TAB);
    // A posted key is handled by the loop before it is idle again, so each pass sees the focus
    // after one Tab. The list grows from 1 entry to 2, another Tab is posted, and at 3 the dialog
    // is ended.
    Application().OnIdle = [&] {
      focused.push_back(GetFocus());
      if (focused.size() < 3) {
        PostKey(VK_TAB);
        return;
      }
      Application().OnIdle = nullptr;
      dialog.SetModalResult(mrOK);
    };
  });
  ASSERT_EQ(focused.size(), 3u);
  EXPECT_EQ(focused[0], dialog.Edit_Name.Handle());
  EXPECT_EQ(focused[1], dialog.Button_OK.Handle());
  EXPECT_EQ(focused[2], dialog.Button_Cancel.Handle());
}

TEST_F(TFormTest, OtherWindowsAreDisabledWhileAFormIsModal) {
  TTestDialog owner;
  owner.Show();
  TTestDialog dialog;
  // Starts as true, so the check below fails if the callback has not run.
  bool ownerEnabledMeanwhile = true;
  ShowModalAndThen(dialog, [&] {
    ownerEnabledMeanwhile = IsWindowEnabled(owner.Handle()) != 0;
    dialog.SetModalResult(mrOK);
  });
  EXPECT_FALSE(ownerEnabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
}

TEST_F(TFormTest, TranslatorReachesEveryDesignedTextByItsPath) {
  std::vector<std::string> paths;
  // An empty answer leaves the designed text as it is, as the Cancel button shows below. The path
  // is copied into a string, because a string_view does not own its characters.
  SetFormTextTranslator([&](std::string_view path, std::string_view designed) -> std::string {
    paths.emplace_back(path);
    if (path == "TFORM_TEST.CAPTION") return "Prüfung";
    if (path == "TFORM_TEST.BUTTON_OK.CAPTION") return "&Gut";
    return "";
  });
  // The texts are asked for while the constructor creates the form and its controls, so the
  // translator must be set before this line and can be removed right after it.
  TTestDialog dialog;
  SetFormTextTranslator(nullptr);
  EXPECT_EQ(WindowText(dialog.Handle()), "Prüfung");
  EXPECT_EQ(WindowText(dialog.Button_OK.Handle()), "&Gut");
  EXPECT_EQ(WindowText(dialog.Button_Cancel.Handle()), "Cancel");
  EXPECT_EQ(paths, (std::vector<std::string>{"TFORM_TEST.CAPTION", "TFORM_TEST.EDIT_NAME.TEXT",
                                             "TFORM_TEST.BUTTON_OK.CAPTION", "TFORM_TEST.BUTTON_CANCEL.CAPTION"}));
}

TEST_F(TFormTest, EscapedExceptionIsShownInAnErrorBox) {
  TTestDialog dialog;
  // Thrown while the click is being handled. The exception has to end in a message box, with the
  // dialog still open beneath it.
  dialog.Button_OK.OnClick = [] { throw Exception("Disk on fire"); };
  std::string boxText;
  ShowModalAndThen(dialog, [&] {
    Application().OnIdle = [&] {
      HWND box = GetActiveWindow();
      // As long as the dialog is the active window, the error box has not appeared yet and the
      // handler waits for another pass.
      if (box == dialog.Handle() || !box) return;
      Application().OnIdle = nullptr;
      boxText = WindowText(FindChild(box, L"Static", "Disk on fire"));
      SendMessageW(FindChild(box, L"Button", "&OK"), BM_CLICK, 0, 0);
      // Closing the error box does not end the dialog, so it needs a result of its own for the
      // modal call to return.
      dialog.SetModalResult(mrCancel);
    };
    // Posted, so that this callback returns first; a sent click would not come back until the
    // error box was closed.
    PostMessageW(dialog.Button_OK.Handle(), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(boxText, "Disk on fire");
}

TEST_F(TFormTest, LayoutKeepsControlsInsideTheFormAndApartAtEachDpi) {
  TForm form;
  form.Create({.Name = "TForm_Layout", .Caption = "Layout"});
  TLabel label;
  label.Create({.Parent = &form,
                .Name = "Label_Message",
                .Caption = "A message long enough to wrap across lines "
                           "when the form is narrow, at any DPI.",
                .WordWrap = true});
  TEdit edit;
  edit.Create({.Parent = &form, .Name = "Edit_Name"});
  TCheckBox check;
  check.Create({.Parent = &form, .Name = "CheckBox_Force", .Caption = "Force applications to close upon shutdown"});
  TButton ok, cancel;
  ok.Create({.Parent = &form, .Name = "Button_OK", .Caption = "&OK"});
  cancel.Create({.Parent = &form, .Name = "Button_Cancel", .Caption = "Cancel"});
  TBox buttons(TBox::TDirection::Row);
  buttons.AddStretch().Add(ok).Add(cancel);
  TBox column(TBox::TDirection::Column, 6, 10);
  column.Add(label).Add(edit).Add(check).AddStretch().Add(buttons);
  form.SetLayout(&column);
  form.Show();

  // The position in this list ties everything together: rects, before and after all hold the
  // rectangle of controls[i] at index i.
  std::vector<TWnd*> controls{&label, &edit, &check, &ok, &cancel};
  // Checks that each control lies within the client area, has a width and overlaps none of those
  // before it, which covers each pair once. The rectangles are returned so that the two DPIs can
  // be compared.
  auto check_layout = [&](int dpi) {
    RECT client;
    GetClientRect(form.Handle(), &client);
    std::vector<RECT> rects;
    for (TWnd* control : controls) {
      RECT rect = ClientRectIn(control->Handle(), form.Handle());
      EXPECT_GE(rect.left, 0) << control->Name() << " at " << dpi;
      EXPECT_GE(rect.top, 0) << control->Name() << " at " << dpi;
      EXPECT_LE(rect.right, client.right) << control->Name() << " at " << dpi;
      EXPECT_LE(rect.bottom, client.bottom) << control->Name() << " at " << dpi;
      EXPECT_GT(rect.right - rect.left, 0) << control->Name() << " at " << dpi;
      for (size_t i = 0; i < rects.size(); ++i)
        EXPECT_FALSE(Overlap(rect, rects[i])) << control->Name() << " and " << controls[i]->Name() << " at " << dpi;
      rects.push_back(rect);
    }
    return rects;
  };
  int dpi = form.Dpi();
  std::vector<RECT> before = check_layout(dpi);
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(ok.Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
  // lfHeight is negative when it gives the character height, so only its size is compared.
  // Rounding may differ between the two DPIs, hence the tolerance of 1 further down.
  int fontBefore = std::abs(font.lfHeight);

  RECT window;
  GetWindowRect(form.Handle(), &window);
  // Twice the width and height from the same corner, in keeping with the doubled DPI announced by
  // the message.
  RECT suggested{window.left, window.top, window.left + 2 * (window.right - window.left),
                 window.top + 2 * (window.bottom - window.top)};
  SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(form.Dpi(), 2 * dpi);
  std::vector<RECT> after = check_layout(2 * dpi);
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(ok.Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_NEAR(std::abs(font.lfHeight), 2 * fontBefore, 1);
  for (size_t i = 0; i < controls.size(); ++i)
    EXPECT_GT(after[i].bottom - after[i].top, before[i].bottom - before[i].top) << controls[i]->Name();
  form.Hide();
}

// Layouts asked for while a window is built run once, when the outermost hold ends; a window freed
// meanwhile is left out.
TEST_F(TFormTest, LayoutsAskedForDuringAHoldRunOnceWhenItEnds) {
  // Stands in for a real layout and counts how often it is run. outer and inner are declared
  // before the form and the panel, so they outlive the windows that point to them.
  struct TCounting : ILayoutItem {
    TSize IdealSize(int) override { return {10, 10}; }
    void Place(const TRect& bounds, int) override {
      ++Placed;
      Width = bounds.Width;
    }
    int Placed = 0, Width = 0;
  } outer, inner;
  TForm form;
  TPanel panel;
  {
    TLayoutHold hold;
    form.Create({.Name = "TForm_Held", .Caption = "Held", .ClientWidth = 200, .ClientHeight = 100});
    form.SetLayout(&outer);
    panel.Create({.Parent = &form, .Name = "Panel_Held"});
    panel.SetLayout(&inner);
    {
      TLayoutHold nested;
      // Freed at the end of this block, while the outer hold is still in force. It shares inner
      // with the other panel, so a layout run for the freed window would make inner.Placed 2
      // instead of 1.
      auto freed = std::make_unique<TPanel>();
      freed->Create({.Parent = &form, .Name = "Panel_Freed"});
      freed->SetLayout(&inner);
      // A second request for the same form; it must be joined with the one from SetLayout, so that
      // outer is placed once.
      form.Relayout();
    }
    // The nested hold has ended by now, but the outer one has not, so nothing may have been laid
    // out yet.
    EXPECT_EQ(outer.Placed, 0);
    EXPECT_EQ(inner.Placed, 0);
  }
  EXPECT_EQ(outer.Placed, 1);
  EXPECT_EQ(outer.Width, form.ClientSize().Width);
  EXPECT_EQ(inner.Placed, 1);
  // With no hold in force the layout runs at once, which brings the count to 2.
  form.Relayout();
  EXPECT_EQ(outer.Placed, 2);
}

// A dialog shown modally while a window is being built (a password asked for during the build)
// is laid out and answers its buttons; the build's hold resumes after it.
TEST_F(TFormTest, ModalFormShownDuringAHoldIsLaidOutAndAnswers) {
  // Declared first and so released last: the hold lasts through the whole test, past the end of
  // the form created below.
  TLayoutHold hold;
  TTestDialog dialog;
  TRect button{};
  EXPECT_EQ(ShowModalAndThen(dialog,
                             [&] {
                               // Read while the dialog is modal; a size of 0 would mean that the
                               // hold had also kept back the dialog's layout.
                               button = dialog.Button_OK.Bounds();
                               SendMessageW(dialog.Button_OK.Handle(), BM_CLICK, 0, 0);
                             }),
            mrOK);
  EXPECT_GT(button.Width, 0);
  EXPECT_GT(button.Height, 0);
  struct TCounting : ILayoutItem {
    TSize IdealSize(int) override { return {10, 10}; }
    void Place(const TRect&, int) override { ++Placed; }
    int Placed = 0;
  } held;
  TForm form;
  form.Create({.Name = "TForm_Held", .Caption = "Held", .ClientWidth = 200, .ClientHeight = 100});
  form.SetLayout(&held);
  // Still 0 after SetLayout, so the modal dialog lifted the hold only for its own time and did not
  // end it.
  EXPECT_EQ(held.Placed, 0);
}

// The input that closes a modal dialog, sent as the user's own (through the input queue), must not
// act on the window beneath: Enter held down repeats there, where it may mean Edit; a quick second
// click after the closing one may arrive as a double-click.
class TModalInputTest : public TFormTest {
protected:
  // A window that records the mouse messages it receives and the Enter key-downs of its form.
  class TRecorder : public TPanel {
  public:
    std::vector<UINT> Mouse;

  protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
      // Only presses and double-clicks are recorded, the two that the double-click test has to
      // tell apart; moves and releases would make the list depend on the pointer.
      if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) Mouse.push_back(msg);
      return TPanel::WndProc(msg, wParam, lParam);
    }
  };

  void SetUp() override {
    // The base class initialises the application, which has to happen before Main is created.
    TFormTest::SetUp();
    Main.Create({.Name = "TForm_Beneath", .Caption = "Beneath", .ClientWidth = 300, .ClientHeight = 200});
    Recorder.Create({.Parent = &Main, .Name = "Panel_Recorder"});
    Recorder.SetBounds({0, 0, 300, 200});
    Main.OnKeyDown = [this](TShortCut key) {
      if (key == ShortCut(VK_RETURN)) ++EntersBeneath;
      return false;
    };
    Main.Show();
    // Input sent through the queue goes to the window with the focus, so the recorder must have it
    // for the keys to arrive at Main once a dialog has closed.
    Recorder.SetFocus();
  }
  void TearDown() override { Main.Hide(); }

  // Sends one half of a key press. A press sent without its release leaves the key held down for
  // the system, which the tests use to close a dialog with a key that is still down.
  static void Key(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
  }
  static void Click(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    // The mouse input below carries no coordinates and lands wherever the pointer is, so the
    // pointer is moved to the middle of the window first.
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof input[0]);
  }
  // Input from the queue arrives with some delay, so messages are handled in ten rounds with 10 ms
  // between them, not just once.
  static void Pump() {
    for (int i = 0; i < 10; ++i) {
      Application().ProcessMessages();
      Sleep(10);
    }
  }

  TForm Main;
  TRecorder Recorder;
  int EntersBeneath = 0;
};

TEST_F(TModalInputTest, RestOfTheKeyThatClosedTheDialogDoesNotReachTheWindowBeneath) {
  TTestDialog dialog;
  // Only the press is sent, so Enter is still down when the dialog closes.
  EXPECT_EQ(ShowModalAndThen(dialog, [] { Key(VK_RETURN, false); }), mrOK);
  Key(VK_RETURN, false);  // held: the key repeats
  Key(VK_RETURN, true);
  Pump();
  EXPECT_EQ(EntersBeneath, 0);
  // Once released, the key is the window's again.
  Key(VK_RETURN, false);
  Key(VK_RETURN, true);
  Pump();
  // Exactly one: the repeat of the held key was swallowed, but the press after its release was
  // not.
  EXPECT_EQ(EntersBeneath, 1);
}

// The closing key's release taken by another loop (a menu opened after the dialog): the next
// press of the key is a new one and reaches the window.
TEST_F(TModalInputTest, NextPressOfTheClosingKeyActsWhenItsReleaseWentElsewhere) {
  TTestDialog dialog;
  EXPECT_EQ(ShowModalAndThen(dialog, [] { Key(VK_RETURN, false); }), mrOK);
  Key(VK_RETURN, true);
  // Takes the messages straight from the queue without Application().ProcessMessages(), so the
  // release of Enter goes by without the application's own handling seeing it.
  for (int i = 0; i < 10; ++i) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
  Key(VK_RETURN, false);
  Key(VK_RETURN, true);
  Pump();
  // The application may still take Enter for held here, yet this press has to count, or the first
  // Enter after such a menu would be lost.
  EXPECT_EQ(EntersBeneath, 1);
}

TEST_F(TModalInputTest, DoubleClickPairedWithTheClosingClickIsAFirstClickBeneath) {
  TTestDialog dialog;
  EXPECT_EQ(ShowModalAndThen(dialog, [&] { Click(dialog.Button_OK.Handle()); }), mrOK);
  // Posted straight to the recorder as the second half of a double-click whose first click closed
  // the dialog. The recorder must receive it as a plain WM_LBUTTONDOWN.
  PostMessageW(Recorder.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageW(Recorder.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  Pump();
  EXPECT_EQ(Recorder.Mouse, std::vector<UINT>{WM_LBUTTONDOWN});
  // A double-click of the window's own stays one.
  Recorder.Mouse.clear();
  // This time the first press belongs to the recorder itself, so the double-click that follows has
  // to arrive unchanged.
  PostMessageW(Recorder.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageW(Recorder.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  PostMessageW(Recorder.Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
  Pump();
  EXPECT_EQ(Recorder.Mouse, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
}

}  // namespace
