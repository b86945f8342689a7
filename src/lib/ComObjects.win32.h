// COM for the length of one call and owned interface pointers.
#pragma once
#include <memory>

#include "lib/Ole32.win32.h"
#include "lib/WinApi.win32.h"
// COM after windows.h.
#include <objbase.h>

// COM for the calling thread during one call, undone only when it was done here: a thread whose
// COM runs in another mode keeps it.
class TComInitialization {
public:
  TComInitialization() : FInitialized(SUCCEEDED(Ole32::CoInitialize(nullptr))) {}
  ~TComInitialization() {
    if (FInitialized) Ole32::CoUninitialize();
  }
  TComInitialization(const TComInitialization&) = delete;
  TComInitialization& operator=(const TComInitialization&) = delete;

private:
  bool FInitialized;
};

struct TRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
// An interface pointer released when it goes.
template <class T>
using TComPtr = std::unique_ptr<T, TRelease>;

template <class T>
HRESULT CreateComObject(REFCLSID classId, DWORD context, REFIID interfaceId, TComPtr<T>& object) {
  T* created = nullptr;
  HRESULT result = Ole32::CoCreateInstance(classId, nullptr, context, interfaceId, reinterpret_cast<void**>(&created));
  object.reset(SUCCEEDED(result) ? created : nullptr);
  return result;
}
