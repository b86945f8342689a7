// The request head parser: any bytes give an outcome, a complete head never claims more bytes
// than it was given, and its query reaches the parameter parser. However the network splits the
// bytes, the outcome is the same: every prefix of a complete head is incomplete, and every prefix
// of a refused one is incomplete or refused with the same status. The same bytes under tight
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
    THttpRequestHead exact;
    THttpParseResult again = ParseRequestHead(bytes.substr(0, result.Consumed), exact);
    FUZZ_CHECK(again.Outcome == THttpParseOutcome::Complete && again.Consumed == result.Consumed);
    FUZZ_CHECK(exact.Method == head.Method && exact.Target == head.Target && exact.Headers == head.Headers);
  } else if (result.Outcome == THttpParseOutcome::Refused) {
    FUZZ_CHECK(HTTPStatusCode(result.Status) >= 400 && HTTPStatusCode(result.Status) <= 505);
  }
  size_t end = result.Outcome == THttpParseOutcome::Complete ? result.Consumed : bytes.size();
  for (size_t split = 0; split < end && result.Outcome != THttpParseOutcome::Incomplete; ++split) {
    THttpRequestHead partial;
    THttpParseResult part = ParseRequestHead(bytes.substr(0, split), partial);
    if (part.Outcome == THttpParseOutcome::Incomplete) continue;
    FUZZ_CHECK(part.Outcome == THttpParseOutcome::Refused && result.Outcome == THttpParseOutcome::Refused &&
               part.Status == result.Status);
  }
  THttpLimits tight;
  tight.MaxHeadBytes = 64;
  tight.MaxHeaders = 2;
  THttpRequestHead small;
  if (ParseRequestHead(bytes, small, tight).Outcome == THttpParseOutcome::Complete) {
    FUZZ_CHECK(small.Headers.size() <= tight.MaxHeaders);
  }
  return 0;
}
