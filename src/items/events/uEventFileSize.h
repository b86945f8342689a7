// The file size event: once a second it looks at one file (or folder) and is triggered while its
// size or its existence meets the condition. A level event: every check sets the flag anew.
#pragma once
#include <cstdint>
#include <string>

#include "core/uItemConfig.h"
#include "lib/SysUtils.h"

enum TFileSizeCondition : uint8_t {
  fscReachesSize = 0,     // size >= limit
  fscCreated = 1,         // found
  fscNoLongerExists = 2,  // not found
  fscAboveSize = 3,       // size > limit
  fscBelowSize = 4,       // size < limit (a missing file is below every limit of 0 or more)
};

enum TFileSizeUnit : uint8_t { fsuBytes = 0, fsuKB = 1, fsuMB = 2, fsuGB = 3 };

struct TFileSizeConfig {
  std::string File;  // a path ending in "\" names a folder; may hold %NAME%
  TFileSizeCondition When = fscAboveSize;
  int32_t Size = 0;  // the limit, in units of SizeType
  TFileSizeUnit SizeType = fsuBytes;
};

class TZeEventFileSize : public TZeConfigEvent<TFileSizeConfig> {
public:
  // "File found" / "File not found" / "File size: N unit" after the first check; the message of
  // an unknown size unit (from a hand-edited preset) in place of the size.
  std::string GetStatusText() const override;
  std::string GetDescription() const override;

  // The bytes found by the last check; -1 when not found, -2 before the first check.
  int64_t CurrentSize() const { return FCurrentSize; }

protected:
  // "File", "When", "Size", "SizeType"; missing keys read as empty or 0.
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  void InitNames() override;
  // Expands the path (once, for the whole run) and checks every second.
  void DoStart() override;
  void DoTimer() override;

private:
  std::string FExpandedPath;
  bool FIsDirectory = false;
  int64_t FCurrentSize = -2;
};

// A directory search for Path (wildcards allowed, every attribute): the size of the first entry
// found, or -1. A folder named without a trailing delimiter is found with size 0.
int64_t GetFileSizeOrMinusOne(const std::string& path);
// Value in bytes; values of 0 or less stay as they are. Raises Exception for an unknown unit.
int64_t SizeToBytes(TFileSizeUnit unit, int64_t value);
// Bytes in the unit; values of 0 or less stay as they are. Raises Exception for an unknown unit.
double BytesToSizeUnit(TFileSizeUnit unit, int64_t bytes);
// "1536 Bytes" (rounded, halves to even), "1.5 KB" (at most two decimals with the locale's
// separator); an unknown unit reads as bytes.
std::string FormatSizeWithUnit(TFileSizeUnit unit, double value);
