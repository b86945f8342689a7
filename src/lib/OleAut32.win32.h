// The functions of oleaut32.dll (strings and variants of COM automation) that the program calls,
// loaded on their first call (see LazyFunction) rather than imported. Each behaves as the Windows
// function of the same name; when the library or the function cannot be loaded it returns a
// failing HRESULT, nullptr, or does nothing.
#pragma once
#include "lib/WinApi.win32.h"

#include <oleauto.h>

namespace OleAut32 {

BSTR SysAllocString(const OLECHAR* text);
void SysFreeString(BSTR text);
HRESULT VariantChangeType(VARIANTARG* destination, VARIANTARG* source, USHORT flags, VARTYPE type);
HRESULT VariantClear(VARIANTARG* variant);
void VariantInit(VARIANTARG* variant);

}  // namespace OleAut32
