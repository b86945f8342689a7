// The network interface table and the IPv4 address table of the IP Helper library, and the texts
// shown for an interface: its hardware address, its description and its first IPv4 address.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the program reads of one interface row.
struct TMibIfRow {
  uint32_t Index = 0;
  uint32_t PhysAddrLength = 0;  // at most 8 bytes are kept
  std::array<uint8_t, 8> PhysAddr{};
  uint32_t InOctets = 0, OutOctets = 0;  // 32-bit counters that wrap
  std::string Description;               // UTF-8
};
using TMibIfRows = std::vector<TMibIfRow>;

struct TMibIpAddrRow {
  uint32_t Address = 0;  // the first octet in the lowest byte
  uint32_t Index = 0;    // the interface it belongs to
};
using TMibIpAddrRows = std::vector<TMibIpAddrRow>;

// The library's tables. A failed read gives an empty table or false; nothing raises.
class IIpHelper {
public:
  virtual ~IIpHelper() = default;
  virtual bool Load() = 0;
  virtual bool Loaded() const = 0;
  virtual void Unload() = 0;
  // In the system's sorted order.
  virtual TMibIfRows InterfaceRows() = 0;
  virtual TMibIpAddrRows AddressRows() = 0;
  virtual bool InterfaceRow(uint32_t ifIndex, TMibIfRow& row) = 0;
};

// The installed tables: the platform's unless a test installed others.
IIpHelper& IpHelper();
// Installs tables (not owned; nullptr: the platform's) and returns the ones they replace.
IIpHelper* SetIpHelper(IIpHelper* helper);
// The platform's tables (Linux: a library that never loads).
IIpHelper& PlatformIpHelper();

// Loads "iphlpapi.dll" when not loaded yet; true when it is loaded.
bool LoadIpHelperLibrary();
bool IpHelperLibraryLoaded();
void UnloadIpHelperLibrary();
void GetInterfaceRows(TMibIfRows& rows);
void GetAddressRows(TMibIpAddrRows& rows);
bool GetInterfaceRow(uint32_t ifIndex, TMibIfRow& row);

std::string GetInterfaceMac(const TMibIfRow& row);
std::string GetInterfaceDescription(const TMibIfRow& row);
// Upper-case hex byte pairs joined by "-"; no bytes give "00-00-00-00-00-00".
std::string MacToText(const uint8_t* bytes, size_t length);
std::string IPv4ToText(uint32_t address);
// The first interface in table order whose address text equals macText, ignoring case.
bool FindInterfaceIndexByMac(const std::string& macText, uint32_t& ifIndex);
// The first address of the interface in the sorted table; empty when it has none.
std::string GetInterfaceIPAddress(uint32_t ifIndex);
// A row's description bytes: at most length of them, up to the first zero byte.
std::string DescriptionBytes(const uint8_t* bytes, size_t length);
