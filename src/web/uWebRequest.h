// What the web server hands to its request handler and what the handler answers: the request
// (path, query parameters, method, headers, Basic credentials, the client's address) and the
// response (status, content type and charset, body, a few headers), and the status codes.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The statuses an answer can carry, each with its code as its value; listed in the order of the
// statuses a response could always carry, then those added for the server's own refusals.
enum class TLHTTPStatus : int {
  hsUnknown = 0,
  hsOK = 200,
  hsNoContent = 204,
  hsPartialContent = 206,
  hsMovedPermanently = 301,
  hsFound = 302,
  hsNotModified = 304,
  hsBadRequest = 400,
  hsUnauthorized = 401,
  hsForbidden = 403,
  hsNotFound = 404,
  hsPreconditionFailed = 412,
  hsRequestTooLong = 414,
  hsInternalError = 500,
  hsNotImplemented = 501,
  hsNotAllowed = 405,
  hsContinue = 100,
  hsRequestTimeout = 408,
  hsPayloadTooLarge = 413,
  hsMisdirected = 421,
  hsTooManyRequests = 429,
  hsHeadersTooLarge = 431,
  hsUnavailable = 503,
  hsVersionNotSupported = 505,
};
// The numeric code of a status (200, 404 ...); 500 for hsUnknown.
int HTTPStatusCode(TLHTTPStatus status);

// The query parameters, name to value; names compared exactly, one value per name.
class TWebParameters : public std::map<std::string, std::string> {
public:
  TWebParameters() = default;
  // Parses a query string: pairs split at "&", each split by SplitNameValue; a repeated name
  // keeps its last value, and a final "&" adds nothing.
  explicit TWebParameters(std::string_view queryString);
  bool TryGetValue(const std::string& name, std::string& value) const;
};

class TWebRequest {
public:
  std::string Method;  // as sent: "GET", "HEAD" or "POST"
  std::string Path;    // the target before any "?", not URL-decoded, beginning with "/"
  std::string Host;    // the host the request names: an absolute target's, else the Host header
  std::string RemoteAddress;  // the client's numeric address; empty when not known
  std::string Username;
  std::string Password;
  bool HasCredentials = false;  // the request carried Basic credentials that could be decoded
  std::vector<std::pair<std::string, std::string>> Headers;  // as sent, values without outer blanks

  // The value of the first header of that name (letter case ignored); empty without one.
  std::string Header(std::string_view name) const;
  const std::string& GetQueryString() const { return FQueryString; }
  // A changed query string drops the parsed parameters, so the next use parses again.
  void SetQueryString(const std::string& queryString);
  // Parsed from the query string on first use.
  const TWebParameters& GetParameters();

private:
  std::string FQueryString;
  std::unique_ptr<TWebParameters> FParameters;
};

struct TWebResponse {
  // The body. With status 200 and none the server answers 404; with another status and none it
  // sends its own short page for that status.
  std::optional<std::string> Body;
  std::string ContentType = "text/html";
  std::string Charset = "utf-8";  // empty: no charset in the Content-Type header
  TLHTTPStatus Status = TLHTTPStatus::hsOK;
  bool NoCache = true;   // add the two no-cache headers
  std::string Location;  // when not empty, a "Location" header
  std::string Realm = "Login";  // realm of the Basic challenge sent with status 401
  std::string Allow;            // when not empty, an "Allow" header (with status 405)
  int RetryAfterSeconds = 0;    // when above 0, a "Retry-After" header (with status 429 or 503)
};

// True when the request was handled.
using TWebRequestHandler = std::function<bool(TWebRequest& request, TWebResponse& response)>;
