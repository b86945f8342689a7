// The program's message dialogs, reached through one seam so that any unit can tell or ask the
// user. The program installs its own dialog window (src/ui); tests install a fake that records
// the texts and answers.
#pragma once
#include <cstdint>
#include <string>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

// Buttons, combined with "|".
using TMsgDlgButtons = uint32_t;
constexpr TMsgDlgButtons mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8, mbRetry = 16;

// The numbers are those of the Windows dialog results (IDOK ...).
enum TModalResult : int { mrNone = 0, mrOK = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7 };

class IMessageDialogs {
public:
  virtual ~IMessageDialogs() = default;
  // Shows a modal dialog with the program's title and returns the button pressed; closing the
  // dialog otherwise gives mrCancel (or mrOK for a dialog with an OK button alone).
  virtual TModalResult Show(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
};

// Raises std::logic_error when no dialogs are installed.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons);
// Installs the dialogs (not owned) and returns the ones they replace.
IMessageDialogs* SetMessageDialogs(IMessageDialogs* dialogs);
