#include "items/actions/uActionScreenshot.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "lib/DateUtils.h"
#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "lib/SysUtils.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uScreenCapture.h"

namespace {

constexpr TResourceString name_action_screenshot{"uplanneractions.name_action_screenshot", "Screenshot"};
constexpr TResourceString sactionsaveinpath{"uplanneractions.sactionsaveinpath", "Save in \"%s\""};
constexpr TResourceString sactionsequentiallynumberedinpath{"uplanneractions.sactionsequentiallynumberedinpath",
                                                            "Sequentially numbered in \"%s\""};
constexpr TResourceString sactiondatetimestampedinpath{"uplanneractions.sactiondatetimestampedinpath",
                                                       "Date and time stamped in \"%s\""};

constexpr const char* kExtension = ".jpg";
constexpr const char* kDefaultFileName = "screenshot";
// Bounds the search for a free name; when this many names in a row are taken, GetFileName returns
// an empty string and the action fails.
constexpr int32_t kMaxNumberedNames = 1'000'000;
#ifdef _WIN32
constexpr char kPathDelimiter = '\\';
#else
constexpr char kPathDelimiter = '/';
#endif

TDateTime SystemLocalTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // tm_year counts from 1900 and tm_mon from 0, so March 2024 arrives as 124 and 2 and is
  // corrected below.
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // A leap second reads as the second before it.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(milliseconds));
}

// Empty until SetScreenshotClock installs a clock; LocalNow then falls back to the system's time.
TLocalClock LocalClock;

TDateTime LocalNow() { return LocalClock ? LocalClock() : SystemLocalTime(); }

// yyyymmdd_hhnnss
std::string TimeStamp(TDateTime time) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
  DecodeDate(time, year, month, day);
  DecodeTime(time, hour, minute, second, millisecond);
  // 5 March 2024, 07:08:09 becomes 20240305_070809. The milliseconds are dropped, which is why two
  // shots can share a stamp.
  return Format("%.4d%.2d%.2d_%.2d%.2d%.2d", {year, month, day, hour, minute, second});
}

// Both slashes count on every platform, so a path that ends in either one gets no second
// delimiter.
bool IsPathDelimiter(char c) { return c == '\\' || c == '/'; }

std::string IncludeTrailingPathDelimiter(std::string path) {
  if (path.empty() || !IsPathDelimiter(path.back())) path += kPathDelimiter;
  return path;
}

// What follows the last backslash, slash or colon.
std::string_view FileNamePart(std::string_view path) {
  // "C:shot" gives "shot", and a path that ends in a delimiter gives an empty name.
  size_t delimiter = path.find_last_of("\\/:");
  return delimiter == std::string_view::npos ? path : path.substr(delimiter + 1);
}

std::string_view ExtensionOf(std::string_view name) {
  // The dot stays in the result: "a.b.jpg" gives ".jpg". Callers pass the bare file name, so that
  // a dot in a folder's name is not taken for an extension.
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

}  // namespace

std::string FindFreeNumberedFileName(const std::string& prefix, const std::string& ext, int64_t& counter,
                                     int32_t maxTries) {
  // Stopping below INT64_MAX keeps the increment from overflowing, which is undefined for signed
  // integers.
  for (int32_t tries = 0; tries < maxTries && counter < INT64_MAX; ++tries) {
    std::string name = prefix + std::to_string(counter) + ext;
    // Advancing before the test leaves the counter past the returned name too: from 1, with 1 and
    // 2 taken, the result has 3 and the counter ends at 4.
    ++counter;
    if (!FileExists(name)) return name;
  }
  return "";
}

TLocalClock SetScreenshotClock(TLocalClock clock) { return std::exchange(LocalClock, std::move(clock)); }

std::string TZeActionScreenshot::GetDescription() const {
  switch (FConfig.NamingSchema) {
    case TScreenshotNaming::snFixedFile:
      return Format(sactionsaveinpath.Str(), {FConfig.Path});
    case TScreenshotNaming::snSequential:
      return Format(sactionsequentiallynumberedinpath.Str(), {FConfig.Path});
    case TScreenshotNaming::snDateTime:
      return Format(sactiondatetimestampedinpath.Str(), {FConfig.Path});
    default:
      return "";
  }
}

std::string TZeActionScreenshot::GetFileName() const {
  std::string path = GetEnvironmentVariableExpander().Expand(FConfig.Path);
  // With the delimiter, an existing folder D:\shots gives D:\shots\1.jpg. Without it the path
  // would act as a prefix and give D:\shots1.jpg beside the folder, as happens when no such folder
  // exists.
  if (DirectoryExists(path)) path = IncludeTrailingPathDelimiter(std::move(path));
  switch (FConfig.NamingSchema) {
    case TScreenshotNaming::snSequential: {
      // Nothing is remembered between shots: the count restarts at 1, so a number freed by
      // deleting its file is used again.
      int64_t counter = 1;
      return FindFreeNumberedFileName(path, kExtension, counter, kMaxNumberedNames);
    }
    case TScreenshotNaming::snDateTime: {
      // The clock is read once, so that the plain name and the numbered ones below carry the same
      // stamp.
      std::string stamped = path + TimeStamp(LocalNow());
      if (!FileExists(stamped + kExtension)) return stamped + kExtension;
      // The unnumbered name stands for the first shot, so numbering begins with the second.
      int64_t counter = 2;
      return FindFreeNumberedFileName(stamped + "_", kExtension, counter, kMaxNumberedNames);
    }
    default: {
      // A fixed file, also for a naming value that no schema stands for (0 from a preset without it).
      if (FileNamePart(path).empty()) path += kDefaultFileName;
      // Another extension is kept and extended, so "shot.png" becomes "shot.png.jpg", while
      // "shot.JPG" stays as it is.
      if (!SameText(ExtensionOf(FileNamePart(path)), kExtension)) path += kExtension;
      return path;
    }
  }
}

const TSettingsKeys<TScreenshotConfig>& TZeActionScreenshot::SettingsKeys() const {
  static const auto keys =
      TSettingsKeys<TConfig>().Add("NamingSchema", &TConfig::NamingSchema).Add("Path", &TConfig::Path);
  return keys;
}

bool TZeActionScreenshot::Execute(TActionRequest& request) {
  std::string name = GetFileName();
  return !name.empty() && TrySaveScreenshotToFileJPEG(name, kJpegQuality);
}

void TZeActionScreenshot::InitNames() {
  FID = "Screenshot";
  FName = name_action_screenshot;
}
