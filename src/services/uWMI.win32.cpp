#include "services/uWMI.win32.h"

#include <cmath>
#include <cwchar>
#include <utility>

#include "lib/Ole32.win32.h"
#include "lib/OleAut32.win32.h"
#include "lib/Utf8.h"

namespace {

// The code is shown as unsigned hexadecimal, the usual form of an HRESULT: access denied reads
// 0x80070005.
[[noreturn]] void Fail(const char* what, HRESULT result) {
  throw EWMIError(Format("WMI: %s failed (0x%08X)", {what, static_cast<unsigned>(result)}));
}

// Releases a COM object when the scope ends.
template <typename T>
struct TReleaser {
  // Setting this to null hands the object on to another owner, as Connect does.
  T* Object = nullptr;
  ~TReleaser() {
    if (Object) Object->Release();
  }
};

// WMI hands 64-bit counters over as decimal text and smaller ones as numbers.
int64_t ToInt64(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR:
      return value.bstrVal ? static_cast<int64_t>(std::wcstoull(value.bstrVal, nullptr, 10)) : 0;
    case VT_I4:
      return value.lVal;
    case VT_UI4:
      return value.ulVal;
    case VT_I8:
      return value.llVal;
    case VT_UI8:
      return static_cast<int64_t>(value.ullVal);
    case VT_NULL:
    case VT_EMPTY:
      return 0;
    default: {
      VARIANT real;
      OleAut32::VariantInit(&real);
      HRESULT result = OleAut32::VariantChangeType(&real, const_cast<VARIANT*>(&value), 0, VT_R8);
      if (FAILED(result)) Fail("reading a counter", result);
      return std::llround(real.dblVal);
    }
  }
}

}  // namespace

TWMIHelper::~TWMIHelper() {
  if (FServices) FServices->Release();
  if (FLocator) FLocator->Release();
}

void TWMIHelper::Connect() {
  Ole32::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the thread may have COM already
  IWbemLocator* locator = nullptr;
  HRESULT result = Ole32::CoCreateInstance(__uuidof(WbemLocator), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWbemLocator),
                                           reinterpret_cast<void**>(&locator));
  if (FAILED(result)) Fail("creating the locator", result);
  TReleaser<IWbemLocator> releaseLocator{locator};
  IWbemServices* services = nullptr;
  BSTR space = OleAut32::SysAllocString(L"root\\CIMV2");
  result = locator->ConnectServer(space, nullptr, nullptr, nullptr, 0, nullptr, nullptr, &services);
  OleAut32::SysFreeString(space);
  if (FAILED(result)) Fail("connecting to root\\CIMV2", result);
  Ole32::CoSetProxyBlanket(services, RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                           RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
  releaseLocator.Object = nullptr;
  FLocator = locator;
  FServices = services;
}

// The caller owns the returned enumerator and must release it.
IEnumWbemClassObject* TWMIHelper::ExecQuery(const std::wstring& query) {
  if (!Connected()) Connect();
  BSTR language = OleAut32::SysAllocString(L"WQL");
  BSTR text = OleAut32::SysAllocString(query.c_str());
  IEnumWbemClassObject* results = nullptr;
  // A forward-only enumerator can be walked once and not reset, which is enough for a single read.
  HRESULT result = FServices->ExecQuery(language, text, WBEM_FLAG_FORWARD_ONLY, nullptr, &results);
  OleAut32::SysFreeString(text);
  OleAut32::SysFreeString(language);
  if (FAILED(result)) Fail("the query", result);
  return results;
}

bool TWMIHelper::GetLogicalDiskCounters(TLogicalDiskCounters& counters) {
  TReleaser<IEnumWbemClassObject> results{
      ExecQuery(L"SELECT * FROM Win32_PerfRawData_PerfDisk_LogicalDisk WHERE Name = \"_Total\"")};
  IWbemClassObject* item = nullptr;
  ULONG returned = 0;
  // Waits without a time limit. An empty result gives a success code other than S_OK, which ends
  // in false and not in a raise.
  HRESULT result = results.Object->Next(static_cast<LONG>(WBEM_INFINITE), 1, &item, &returned);
  if (result != S_OK || returned != 1) {
    if (item) item->Release();
    if (FAILED(result)) Fail("reading the result", result);
    return false;
  }
  TReleaser<IWbemClassObject> releaseItem{item};
  const std::pair<const wchar_t*, int64_t TLogicalDiskCounters::*> properties[] = {
      {L"AvgDiskBytesPerRead", &TLogicalDiskCounters::AvgDiskBytesPerRead},
      {L"AvgDiskBytesPerRead_Base", &TLogicalDiskCounters::AvgDiskBytesPerRead_Base},
      {L"AvgDiskBytesPerTransfer", &TLogicalDiskCounters::AvgDiskBytesPerTransfer},
      {L"AvgDiskBytesPerTransfer_Base", &TLogicalDiskCounters::AvgDiskBytesPerTransfer_Base},
      {L"AvgDiskBytesPerWrite", &TLogicalDiskCounters::AvgDiskBytesPerWrite},
      {L"AvgDiskBytesPerWrite_Base", &TLogicalDiskCounters::AvgDiskBytesPerWrite_Base},
      {L"DiskBytesPerSec", &TLogicalDiskCounters::DiskBytesPerSec},
      {L"DiskReadBytesPerSec", &TLogicalDiskCounters::DiskReadBytesPerSec},
      {L"DiskWriteBytesPerSec", &TLogicalDiskCounters::DiskWriteBytesPerSec},
      {L"Timestamp_PerfTime", &TLogicalDiskCounters::Timestamp_PerfTime},
      {L"Frequency_PerfTime", &TLogicalDiskCounters::Frequency_PerfTime},
  };
  // Filled aside, so a property that fails half-way leaves the caller's counters unchanged.
  TLogicalDiskCounters read;
  for (const auto& [name, field] : properties) {
    VARIANT value;
    OleAut32::VariantInit(&value);
    result = item->Get(name, 0, &value, nullptr, nullptr);
    if (FAILED(result)) Fail("reading a counter", result);
    // A VARIANT has no destructor, so its text must be freed by hand when ToInt64 raises.
    try {
      read.*field = ToInt64(value);
    } catch (...) {
      OleAut32::VariantClear(&value);
      throw;
    }
    OleAut32::VariantClear(&value);
  }
  counters = read;
  return true;
}

std::unique_ptr<IDiskCounterSource> CreatePlatformDiskCounterSource() { return std::make_unique<TWMIHelper>(); }
