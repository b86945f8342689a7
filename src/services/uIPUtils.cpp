/*
 * Routes interface and address queries to the installed helper, else the platform's, and turns the
 * rows into display texts. The lookups by hardware address and by index read a whole table anew at
 * each call and take the first match. Without a loaded library the tables are empty, so nothing is
 * found.
 */
#include "services/uIPUtils.h"

#include <algorithm>
#include <utility>

#include "lib/SysUtils.h"

namespace {

IIpHelper*& Installed() {
  static IIpHelper* helper = nullptr;
  return helper;
}

}  // namespace

IIpHelper& IpHelper() { return Installed() ? *Installed() : PlatformIpHelper(); }

IIpHelper* SetIpHelper(IIpHelper* helper) { return std::exchange(Installed(), helper); }

bool LoadIpHelperLibrary() { return IpHelper().Load(); }
bool IpHelperLibraryLoaded() { return IpHelper().Loaded(); }
void UnloadIpHelperLibrary() { IpHelper().Unload(); }
void GetInterfaceRows(TMibIfRows& rows) { rows = IpHelper().InterfaceRows(); }
void GetAddressRows(TMibIpAddrRows& rows) { rows = IpHelper().AddressRows(); }

bool GetInterfaceRow(uint32_t ifIndex, TMibIfRow& row) {
  // Reads into a separate row so that the caller's row keeps its contents when the read fails.
  TMibIfRow fresh;
  if (!IpHelper().InterfaceRow(ifIndex, fresh)) return false;
  row = fresh;
  return true;
}

std::string MacToText(const uint8_t* bytes, size_t length) {
  if (length == 0) return "00-00-00-00-00-00";
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    if (i > 0) text += '-';
    text += Format("%02X", {unsigned(bytes[i])});
  }
  return text;
}

std::string GetInterfaceMac(const TMibIfRow& row) {
  // The length is capped at the array's size, so a row claiming more cannot cause a read beyond
  // it.
  return MacToText(row.PhysAddr.data(), std::min<size_t>(row.PhysAddrLength, row.PhysAddr.size()));
}

std::string GetInterfaceDescription(const TMibIfRow& row) { return row.Description; }

std::string DescriptionBytes(const uint8_t* bytes, size_t length) {
  // Without a zero byte the search ends at length, and all the bytes are kept.
  const uint8_t* end = std::find(bytes, bytes + length, uint8_t(0));
  return std::string(bytes, end);
}

std::string IPv4ToText(uint32_t address) {
  return Format("%u.%u.%u.%u", {address & 0xFF, (address >> 8) & 0xFF, (address >> 16) & 0xFF, address >> 24});
}

bool FindInterfaceIndexByMac(const std::string& macText, uint32_t& ifIndex) {
  TMibIfRows rows;
  GetInterfaceRows(rows);
  for (const TMibIfRow& row : rows)
    if (SameText(GetInterfaceMac(row), macText)) {
      // ifIndex is written only on a match. An interface without address bytes has the text
      // "00-00-00-00-00-00" and can be found by it.
      ifIndex = row.Index;
      return true;
    }
  return false;
}

std::string GetInterfaceIPAddress(uint32_t ifIndex) {
  TMibIpAddrRows rows;
  GetAddressRows(rows);
  for (const TMibIpAddrRow& row : rows)
    if (row.Index == ifIndex) return IPv4ToText(row.Address);
  return "";
}
