// The built-in web server: a small HTTP/1.1 server over non-blocking sockets (optionally TLS),
// driven by ProcessEvents passes on one thread. The rest of the web interface sees one callback,
// OnRequest, that receives a TWebRequest and fills a TWebResponse. Also the text helpers the web
// interface needs: HTML escaping, header sanitizing, URL decoding and prefix handling.
#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/SysUtils.h"
#include "web/uHttpLimits.h"

// Raised when the server cannot start.
class EWebServerError : public Exception {
public:
  using Exception::Exception;
};

// The statuses a response can carry, in this order.
enum class TLHTTPStatus {
  hsUnknown,
  hsOK,
  hsNoContent,
  hsPartialContent,
  hsMovedPermanently,
  hsFound,
  hsNotModified,
  hsBadRequest,
  hsUnauthorized,
  hsForbidden,
  hsNotFound,
  hsPreconditionFailed,
  hsRequestTooLong,
  hsInternalError,
  hsNotImplemented,
  hsNotAllowed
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
  std::string Username;
  std::string Password;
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

class TWebResponse {
public:
  TWebResponse() = default;
  TWebResponse(const TWebResponse&) = delete;
  TWebResponse& operator=(const TWebResponse&) = delete;
  // Frees the body stream when FreeStream is set.
  ~TWebResponse();

  std::istream* ContentStream = nullptr;  // the body, sent from its current position to its end
  bool FreeStream = false;                // the response owns ContentStream
  std::string ContentType = "text/html";
  std::string Charset = "utf-8";  // empty: no charset in the Content-Type header
  TLHTTPStatus Status = TLHTTPStatus::hsOK;
  bool NoCache = true;   // add the two no-cache headers
  std::string Location;  // when not empty, a "Location" header
  std::string Realm = "Login";  // realm of the Basic challenge sent with status 401
  // Set when the answer is still being made on another thread (a picture of the screen): the
  // rest of the response is ignored, and the request is handled again once this is ready. The
  // server meanwhile answers the other connections, and nothing more of this one.
  std::shared_future<void> Pending;
};

// True when the request was handled.
using TWebRequestHandler = std::function<bool(TWebRequest& request, TWebResponse& response)>;

class TWebServerCore;
class TWebTransport;
class TSocketLibrary;
class TTLSServerContext;

class TWebServer {
public:
  TWebServer();
  ~TWebServer();  // stops (forced)
  TWebServer(const TWebServer&) = delete;
  TWebServer& operator=(const TWebServer&) = delete;

  // Before Start: serve HTTPS with the PEM RSA key and certificate chain, or plain HTTP.
  // Raises the TLS layer's error when the files or the TLS library are unusable.
  void SetSSL(bool enabled, const std::string& keyFile, const std::string& certificateFile);
  // Listens on the address and port; raises EWebServerError "Failed to start web server: " and
  // the socket layer's text. Port 0 picks a free port (see GetPort).
  void Start(uint16_t port, const std::string& address);
  // Closes the listening socket and every connection; forced drops unsent answers at once,
  // otherwise what is already queued is given one last chance to leave.
  void Stop(bool forced);
  // One pass: waits up to timeoutMs for network events and handles those that arrived.
  void ProcessEvents(int32_t timeoutMs);

  bool GetActive() const { return FActive; }
  bool GetSSLEnabled() const { return FTLS != nullptr; }
  const std::string& GetLastError() const { return FLastError; }
  // The port listened on while active.
  uint16_t GetPort() const { return FPort; }
  // The "Server" header's value; empty (the default) sends none.
  const std::string& GetServerSoftware() const { return FServerSoftware; }
  void SetServerSoftware(const std::string& value) { FServerSoftware = value; }
  const THttpLimits& GetLimits() const { return FLimits; }
  void SetLimits(const THttpLimits& limits) { FLimits = limits; }

  TWebRequestHandler OnRequest;

private:
  friend class TWebServerCore;
  // The channel for an accepted socket: TLS when enabled, else the socket itself; none when
  // no TLS session can be made for it.
  std::unique_ptr<TWebTransport> MakeTransport(intptr_t socket);

  bool FActive = false;
  std::string FLastError;
  std::string FServerSoftware;
  THttpLimits FLimits;
  uint16_t FPort = 0;
  std::unique_ptr<TSocketLibrary> FSockets;
  std::shared_ptr<TTLSServerContext> FTLS;
  std::unique_ptr<TWebServerCore> FCore;
};

// Every "&" as "&amp;", "<" as "&lt;", ">" as "&gt;"; with escapeQuotes also '"' as "&quot;" and
// "'" as "&#39;".
std::string HTMLEscape(std::string_view text, bool escapeQuotes);
// Every byte outside 32..126 replaced by "?".
std::string SanitizeHeaderValue(std::string_view text);
// "%" and two hexadecimal digits become that byte (another character counts as digit 0), "+" a
// space; a "%" with fewer than two characters after it stays.
std::string URLDecode(std::string_view text);
// Prefix not empty and text begins with it (letter case counts).
bool StartsWith(std::string_view text, std::string_view prefix);
std::string EnsurePrefix(const std::string& text, std::string_view prefix);
// Removes the prefix and returns true when text starts with it; else false, text unchanged.
bool RemovePrefix(std::string& text, std::string_view prefix);
// The parts before and after the first separator; false with both empty when it is absent,
// empty or longer than text.
bool SplitAtFirst(std::string_view text, std::string_view separator, std::string& left,
                  std::string& right);
// One query pair at its first "=" (without one: the whole pair is the name), both URL-decoded.
void SplitNameValue(std::string_view pair, std::string& name, std::string& value);
