#include "items/events/uEventFileSize.h"

#include <cmath>
#include <cstdio>

#include "lib/Files.h"
#include "lib/ResourceStrings.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uLocaleTexts.h"

namespace {

constexpr TResourceString name_event_filesizelimit{"uplannerevents.name_event_filesizelimit", "File Size"};
constexpr TResourceString seventfilereachessize{"uplannerevents.seventfilereachessize", "File \"%s\" reaches size %s"};
constexpr TResourceString seventfileabovesize{"uplannerevents.seventfileabovesize", "File \"%s\" above size %s"};
constexpr TResourceString seventfilebelowsize{"uplannerevents.seventfilebelowsize", "File \"%s\" below size %s"};
constexpr TResourceString seventfilecreated{"uplannerevents.seventfilecreated", "File \"%s\" created"};
constexpr TResourceString seventfilenolongerexists{"uplannerevents.seventfilenolongerexists",
                                                   "File \"%s\" no longer exists"};
constexpr TResourceString seventfilefound{"uplannerevents.seventfilefound", "File found"};
constexpr TResourceString seventfilenotfound{"uplannerevents.seventfilenotfound", "File not found"};
constexpr TResourceString seventfilesize{"uplannerevents.seventfilesize", "File size: %s"};
constexpr TResourceString seventsizebytes{"uplannerevents.seventsizebytes", "Bytes"};
constexpr TResourceString seventsizekb{"uplannerevents.seventsizekb", "KB"};
constexpr TResourceString seventsizemb{"uplannerevents.seventsizemb", "MB"};
constexpr TResourceString seventsizegb{"uplannerevents.seventsizegb", "GB"};

// The shift of a unit's bytes; raises for an unknown unit.
int UnitShift(TFileSizeUnit unit) {
  switch (unit) {
    case fsuBytes:
      return 0;
    case fsuKB:
      return 10;
    case fsuMB:
      return 20;
    case fsuGB:
      return 30;
  }
  throw Exception("Unknown file size type: " + IntToStr(static_cast<int>(unit)));
}

// Tells whether the limit matters. The existence conditions do without it, so an unknown unit does
// not stop them.
bool IsSizeCondition(TFileSizeCondition when) {
  return when == fscReachesSize || when == fscAboveSize || when == fscBelowSize;
}

// The file-name part of the path is empty.
bool NamesFolder(const std::string& path) {
  // "C:\Logs\" and "C:" name folders, "C:\Logs" does not. An empty path counts as a folder too,
  // and DoTimer then reports it as not found.
  return path.empty() || path.back() == '\\' || path.back() == '/' || path.back() == ':';
}

}  // namespace

std::string TZeEventFileSize::GetStatusText() const {
  if (!FTimer.Enabled() || FCurrentSize == -2) return "";
  if (FConfig.When == fscCreated || FConfig.When == fscNoLongerExists)
    return FCurrentSize >= 0 ? seventfilefound.Str() : seventfilenotfound.Str();
  if (!IsSizeCondition(FConfig.When)) return "";
  if (FCurrentSize < 0) return seventfilenotfound.Str();
  try {
    // This conversion is what raises for an unknown unit; FormatSizeWithUnit accepts one.
    double value = BytesToSizeUnit(FConfig.SizeType, FCurrentSize);
    return Format(seventfilesize.Str(), {FormatSizeWithUnit(FConfig.SizeType, value)});
  } catch (const Exception& e) {
    // Shown where the size would be: a status text is read by timer ticks, which must not raise.
    return e.Message();
  }
}

