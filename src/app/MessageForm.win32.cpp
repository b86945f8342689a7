#include "app/MessageForm.win32.h"

#include <algorithm>

#include "items/actions/uActionMessage.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "ui/Application.win32.h"

namespace {

constexpr TResourceString stimeleftseconds{"messageform.stimeleftseconds", "%d seconds"};
constexpr TResourceString stimeleftminssecs{"messageform.stimeleftminssecs", "%d mins %d secs"};

// Posted by the memo when it gets the focus, so that its caret is replaced after the memo has
// shown its own.
constexpr UINT WM_HIDE_MEMO_CARET = WM_USER + 100;

// The longest time-out whose milliseconds a timer can wait and its elapsed time can count in 32
// signed bits: about 24.8 days.
constexpr int32_t kLongestTimeoutSeconds = 0x7FFFFFFF / 1000;

class TMessageFormDialog : public IMessageActionDialog {
public:
  uint8_t ShowMessageDialog(const TMessageDialogOptions& options) override {
    TForm_Message form;
    if (options.StayOnTop) form.SetTopMost(true);
    form.Setup(options.Text, options.Seconds, options.DisableCancel, options.DisableRestart, options.DisableExit);
    form.ShowModal();
    return form.Choice();
  }
};

}  // namespace

TForm_Message::TForm_Message() {
  Create({.Name = "TForm_Message",
          .Caption = "Message",
          .Border = TBorderStyle::Dialog,
          .MinimizeBox = false,
          .MaximizeBox = false,
          .Position = TFormPosition::ScreenCenter,
          .ShowInTaskBar = true});

  // Created in the order of the tab stops: the text, then the buttons row by row.
  Memo_Message.Create({.Parent = this, .Name = "Memo_Message", .Multiline = true, .ReadOnly = true});
  Memo_Message.SetBackColor(GetSysColor(COLOR_WINDOW));
  Memo_Message.OnEnter = [this] { PostMessageW(Handle(), WM_HIDE_MEMO_CARET, 0, 0); };
  Memo_Message.OnChange = [this] { HideMemoCaret(); };
  // A gray caret of one pixel, which the next control to take the focus replaces.
  Memo_Message.OnExit = [this] { CreateCaret(Memo_Message.Handle(), reinterpret_cast<HBITMAP>(1), 1, 1); };
  Label_TimeLeftStatic.Create(
      {.Parent = this, .Name = "Label_TimeLeftStatic", .Caption = "Time remaining:", .Font = {.Bold = true}});
  Label_TimeLeft.Create(
      {.Parent = this, .Name = "Label_TimeLeft", .Caption = "<Time Remaining>", .Font = {.Bold = true}});
  ProgressBar.Create({.Parent = this, .Name = "ProgressBar"});
  BB_Restart.Create(
      {.Parent = this, .Name = "BB_Restart", .Caption = "&Restart events", .ModalResult = mrCancel, .OnClick = [this] {
         FChoice = mcRestart;
       }});
  // Esc clicks it while it is enabled, and does nothing while it is not.
  BB_Cancel.Create({.Parent = this,
                    .Name = "BB_Cancel",
                    .Caption = "&Cancel actions",
                    .Cancel = true,
                    .ModalResult = mrCancel,
                    .OnClick = [this] { FChoice = mcCancel; }});
  BB_Exit.Create(
      {.Parent = this, .Name = "BB_Exit", .Caption = "&Exit application", .ModalResult = mrCancel, .OnClick = [this] {
         FChoice = mcExit;
       }});
  BB_Continue.Create({.Parent = this,
                      .Name = "BB_Continue",
                      .Caption = "&OK",
                      .Default = true,
                      .ModalResult = mrYes,
                      .OnClick = [this] { FChoice = mcContinue; }});

  FTimeRow.Add(Label_TimeLeftStatic).Add(Label_TimeLeft, {.Stretch = 1});
  FButtons.Add(BB_Restart, 0, 0).Add(BB_Cancel, 0, 1).Add(BB_Exit, 0, 2).Add(BB_Continue, 1, 0, {}, 3);
  for (int column = 0; column < 3; ++column) FButtons.SetColumnStretch(column, 1);
  FColumn.Add(Memo_Message, {.MinWidth = 380, .MinHeight = 96})
      .Add(FTimeRow)
      .Add(ProgressBar)
      .AddSpace(10)
      .Add(FButtons);
  SetLayout(&FColumn);

  FTimeoutTimer.SetOnTimer([this] { TimeoutTimerTick(); });
  FTickTimer.SetOnTimer([this] { TickTimerTick(); });
  SetActiveControl(&BB_Continue);
  OnShow = [this] { FormShow(); };
}

void TForm_Message::Setup(const std::string& text, int32_t seconds, bool disableCancel, bool disableRestart,
                          bool disableExit) {
  seconds = std::clamp(seconds, 0, kLongestTimeoutSeconds);
  FChoice = mcTimedOut;
  Memo_Message.SetText(text);
  UpdateTimeLeft(seconds);
  BB_Cancel.SetEnabled(!disableCancel);
  BB_Restart.SetEnabled(!disableRestart);
  BB_Exit.SetEnabled(!disableExit);
  BB_Continue.SetEnabled(true);
  FSeconds = seconds;
  ProgressBar.SetRange(0, seconds);
  ProgressBar.SetPosition(0);
}

void TForm_Message::FormShow() {
  FTimeoutTimer.SetInterval(static_cast<uint32_t>(FSeconds) * 1000);  // 0: never runs out
  FTickTimer.SetInterval(1000);
  FTimeoutTimer.SetEnabled(true);
  FTickTimer.SetEnabled(true);
  ::SetFocus(Handle());
  SetForegroundWindow(Handle());
  SetActiveControl(&BB_Continue);
}

void TForm_Message::TickTimerTick() {
  int32_t remaining = std::max(0, FSeconds - FTimeoutTimer.Elapsed() / 1000);
  ProgressBar.SetPosition(ProgressBar.Max() - remaining);
  UpdateTimeLeft(remaining);
}

void TForm_Message::TimeoutTimerTick() {
  FTickTimer.SetEnabled(false);
  FTimeoutTimer.SetEnabled(false);
  SetModalResult(mrYes);
}

void TForm_Message::UpdateTimeLeft(uint32_t seconds) {
  Label_TimeLeft.SetText(seconds < 60 ? Format(stimeleftseconds.Str(), {seconds})
                                      : Format(stimeleftminssecs.Str(), {seconds / 60, seconds % 60}));
}

// An empty caret in place of the memo's own, so that no caret blinks in the text.
void TForm_Message::HideMemoCaret() { CreateCaret(Memo_Message.Handle(), nullptr, 0, 0); }

LRESULT TForm_Message::WndProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_HIDE_MEMO_CARET) {
    HideMemoCaret();
    return 0;
  }
  return TForm::WndProc(msg, wParam, lParam);
}

void InstallMessageActionDialog() {
  static TMessageFormDialog dialog;
  SetMessageActionDialog(&dialog);
}
