/*
 * Formats the version and the release date for display, and holds that date as constants.
 */
#include "app/uAppVersion.h"

#include "lib/DateUtils.h"
#include "lib/SysUtils.h"

namespace {
constexpr int kReleaseYear = 2026, kReleaseMonth = 12, kReleaseDay = 26;
}  // namespace

std::string FormatVersionText(const TFileVersion& version) {
  auto [major, minor, release, build] = version;
  std::string text = std::to_string(major) + "." + std::to_string(minor);
  if (release != 0 || build != 0) text += "." + std::to_string(release);
  if (build != 0) text += "." + std::to_string(build) + " Beta";
  return text;
}

TDateTime GetReleaseDate() { return EncodeDate(kReleaseYear, kReleaseMonth, kReleaseDay); }

std::string FormatReleaseDate(TDateTime date) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  return Format("%04d-%02d-%02d", {year, month, day});
}
