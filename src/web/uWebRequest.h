// What the web server hands to its request handler and what the handler answers: the request
// (path, query parameters, method, headers, Basic credentials, the client's address) and the
// response (status, content type and charset, body, a few headers), and the status codes.
#pragma once
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/uHttpStatus.h"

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
  std::string Method;         // as sent: "GET", "HEAD" or "POST"
  std::string Path;           // the target before any "?", not URL-decoded, beginning with "/"
  std::string Host;           // the host the request names: an absolute target's, else the Host header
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
  bool NoCache = true;          // add the two no-cache headers
  std::string Location;         // when not empty, a "Location" header
  std::string Realm = "Login";  // realm of the Basic challenge sent with status 401
  std::string Allow;            // when not empty, an "Allow" header (with status 405)
  int RetryAfterSeconds = 0;    // when above 0, a "Retry-After" header (with status 429 or 503)
  // Set when the answer is still being made on another thread (a picture of the screen): the
  // rest of the response is ignored, and the request is handled again once this is ready. The
  // server meanwhile answers the other connections, and nothing more of this one.
  std::shared_future<void> Pending;
};

// True when the request was handled.
using TWebRequestHandler = std::function<bool(TWebRequest& request, TWebResponse& response)>;
