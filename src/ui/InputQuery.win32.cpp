/*
 * Asks for one line of text in a modal form built for the call, or lets an installed hook answer
 * instead. The form's buttons end it with a modal result, and only mrOK copies the edit's text
 * back to the caller.
 */
#include "ui/InputQuery.win32.h"

#include <utility>

#include "lib/Dialogs.h"
#include "ui/Forms.win32.h"
#include "ui/Layout.h"
#include "ui/StdCtrls.win32.h"

namespace {

TInputQueryHook InputQueryHook;

class TForm_InputQuery : public TForm {
public:
  TForm_InputQuery(const std::string& caption, const std::string& prompt, const std::string& value) {
    Create({.Name = "TForm_InputQuery", .Caption = caption, .Border = TBorderStyle::Dialog,
            .MinimizeBox = false, .MaximizeBox = false});
    // The caption and the prompt are the caller's texts, already translated.
    SetText(caption);
    Label_Prompt.Create({.Parent = this, .Name = "Label_Prompt", .Caption = prompt, .ShowAccelChar = false});
    Edit_Value.Create({.Parent = this, .Name = "Edit_Value", .Text = value});
    Label_Prompt.SetText(prompt);
    Edit_Value.SetText(value);
    Button_OK.Create({.Parent = this, .Name = "Button_OK", .Caption = "OK", .Default = true, .ModalResult = mrOK});
    Button_Cancel.Create(
        {.Parent = this, .Name = "Button_Cancel", .Caption = "Cancel", .Cancel = true, .ModalResult = mrCancel});
    // The leading stretch takes the row's spare width, which pushes both buttons to its end.
    FButtons.AddStretch().Add(Button_OK, {.MinWidth = 75}).Add(Button_Cancel, {.MinWidth = 75});
    FColumn.Add(Label_Prompt).Add(Edit_Value, {.MinWidth = 260}).AddSpace(4).Add(FButtons);
    SetLayout(&FColumn);
    SetActiveControl(&Edit_Value);
    // With the whole value selected, typing replaces it at once.
    OnShow = [this] { Edit_Value.SelectAll(); };
  }

  TLabel Label_Prompt;
  TEdit Edit_Value;
  TButton Button_OK, Button_Cancel;

private:
  // The boxes keep pointers to the controls and to each other, so all of them are members and live
  // as long as the form.
  TBox FButtons{TBox::TDirection::Row, 6};
  TBox FColumn{TBox::TDirection::Column, 6, 10};
};

}  // namespace

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  // The hook gets the caller's value by reference and its answer is returned as it is; no form is
  // created.
  if (InputQueryHook) return InputQueryHook(caption, prompt, value);
  TForm_InputQuery form(caption, prompt, value);
  if (form.ShowModal() != mrOK) return false;
  value = form.Edit_Value.Text();
  return true;
}

// An empty hook brings the form back; the returned one lets the caller restore what was installed
// before.
TInputQueryHook SetInputQueryHook(TInputQueryHook hook) { return std::exchange(InputQueryHook, std::move(hook)); }
