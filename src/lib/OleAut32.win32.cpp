/*
 * Gives each automation call a wrapper that finds its function in oleaut32.dll on first use and
 * keeps the pointer, null included, in a local static. Later calls reuse that result without a new
 * lookup.
 */
#include "lib/OleAut32.win32.h"

#include "lib/SystemLibrary.win32.h"

namespace {

const HRESULT kMissing = HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);

template <typename TFunction>
TFunction* Find(const char* name) {
  return LazyFunction<TFunction>(L"oleaut32.dll", name);
}

}  // namespace

BSTR OleAut32::SysAllocString(const OLECHAR* text) {
  static const auto function = Find<decltype(::SysAllocString)>("SysAllocString");
  return function ? function(text) : nullptr;
}

void OleAut32::SysFreeString(BSTR text) {
  static const auto function = Find<decltype(::SysFreeString)>("SysFreeString");
  if (function) function(text);
}

HRESULT OleAut32::VariantChangeType(VARIANTARG* destination, VARIANTARG* source, USHORT flags, VARTYPE type) {
  static const auto function = Find<decltype(::VariantChangeType)>("VariantChangeType");
  return function ? function(destination, source, flags, type) : kMissing;
}

HRESULT OleAut32::VariantClear(VARIANTARG* variant) {
  static const auto function = Find<decltype(::VariantClear)>("VariantClear");
  return function ? function(variant) : kMissing;
}

void OleAut32::VariantInit(VARIANTARG* variant) {
  static const auto function = Find<decltype(::VariantInit)>("VariantInit");
  // Setting vt is enough for an empty variant, because VT_EMPTY gives the other fields no meaning.
  // The variant is thus initialised even without the library.
  if (function) function(variant);
  else variant->vt = VT_EMPTY;
}
