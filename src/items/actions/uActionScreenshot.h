// The screenshot action: saves a picture of the whole screen as a JPEG file, under a fixed name,
// the next free number in a folder, or a date-and-time stamp.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/uItemConfig.h"
#include "lib/uTypes.h"

// How the file of the next shot is named; Path is the file, or a folder or name prefix.
enum class TScreenshotNaming : uint8_t {
  snFixedFile = 1,   // Path is the file, overwritten by every shot
  snSequential = 2,  // Path + 1, 2, 3 ...: the lowest free number
  snDateTime = 3,    // Path + yyyymmdd_hhnnss, with _2, _3 ... for shots in the same second
};

struct TScreenshotConfig {
  TScreenshotNaming NamingSchema = TScreenshotNaming::snFixedFile;  // other values name a fixed file
  std::string Path;
};

class TZeActionScreenshot : public TZeConfigAction<TScreenshotConfig> {
public:
  static constexpr uint8_t kJpegQuality = 80;

  // "Save in", "Sequentially numbered in" or "Date and time stamped in" the stored (unexpanded)
  // path; empty for other naming values.
  std::string GetDescription() const override;
  // The file of the next shot, Path with environment variables expanded; empty when no free name
  // was found.
  std::string GetFileName() const;

protected:
  const TSettingsKeys<TConfig>& SettingsKeys() const override;
  // False without a free name (nothing is captured) and when the capture or the write failed.
  bool Execute(TActionRequest& request) override;
  void InitNames() override;
};

// Prefix + Counter + Ext for the first Counter (counting up, at most MaxTries names) that names
// no file; a folder of that name does not count. Counter ends one past the last name tried.
// Empty when all of them exist, when MaxTries is below 1, or when Counter cannot grow further.
std::string FindFreeNumberedFileName(const std::string& prefix, const std::string& ext, int64_t& counter,
                                     int32_t maxTries);

// The local time of the date-and-time stamps. Tests install their own; nullptr restores the
// system's. Returns the clock it replaces.
using TLocalClock = std::function<TDateTime()>;
TLocalClock SetScreenshotClock(TLocalClock clock);
