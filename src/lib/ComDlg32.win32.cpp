/*
 * Forwards two file dialog calls to functions looked up by name in comdlg32.dll.
 */
#include "lib/ComDlg32.win32.h"

#include "lib/SystemLibrary.win32.h"

namespace {

template <typename TFunction>
TFunction* Find(const char* name) {
  return LazyFunction<TFunction>(L"comdlg32.dll", name);
}

}  // namespace

BOOL ComDlg32::GetOpenFileNameW(LPOPENFILENAMEW dialog) {
  // The static keeps the first lookup's result, so a failed one is not tried again; decltype takes
  // only the signature.
  static const auto function = Find<decltype(::GetOpenFileNameW)>("GetOpenFileNameW");
  return function ? function(dialog) : FALSE;
}

BOOL ComDlg32::GetSaveFileNameW(LPOPENFILENAMEW dialog) {
  static const auto function = Find<decltype(::GetSaveFileNameW)>("GetSaveFileNameW");
  return function ? function(dialog) : FALSE;
}
