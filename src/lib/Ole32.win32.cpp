#include "lib/Ole32.win32.h"

#include "lib/SystemLibrary.win32.h"

namespace {

const HRESULT kMissing = HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);

// Callers pass decltype of the SDK declaration, so the compiler checks arguments and calling
// convention as for a direct call. The name string has to be kept in step with that type by hand.
template <typename TFunction>
TFunction* Find(const char* name) {
  return LazyFunction<TFunction>(L"ole32.dll", name);
}

}  // namespace

HRESULT Ole32::CLSIDFromProgID(LPCOLESTR progId, LPCLSID classId) {
  static const auto function = Find<decltype(::CLSIDFromProgID)>("CLSIDFromProgID");
  return function ? function(progId, classId) : kMissing;
}

HRESULT Ole32::CoCreateInstance(REFCLSID classId, LPUNKNOWN outer, DWORD context, REFIID interfaceId, LPVOID* object) {
  static const auto function = Find<decltype(::CoCreateInstance)>("CoCreateInstance");
  if (function) return function(classId, outer, context, interfaceId, object);
  *object = nullptr;
  return kMissing;
}

HRESULT Ole32::CoInitialize(LPVOID reserved) {
  static const auto function = Find<decltype(::CoInitialize)>("CoInitialize");
  return function ? function(reserved) : kMissing;
}

HRESULT Ole32::CoInitializeEx(LPVOID reserved, DWORD flags) {
  static const auto function = Find<decltype(::CoInitializeEx)>("CoInitializeEx");
  return function ? function(reserved, flags) : kMissing;
}

HRESULT Ole32::CoSetProxyBlanket(IUnknown* proxy, DWORD authentication, DWORD authorization, OLECHAR* principal,
                                 DWORD level, DWORD impersonation, RPC_AUTH_IDENTITY_HANDLE identity,
                                 DWORD capabilities) {
  static const auto function = Find<decltype(::CoSetProxyBlanket)>("CoSetProxyBlanket");
  return function
             ? function(proxy, authentication, authorization, principal, level, impersonation, identity, capabilities)
             : kMissing;
}

void Ole32::CoTaskMemFree(LPVOID memory) {
  static const auto function = Find<decltype(::CoTaskMemFree)>("CoTaskMemFree");
  if (function) function(memory);
}

void Ole32::CoUninitialize() {
  static const auto function = Find<decltype(::CoUninitialize)>("CoUninitialize");
  if (function) function();
}
