#include "services/uVersionInfo.h"

#include <cstring>

namespace {

constexpr uint32_t FixedInfoSignature = 0xFEEF04BD;
constexpr size_t FixedInfoSize = 52;

uint32_t Dword(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, 4);
  return value;
}

}  // namespace

bool ParseFixedFileInfo(const uint8_t* data, size_t size, TFixedFileInfo& info) {
  // The root block: its length, its value's length and type (three 16-bit words), then the key
  // "VS_VERSION_INFO" in UTF-16 with its zero, then padding to 32 bits, then the fixed information.
  constexpr size_t header = 6;
  size_t at = header;
  while (at + 1 < size && (data[at] != 0 || data[at + 1] != 0)) at += 2;
  at += 2;
  at = (at + 3) & ~size_t(3);
  if (size < FixedInfoSize || at > size - FixedInfoSize) return false;
  const uint8_t* fixed = data + at;
  if (Dword(fixed) != FixedInfoSignature) return false;
  info.FileVersionMS = Dword(fixed + 8);
  info.FileVersionLS = Dword(fixed + 12);
  info.ProductVersionMS = Dword(fixed + 16);
  info.ProductVersionLS = Dword(fixed + 20);
  info.FileFlags = Dword(fixed + 28);
  info.FileOS = Dword(fixed + 32);
  info.FileType = Dword(fixed + 36);
  return true;
}
