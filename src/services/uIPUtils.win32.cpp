/*
 * Reads the interface and address tables through functions looked up in iphlpapi.dll at run time.
 * Load must succeed first: the reads do not load the library themselves and give nothing while
 * their function pointer is null. Table reads fetch raw bytes through Read, then copy the rows
 * into portable structures, so no result refers to the buffer. Unload returns the helper to its
 * initial state, and Load may follow again.
 */
#include <algorithm>
#include <cstddef>
#include <memory>

#include "lib/SystemLibrary.win32.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uIPUtils.h"

#include <iphlpapi.h>

namespace {

using TGetIfTable = DWORD(WINAPI*)(PMIB_IFTABLE, PULONG, BOOL);
using TGetIfEntry = DWORD(WINAPI*)(PMIB_IFROW);
using TGetIpAddrTable = DWORD(WINAPI*)(PMIB_IPADDRTABLE, PULONG, BOOL);

// The description is text of the system's ANSI code page.
std::string AnsiToUtf8(const std::string& bytes) {
  // MultiByteToWideChar treats a source length of zero as an error, so empty text is answered
  // here.
  if (bytes.empty()) return "";
  // The first call only counts the wide characters and the second fills them in; the explicit
  // source length means no terminator is counted.
  int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), length);
  return Narrow(wide);
}

TMibIfRow FromPlatform(const MIB_IFROW& source) {
  TMibIfRow row;
  row.Index = source.dwIndex;
  // Capped at the 8 bytes a row keeps, which also bounds the copy below.
  row.PhysAddrLength = std::min<DWORD>(source.dwPhysAddrLen, row.PhysAddr.size());
  std::copy(source.bPhysAddr, source.bPhysAddr + row.PhysAddrLength, row.PhysAddr.begin());
  row.InOctets = source.dwInOctets;
  row.OutOctets = source.dwOutOctets;
  row.Description =
      AnsiToUtf8(DescriptionBytes(source.bDescr, std::min<size_t>(source.dwDescrLen, sizeof source.bDescr)));
  return row;
}

class TWin32IpHelper : public IIpHelper {
public:
  bool Load() override {
    if (!FLibrary) {
      auto library = std::make_unique<TSystemLibrary>(L"iphlpapi.dll");
      // FLibrary is still null here, so a later call tries again.
      if (!library->Loaded()) return false;
      FGetIfTable = library->Function<TGetIfTable>("GetIfTable");
      FGetIfEntry = library->Function<TGetIfEntry>("GetIfEntry");
      FGetIpAddrTable = library->Function<TGetIpAddrTable>("GetIpAddrTable");
      // Set last, since FLibrary alone marks the library as loaded. A function that was not found
      // does not fail Load; only the reads that need it give nothing.
      FLibrary = std::move(library);
    }
    return true;
  }
  bool Loaded() const override { return FLibrary != nullptr; }
  void Unload() override {
    // The pointers lead into the library and must be cleared with it, so that a later read sees
    // null instead of calling code that is gone.
    FGetIfTable = nullptr;
    FGetIfEntry = nullptr;
    FGetIpAddrTable = nullptr;
    FLibrary.reset();
  }

  TMibIfRows InterfaceRows() override {
    TMibIfRows rows;
    std::vector<uint8_t> buffer;
    if (!Read(FGetIfTable, buffer)) return rows;
    const auto* table = reinterpret_cast<const MIB_IFTABLE*>(buffer.data());
    // Rows that fit behind the table's header. For addresses, with a 4-byte header and 24-byte
    // rows, a buffer of 52 bytes holds 2, whatever count the table states.
    size_t fits = (buffer.size() - offsetof(MIB_IFTABLE, table)) / sizeof(MIB_IFROW);
    for (DWORD i = 0; i < table->dwNumEntries && i < fits; ++i) rows.push_back(FromPlatform(table->table[i]));
    return rows;
  }

  TMibIpAddrRows AddressRows() override {
    TMibIpAddrRows rows;
    std::vector<uint8_t> buffer;
    if (!Read(FGetIpAddrTable, buffer)) return rows;
    const auto* table = reinterpret_cast<const MIB_IPADDRTABLE*>(buffer.data());
    size_t fits = (buffer.size() - offsetof(MIB_IPADDRTABLE, table)) / sizeof(MIB_IPADDRROW);
    for (DWORD i = 0; i < table->dwNumEntries && i < fits; ++i)
      rows.push_back({table->table[i].dwAddr, table->table[i].dwIndex});
    return rows;
  }

  bool InterfaceRow(uint32_t ifIndex, TMibIfRow& row) override {
    if (!FGetIfEntry) return false;
    MIB_IFROW platform{};
    // The index is the input that selects the row; the call fills in the rest.
    platform.dwIndex = ifIndex;
    if (FGetIfEntry(&platform) != NO_ERROR) return false;
    row = FromPlatform(platform);
    return true;
  }

private:
  // The size with no buffer first (only "insufficient buffer" goes on), then the sorted table.
  // False leaves nothing to read; a buffer too small for its own count is never read beyond.
  template <typename TTable>
  static bool Read(DWORD(WINAPI* function)(TTable*, PULONG, BOOL), std::vector<uint8_t>& buffer) {
    if (!function) return false;
    ULONG size = 0;
    if (function(nullptr, &size, FALSE) != ERROR_INSUFFICIENT_BUFFER) return false;
    // At least one whole TTable, so the count can be read and the callers' subtraction of the
    // header offset cannot wrap below zero.
    buffer.assign(std::max<size_t>(size, sizeof(TTable)), 0);
    size = static_cast<ULONG>(buffer.size());
    // TRUE asks for sorted rows, which the "first" matches of the lookups depend on. A table that
    // outgrew the buffer since the size query fails here and reads as empty.
    return function(reinterpret_cast<TTable*>(buffer.data()), &size, TRUE) == NO_ERROR;
  }

  std::unique_ptr<TSystemLibrary> FLibrary;
  TGetIfTable FGetIfTable = nullptr;
  TGetIfEntry FGetIfEntry = nullptr;
  TGetIpAddrTable FGetIpAddrTable = nullptr;
};

}  // namespace

IIpHelper& PlatformIpHelper() {
  static TWin32IpHelper helper;
  return helper;
}
