// The request head parser: any bytes give an outcome, a complete head never claims more bytes
// than it was given, and its query reaches the parameter parser. The same bytes under tight
// limits must not be accepted with more headers than the limit allows.
#include "FuzzCheck.h"
#include "web/uHttpRequestParser.h"
#include "web/uWebServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes = FuzzText(data, size);
  THttpRequestHead head;
  THttpParseResult result = ParseRequestHead(bytes, head);
  if (result.Outcome == THttpParseOutcome::Complete) {
    FUZZ_CHECK(result.Consumed <= bytes.size());
    FUZZ_CHECK(!head.Method.empty() && !head.Target.empty());
    size_t query = head.Target.find('?');
    if (query != std::string::npos) TWebParameters parameters(std::string_view(head.Target).substr(query + 1));
    head.Header("Authorization");
  } else if (result.Outcome == THttpParseOutcome::Refused) {
    FUZZ_CHECK(result.Status >= 400 && result.Status <= 505);
  }
  THttpHeadLimits tight;
  tight.MaxHeadBytes = 64;
  tight.MaxHeaders = 2;
  THttpRequestHead small;
  if (ParseRequestHead(bytes, small, tight).Outcome == THttpParseOutcome::Complete) {
    FUZZ_CHECK(small.Headers.size() <= tight.MaxHeaders);
  }
  return 0;
}
