// The program's own message box: the system's has no Yes+Cancel set and no translated button
// captions. It shows the text with the system's icon of its kind under the program's title.
#pragma once
#include "lib/Dialogs.h"
#include "lib/ResourceStrings.h"

// The platform's own captions of the OK and Cancel buttons, translated from its catalog; the
// program's other prompts use them too.
inline constexpr TResourceString rsmbok{"lclstrconsts.rsmbok", "&OK"};
inline constexpr TResourceString rsmbcancel{"lclstrconsts.rsmbcancel", "Cancel"};

class TMessageDialogs : public IMessageDialogs {
public:
  TModalResult Show(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
};

// The dialogs that TApplication::Initialize installs.
IMessageDialogs& Win32MessageDialogs();
