#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

namespace {

std::string LastErrorText() { return SysErrorMessage(GetLastError()); }

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  std::wstring target = Widen(path);
  // Named after the process too, so that two programs saving the same file do not collide.
  std::wstring temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  HANDLE file =
      CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    throw EFileError("Unable to create file \"" + Narrow(temporary) + "\": " + LastErrorText());
  DWORD written = 0;
  bool ok = WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
            written == contents.size() && FlushFileBuffers(file);
  std::string error = ok ? std::string() : LastErrorText();
  CloseHandle(file);
  if (ok && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    error = LastErrorText();
  }
  if (!ok) {
    DeleteFileW(temporary.c_str());
    throw EFileError("Unable to write file \"" + path + "\": " + error);
  }
}

bool RenameNewFile(const std::string& source, const std::string& target) {
  // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
  return MoveFileExW(Widen(source).c_str(), Widen(target).c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
}
