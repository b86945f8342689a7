#include <cstring>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uMiscUtils.h"
#include "services/uNetCheck.h"
#include "ui/Application.win32.h"
#include "web/uWebInterface.h"

namespace {

// Gives null and size 0 when any step fails. The bytes belong to the loaded module and are not
// freed.
const void* ResourceBytes(HMODULE module, const wchar_t* name, const wchar_t* type, DWORD& size) {
  HRSRC resource = FindResourceW(module, name, type);
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  size = bytes ? SizeofResource(module, resource) : 0;
  return bytes;
}

#pragma pack(push, 2)
// An entry of the group resource: the file's entry with the image's resource id in place of
// its offset.
struct TGroupIconEntry {
  BYTE Width, Height, ColorCount, Reserved;
  WORD Planes, BitCount;
  DWORD BytesInRes;
  // The 2-byte packing keeps this entry at 14 bytes; default alignment would pad it to 16 and
  // misread every entry after the first.
  WORD Id;
};
struct TIconFileEntry {
  BYTE Width, Height, ColorCount, Reserved;
  WORD Planes, BitCount;
  DWORD BytesInRes;
  DWORD ImageOffset;
};
#pragma pack(pop)

// The program's icon resource 1 as an ICO file: the group's header and entries, each entry
// pointing at its image, which follow in the group's order.
void AppendApplicationIcon(std::string& stream) {
  HMODULE module = GetModuleHandleW(nullptr);
  DWORD groupSize = 0;
  auto* group = static_cast<const BYTE*>(ResourceBytes(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON, groupSize));
  constexpr size_t kHeaderSize = 6;
  if (!group || groupSize < kHeaderSize) throw Exception("The application icon is missing");
  WORD count;
  std::memcpy(&count, group + 4, sizeof count);
  if (groupSize < kHeaderSize + count * sizeof(TGroupIconEntry)) throw Exception("The application icon is damaged");
  std::string header(reinterpret_cast<const char*>(group), kHeaderSize), images;
  DWORD offset = DWORD(kHeaderSize + count * sizeof(TIconFileEntry));
  for (WORD i = 0; i < count; ++i) {
    TGroupIconEntry entry;
    std::memcpy(&entry, group + kHeaderSize + i * sizeof entry, sizeof entry);
    DWORD imageSize = 0;
    auto* image = static_cast<const char*>(ResourceBytes(module, MAKEINTRESOURCEW(entry.Id), RT_ICON, imageSize));
    if (!image) throw Exception("The application icon is damaged");
    TIconFileEntry fileEntry{entry.Width,  entry.Height,   entry.ColorCount, entry.Reserved,
                             entry.Planes, entry.BitCount, imageSize,        offset + DWORD(images.size())};
    header.append(reinterpret_cast<const char*>(&fileEntry), sizeof fileEntry);
    images.append(image, imageSize);
  }
  stream += header + images;
}

class TWin32System : public IWebInterfaceSystem {
public:
  std::string ApplicationTitle() override { return Application().Title(); }
  void SaveApplicationIcon(std::string& stream) override { AppendApplicationIcon(stream); }
  std::string CurrentUserName() override { return GetCurrentUserName(); }
  int64_t SecondsSinceBoot() override { return GetSecondsSinceBoot(); }
  std::vector<std::string> MachineNames() override {
    std::vector<std::string> names;
    wchar_t name[256];
    DWORD size = sizeof name / sizeof name[0];
    if (GetComputerNameExW(ComputerNameDnsHostname, name, &size)) names.push_back(Narrow(std::wstring(name, size)));
    for (std::string& address : HostNameAddresses()) names.push_back(std::move(address));
    return names;
  }
};

}  // namespace

IWebInterfaceSystem& PlatformWebInterfaceSystem() {
  static TWin32System system;
  return system;
}
