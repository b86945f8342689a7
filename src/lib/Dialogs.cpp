/*
 * Keeps one pointer to the installed dialogs, to which MessageDlg forwards; installing null makes
 * it throw again.
 */
#include "lib/Dialogs.h"

#include <stdexcept>

namespace {
IMessageDialogs* installed = nullptr;
}

TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) {
  if (!installed) throw std::logic_error("No message dialogs are installed");
  return installed->Show(text, type, buttons);
}

IMessageDialogs* SetMessageDialogs(IMessageDialogs* dialogs) {
  IMessageDialogs* previous = installed;
  installed = dialogs;
  return previous;
}
