// The Basic credentials of an Authorization header: any value decodes or is refused with both
// parts empty; what decodes holds no control character (below a blank, or DEL).
#include "FuzzCheck.h"
#include "web/uBasicCredentials.h"

namespace {

bool HasControlCharacter(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string username = "x", password = "x";
  if (DecodeBasicCredentials(FuzzText(data, size), username, password)) {
    FUZZ_CHECK(!HasControlCharacter(username) && !HasControlCharacter(password));
  } else {
    FUZZ_CHECK(username.empty() && password.empty());
  }
  return 0;
}
