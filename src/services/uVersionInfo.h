// The fixed file version of a version resource: the program's own, for the About box.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Major, minor, release, build.
using TFileVersion = std::array<uint16_t, 4>;

struct TFixedFileInfo {
  uint32_t FileVersionMS = 0, FileVersionLS = 0;
  uint32_t ProductVersionMS = 0, ProductVersionLS = 0;
  uint32_t FileFlags = 0, FileOS = 0, FileType = 0;
  TFileVersion FileVersion() const {
    return {uint16_t(FileVersionMS >> 16), uint16_t(FileVersionMS), uint16_t(FileVersionLS >> 16),
            uint16_t(FileVersionLS)};
  }
};

// Reads the fixed information out of the raw data of a version resource; false when the data is
// too short or carries no fixed information with its signature.
bool ParseFixedFileInfo(const uint8_t* data, size_t size, TFixedFileInfo& info);

#ifdef _WIN32
class TVersionInfo {
public:
  // Reads version resource number 1 of the module; raises when the module has none.
  void Load(void* moduleInstance);
  const TFixedFileInfo& FixedInfo() const { return FFixedInfo; }

private:
  TFixedFileInfo FFixedInfo;
};

// The four numbers of the running program's file version.
void GetProgramFileVersion(TFileVersion& version);
#endif
