/*
 * Asks the user for one line of text and hands it back only once it has been accepted. InputQuery
 * sends the question to the installed hook or, without one, to a modal form built for that call.
 * Both ways put the answer through Refused, which shows the check's error as a warning and lets
 * the question be repeated.
 */
#include "ui/InputQuery.win32.h"

#include <utility>

#include "lib/Dialogs.h"
#include "ui/Forms.win32.h"
#include "ui/Layout.h"
#include "ui/MessageDialog.win32.h"
#include "ui/StdCtrls.win32.h"

namespace {

TInputQueryHook InputQueryHook;

// Shows the check's error, if it has one.
bool Refused(const TInputCheck& check, const std::string& value) {
  // An empty std::function throws when called, so a missing check has to be caught here; it
  // accepts any text.
  std::string error = check ? check(value) : std::string();
  if (error.empty()) return false;
  MessageDlg(error, TMsgDlgType::mtWarning, mbOK);
  return true;
}

class TForm_InputQuery : public TForm {
public:
  TForm_InputQuery(const std::string& caption, const std::string& prompt, const std::string& value,
                   const TInputCheck& check) {
    Create({.Name = "TForm_InputQuery",
            .Caption = caption,
            .Border = TBorderStyle::Dialog,
            .MinimizeBox = false,
            .MaximizeBox = false});
    // The caption and the prompt are the caller's texts, already translated.
    SetText(caption);
    Label_Prompt.Create({.Parent = this, .Name = "Label_Prompt", .Caption = prompt, .ShowAccelChar = false});
    Edit_Value.Create({.Parent = this, .Name = "Edit_Value", .Text = value});
    Label_Prompt.SetText(prompt);
    Edit_Value.SetText(value);
    // The buttons are those of every message box, in the language of the program.
    Button_OK.Create(
        {.Parent = this, .Name = "Button_OK", .Caption = rsmbok, .Default = true, .OnClick = [this, check] {
           // The lambda keeps its own copy of the check. The button has no ModalResult, so it is
           // left to Accept to set mrOK.
           Accept(check);
         }});
    Button_Cancel.Create(
        {.Parent = this, .Name = "Button_Cancel", .Caption = rsmbcancel, .Cancel = true, .ModalResult = mrCancel});
    FButtons.AddStretch().Add(Button_OK, {.MinWidth = 75}).Add(Button_Cancel, {.MinWidth = 75});
    FColumn.Add(Label_Prompt).Add(Edit_Value, {.MinWidth = 260}).AddSpace(4).Add(FButtons);
    SetLayout(&FColumn);
    SetActiveControl(&Edit_Value);
    OnShow = [this] { Edit_Value.SelectAll(); };
  }

  // A refused text stays, selected, for the user to mend.
  void Accept(const TInputCheck& check) {
    if (!Refused(check, Edit_Value.Text())) {
      SetModalResult(mrOK);
      return;
    }
    Edit_Value.SetFocus();
    Edit_Value.SelectAll();
  }

  TLabel Label_Prompt;
  TEdit Edit_Value;
  TButton Button_OK, Button_Cancel;

private:
  TBox FButtons{TBox::TDirection::Row, 6};
  TBox FColumn{TBox::TDirection::Column, 6, 10};
};

}  // namespace

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value, const TInputCheck& check) {
  if (InputQueryHook) {
    // The hook edits a copy, so giving up after a refused answer still leaves the caller's value
    // as it was.
    std::string typed = value;
    do {
      if (!InputQueryHook(caption, prompt, typed)) return false;
    } while (Refused(check, typed));
    value = typed;
    return true;
  }
  TForm_InputQuery form(caption, prompt, value, check);
  if (form.ShowModal() != mrOK) return false;
  value = form.Edit_Value.Text();
  return true;
}

// Passing the returned hook back in restores the earlier state; an empty hook brings the form
// back.
TInputQueryHook SetInputQueryHook(TInputQueryHook hook) { return std::exchange(InputQueryHook, std::move(hook)); }
