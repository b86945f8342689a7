/*
 * Shows a modal password prompt and hands back the result. The constructor builds the dialog,
 * arranges its controls and chooses where typing starts; PromptPassword then runs it and turns the
 * modal result into a bool and a text.
 */
#include "app/PasswordForm.win32.h"

#include "ui/Application.win32.h"

TForm_Password::TForm_Password() {
  TLayoutHold hold;
  Create({.Name = "TForm_Password",
          .Caption = "Protection",
          .Border = TBorderStyle::Dialog,
          .MinimizeBox = false,
          .MaximizeBox = false,
          .Position = TFormPosition::ScreenCenter,
          // It may be the only window of the program on the screen (the main window hidden).
          .ShowInTaskBar = true});
  // Runs after Create because Text() reads the caption given there: a program titled "Timer" shows
  // "Timer - Protection".
  SetText(Application().Title() + " - " + Text());
  Label_EnterPassword.Create({.Parent = this, .Name = "Label_EnterPassword", .Caption = "&Enter the password:"});
  Edit_Password.Create({.Parent = this, .Name = "Edit_Password", .Password = true});
  Button_OK.Create({.Parent = this, .Name = "Button_OK", .Caption = "&OK", .Default = true, .ModalResult = mrOK});
  Button_Cancel.Create(
      {.Parent = this, .Name = "Button_Cancel", .Caption = "&Cancel", .Cancel = true, .ModalResult = mrCancel});
  FButtons.AddStretch().Add(Button_OK).Add(Button_Cancel);
  FColumn.Add(Label_EnterPassword).Add(Edit_Password, {.MinWidth = 260}).AddSpace(6).Add(FButtons);
  SetLayout(&FColumn);
  SetActiveControl(&Edit_Password);
}

bool PromptPassword(std::string& password) {
  TForm_Password form;
  bool confirmed = form.ShowModal() == mrOK;
  // The text is read while the form still exists; a result other than mrOK overwrites the caller's
  // string with the empty text.
  password = confirmed ? form.Edit_Password.Text() : "";
  return confirmed;
}
