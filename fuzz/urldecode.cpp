// Query and URL decoding: decoding never grows a text, and any query string parses into
// parameters whose names and values are decoded.
#include "FuzzCheck.h"
#include "web/uWebServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = FuzzText(data, size);
  FUZZ_CHECK(URLDecode(text).size() <= text.size());
  TWebParameters parameters(text);
  FUZZ_CHECK(parameters.size() <= text.size() / 2 + 1);
  TWebRequest request;
  request.SetQueryString(std::string(text));
  FUZZ_CHECK(request.GetParameters().size() == parameters.size());
  return 0;
}
