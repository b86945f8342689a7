// The functions of comdlg32.dll (the common file dialogs) that the program calls, loaded on their
// first call (see LazyFunction) rather than imported. Each behaves as the Windows function of the
// same name; when the library or the function cannot be loaded it returns FALSE, as a cancelled
// dialog does.
#pragma once
#include "lib/WinApi.win32.h"

#include <commdlg.h>

namespace ComDlg32 {

BOOL GetOpenFileNameW(LPOPENFILENAMEW dialog);
BOOL GetSaveFileNameW(LPOPENFILENAMEW dialog);

}  // namespace ComDlg32
