#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

namespace {

std::string LastErrorText() {
  wchar_t* buffer = nullptr;
  DWORD code = GetLastError();
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = buffer ? Trim(Narrow(buffer)) : Format("System error %d", {static_cast<unsigned>(code)});
  LocalFree(buffer);
  return text;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  std::wstring target = Widen(path);
  std::wstring temporary = target + L".tmp";
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw EFileError("Unable to create file \"" + path + ".tmp\": " + LastErrorText());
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
