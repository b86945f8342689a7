// The functions of ole32.dll (COM) that the program calls, loaded on their first call (see
// LazyFunction) rather than imported. Each behaves as the Windows function of the same name; when
// the library or the function cannot be loaded it returns a failing HRESULT or does nothing.
#pragma once
#include "lib/WinApi.win32.h"

#include <objbase.h>

namespace Ole32 {

HRESULT CLSIDFromProgID(LPCOLESTR progId, LPCLSID classId);
HRESULT CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, LPVOID* object);
HRESULT CoInitialize(LPVOID reserved);
HRESULT CoInitializeEx(LPVOID reserved, DWORD flags);
HRESULT CoSetProxyBlanket(IUnknown* proxy, DWORD authentication, DWORD authorization, OLECHAR* principal, DWORD level,
                          DWORD impersonation, RPC_AUTH_IDENTITY_HANDLE identity, DWORD capabilities);
void CoTaskMemFree(LPVOID memory);
void CoUninitialize();

}  // namespace Ole32
