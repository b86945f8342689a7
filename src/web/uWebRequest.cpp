// The request, response and query parameters of the web server (declared in uWebServer.h).
#include "web/uWebServer.h"

#include "web/uHttpRequestParser.h"

TWebParameters::TWebParameters(std::string_view queryString) {
  size_t position = 0;
  while (position < queryString.size()) {
    size_t end = queryString.find('&', position);
    if (end == std::string_view::npos) end = queryString.size();
    std::string name, value;
    SplitNameValue(queryString.substr(position, end - position), name, value);
    // Each pass stores one pair, so "a=1&a=2" ends with a = "2"; an empty piece between two "&" is
    // stored too, under an empty name.
    insert_or_assign(std::move(name), std::move(value));
    // Without a further "&", end is the size and position moves past it, which stops the loop:
    // "a=1&b=2" goes through positions 0, 4 and 8.
    position = end + 1;
  }
}

// Leaves value as it was when the name is absent, so a caller can preset a default.
bool TWebParameters::TryGetValue(const std::string& name, std::string& value) const {
  auto found = find(name);
  if (found == end()) return false;
  value = found->second;
  return true;
}

std::string TWebRequest::Header(std::string_view name) const { return FindHeader(Headers, name); }

void TWebRequest::SetQueryString(const std::string& queryString) {
  // Setting the same string again keeps the parsed map, and references from GetParameters stay
  // valid; a different string destroys the map they point to.
  if (queryString == FQueryString) return;
  FQueryString = queryString;
  FParameters.reset();
}

const TWebParameters& TWebRequest::GetParameters() {
  if (!FParameters) FParameters = std::make_unique<TWebParameters>(FQueryString);
  return *FParameters;
}

TWebResponse::~TWebResponse() {
  if (FreeStream) delete ContentStream;
}

int HTTPStatusCode(TLHTTPStatus status) {
  switch (status) {
    case TLHTTPStatus::hsOK: return 200;
    case TLHTTPStatus::hsNoContent: return 204;
    case TLHTTPStatus::hsPartialContent: return 206;
    case TLHTTPStatus::hsMovedPermanently: return 301;
    case TLHTTPStatus::hsFound: return 302;
    case TLHTTPStatus::hsNotModified: return 304;
    case TLHTTPStatus::hsBadRequest: return 400;
    case TLHTTPStatus::hsUnauthorized: return 401;
    case TLHTTPStatus::hsForbidden: return 403;
    case TLHTTPStatus::hsNotFound: return 404;
    case TLHTTPStatus::hsPreconditionFailed: return 412;
    case TLHTTPStatus::hsRequestTooLong: return 414;
    case TLHTTPStatus::hsNotImplemented: return 501;
    case TLHTTPStatus::hsNotAllowed: return 405;
    case TLHTTPStatus::hsUnknown:
    // Both cases fall out to the shared 500, as would a number outside the enum.
    case TLHTTPStatus::hsInternalError: break;
  }
  return 500;
}
