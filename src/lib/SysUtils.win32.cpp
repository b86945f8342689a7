#include "lib/SysUtils.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"

std::string SysErrorMessage(uint32_t code) {
  wchar_t* buffer = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string raw = buffer ? Narrow(buffer) : std::string();
  LocalFree(buffer);
  // The texts end with a line break and a few run over several lines: a message shows them on one.
  std::string text;
  for (char c : raw) {
    if (c != '\r' && c != '\n') {
      text += c;
    } else if (!text.empty() && text.back() != ' ') {
      text += ' ';
    }
  }
  text = Trim(text);
  return text.empty() ? Format("System error %u", {code}) : text;
}
