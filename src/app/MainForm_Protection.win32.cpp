// The main window's protection password, the other instance's call and the options dialog.
#include <string>
#include <utility>

#include "app/MainForm.win32.h"
#include "app/MainForm_Shared.win32.h"
#include "app/OptionsForm.win32.h"
#include "app/PasswordForm.win32.h"
#include "app/uSettings.h"
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"
#include "services/uMiscUtils.h"
#include "ui/Application.win32.h"

using namespace mainform;

namespace {

constexpr TResourceString sincorrectpassword{"ustrings.sincorrectpassword", "Incorrect password."};
constexpr TResourceString spleasetryagain{"ustrings.spleasetryagain", "Please try again."};

TPasswordPrompt PasswordPrompt;

}  // namespace

TPasswordPrompt SetPasswordPrompt(TPasswordPrompt prompt) { return std::exchange(PasswordPrompt, std::move(prompt)); }

bool TForm_Main::AskProtectionPassword() {
  if (!AppSettings.ProtectionEnabled) return true;
  // A second prompt (a tray click while the launch's prompt is open) is refused, not stacked.
  if (FPromptOpen) return false;
  struct TPromptGuard {
    bool& Open;
    explicit TPromptGuard(bool& open) : Open(open) { Open = true; }
    ~TPromptGuard() { Open = false; }
  } guard(FPromptOpen);
  TPasswordPrompt prompt = PasswordPrompt ? PasswordPrompt : PromptPassword;
  for (;;) {
    std::string password;
    if (!prompt(password)) return false;
    // Only the digests are compared; the typed text is dropped at once and the warning is the
    // same for every wrong guess.
    bool ok = CheckPasswordHash(password, AppSettings.ProtectionPassword);
    password.assign(password.size(), '\0');
    if (ok) return true;
    if (MessageDlg(sincorrectpassword.Str() + " " + spleasetryagain.Str(), TMsgDlgType::mtWarning,
                   mbCancel | mbRetry) != mrRetry)
      return false;
  }
}

void TForm_Main::InstanceMessage(const std::string&) {
  if (IsWindowVisible(Handle())) Application().BringToFront();
  else if (AskProtectionPassword()) ShowOrHideWindow(false);
}

void TForm_Main::ShowSettings() {
  if (Form_Options) Form_Options->ShowModal();
}

void TForm_Main::ShowSettingsPage(TOptionsPage page) {
  if (!Form_Options) return;
  Form_Options->SelectPage(page);
  Form_Options->ShowModal();
}

void TForm_Main::ShowOptions() {
  if (!Form_Options) return;
  if (IsWindowVisible(Handle())) {
    Form_Options->ShowModal();
    return;
  }
  // From the tray with no window to show it over: at the bottom right of the work area.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  Form_Options->EnsurePlaced();
  Form_Options->ShowAt(work.right - Form_Options->Bounds().Width, work.bottom);
}

void TForm_Main::RefreshStatusIcons() { InvalidateRect(StatusBar.Handle(), nullptr, TRUE); }
