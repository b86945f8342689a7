#include "web/uHttpRequestParser.h"

std::string THttpRequestHead::Header(std::string_view) const { return {}; }

THttpParseResult ParseRequestHead(std::string_view, THttpRequestHead&, const THttpHeadLimits&) {
  return {};
}
