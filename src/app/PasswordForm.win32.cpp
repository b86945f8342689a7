#include "app/PasswordForm.win32.h"

TForm_Password::TForm_Password() {
  Create({.Name = "TForm_Password", .Caption = "Protection", .Border = TBorderStyle::Dialog});
}

bool PromptPassword(std::string& password) {
  password.clear();
  return false;
}
