/*
 * Finds version resource 1 of a loaded module and lets ParseFixedFileInfo read its numbers;
 * GetProgramFileVersion does so for the running executable.
 */
#include "lib/SysUtils.h"
#include "lib/WinApi.win32.h"
#include "services/uVersionInfo.h"

void TVersionInfo::Load(void* moduleInstance) {
  auto module = static_cast<HMODULE>(moduleInstance);
  // Type 16 is RT_VERSION.
  HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) throw Exception("Resource 1 not found");
  // Parsed into a local first, so a failed load keeps the FFixedInfo of an earlier one.
  TFixedFileInfo info;
  if (!ParseFixedFileInfo(static_cast<const uint8_t*>(data), SizeofResource(module, resource), info))
    throw Exception("The version resource holds no fixed information");
  FFixedInfo = info;
}

void GetProgramFileVersion(TFileVersion& version) {
  TVersionInfo info;
  info.Load(GetModuleHandleW(nullptr));
  version = info.FixedInfo().FileVersion();
}
