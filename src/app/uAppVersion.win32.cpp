#include "app/uAppVersion.h"

// Formats the version on the first call; later calls copy that text.
std::string GetVersionText() {
  static const std::string text = [] {
    TFileVersion version{};
    GetProgramFileVersion(version);
    return FormatVersionText(version);
  }();
  return text;
}
