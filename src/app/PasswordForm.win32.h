// The prompt for the protection password: one masked edit, OK and Cancel. It tells nothing about
// the text typed; the caller checks it.
#pragma once
#include <string>

#include "ui/Forms.win32.h"
#include "ui/StdCtrls.win32.h"

class TForm_Password : public TForm {
public:
  TForm_Password();

  TLabel Label_EnterPassword;
  TEdit Edit_Password;
  TButton Button_OK;
  TButton Button_Cancel;
};

// Asks for the password in a new prompt: true and the typed text after OK; false and the empty
// text after Cancel or the caption's close button.
bool PromptPassword(std::string& password);