std::string TZeEventFileSize::GetDescription() const {
  const TResourceString* format = nullptr;
  switch (FConfig.When) {
    case fscReachesSize:
      format = &seventfilereachessize;
      break;
    case fscAboveSize:
      format = &seventfileabovesize;
      break;
    case fscBelowSize:
      format = &seventfilebelowsize;
      break;
    case fscCreated:
      return Format(seventfilecreated.Str(), {FConfig.File});
    case fscNoLongerExists:
      return Format(seventfilenolongerexists.Str(), {FConfig.File});
    default:
      return "";
  }
  return Format(format->Str(), {FConfig.File, FormatSizeWithUnit(FConfig.SizeType, FConfig.Size)});
}

const TSettingsKeys<TFileSizeConfig>& TZeEventFileSize::SettingsKeys() const {
  static const auto keys = TSettingsKeys<TConfig>()
                               .Add("File", &TConfig::File)
                               .Add("When", &TConfig::When)
                               .Add("Size", &TConfig::Size)
                               .Add("SizeType", &TConfig::SizeType);
  return keys;
}

void TZeEventFileSize::InitNames() {
  FID = "FileSizeLimit";
  FName = name_event_filesizelimit;
}

void TZeEventFileSize::DoStart() {
  FExpandedPath = GetEnvironmentVariableExpander().Expand(FConfig.File);
  // Tested on the expanded path, since a variable at the end may supply the closing delimiter.
  FIsDirectory = NamesFolder(FExpandedPath);
  // A restart must not show the size found by the previous run.
  FCurrentSize = -2;
  FTimer.SetInterval(1000);
  FTimer.SetEnabled(true);
}

void TZeEventFileSize::DoTimer() {
  if (FIsDirectory) FCurrentSize = !FExpandedPath.empty() && DirectoryExists(FExpandedPath) ? 0 : -1;
  else FCurrentSize = GetFileSizeOrMinusOne(FExpandedPath);
  int64_t limit = 0;
  if (IsSizeCondition(FConfig.When)) {
    try {
      limit = SizeToBytes(FConfig.SizeType, FConfig.Size);
    } catch (const Exception&) {
      return;  // an unknown unit (the status shows it): the flag stays as it was
    }
  }
  switch (FConfig.When) {
    case fscReachesSize:
      SetTriggered(FCurrentSize >= limit);
      break;
    case fscCreated:
      SetTriggered(FCurrentSize >= 0);
      break;
    case fscNoLongerExists:
      SetTriggered(FCurrentSize == -1);
      break;
    case fscAboveSize:
      SetTriggered(FCurrentSize > limit);
      break;
    case fscBelowSize:
      SetTriggered(FCurrentSize < limit);
      break;
  }
}

int64_t SizeToBytes(TFileSizeUnit unit, int64_t value) {
  int shift = UnitShift(unit);
  // 3 KB gives 3 << 10 = 3072. The configured size has 32 bits, so even in GB the result stays
  // below 2^61 and fits.
  return value <= 0 ? value : value << shift;
}

double BytesToSizeUnit(TFileSizeUnit unit, int64_t bytes) {
  int shift = UnitShift(unit);
  // Scaling by a power of two as a double keeps the fraction: 1536 bytes in KB give 1.5, where an
  // integer shift would give 1.
  return bytes <= 0 ? static_cast<double>(bytes) : std::ldexp(static_cast<double>(bytes), -shift);
}

std::string FormatSizeWithUnit(TFileSizeUnit unit, double value) {
  std::string word;
  switch (unit) {
    case fsuKB:
      word = seventsizekb.Str();
      break;
    case fsuMB:
      word = seventsizemb.Str();
      break;
    case fsuGB:
      word = seventsizegb.Str();
      break;
    default:
      word = seventsizebytes.Str();
      break;
  }
  char number[64];
  if (unit == fsuBytes || unit > fsuGB) {
    std::snprintf(number, sizeof number, "%.0f", std::nearbyint(value));
    return std::string(number) + " " + word;
  }
  std::snprintf(number, sizeof number, "%.2f", value);
  std::string text = number;
  // "0.##": trailing zeros of the decimals go, and the point with them when none is left.
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, DecimalSeparator());
  return text + " " + word;
}
