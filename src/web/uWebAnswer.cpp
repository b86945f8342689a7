#include "web/uWebAnswer.h"

#include "lib/SysUtils.h"
#include "web/uBasicCredentials.h"
#include "web/uHttpResponseWriter.h"
#include "web/uWebText.h"

namespace {

// The pages need their own inline style and nothing from elsewhere; no other site may frame
// them (a click inside a frame would count as the user's own), guess their type or learn their
// addresses from a Referer.
constexpr const char* kSecurityHeaders =
    "X-Frame-Options: DENY\r\n"
    "Content-Security-Policy: default-src 'self'; style-src 'self' 'unsafe-inline'; frame-ancestors 'none'; "
    "form-action 'self'; base-uri 'none'\r\n"
    "X-Content-Type-Options: nosniff\r\n"
    "Referrer-Policy: same-origin\r\n";

void ReadRequest(const THttpRequestHead& head, const std::string& remoteAddress, TWebRequest& request) {
  std::string path = head.Target, query;
  size_t mark = path.find('?');
  if (mark != std::string::npos) {
    query = path.substr(mark + 1);
    path.erase(mark);
  }
  request.Path = EnsurePrefix(path, "/");
  request.SetQueryString(query);
  request.Method = head.Method;
  request.Headers = head.Headers;
  // An absolute target names the host itself; its Host header is then not looked at.
  request.Host = head.Authority.empty() ? head.Header("Host") : head.Authority;
  request.RemoteAddress = remoteAddress;
  request.HasCredentials = DecodeBasicCredentials(head.Header("Authorization"), request.Username, request.Password);
}

// The handler's own failures end in status 500 for this request only.
bool DoRequest(const TWebRequestHandler& handler, TWebRequest& request, TWebResponse& response) {
  if (!handler) return false;
  try {
    return handler(request, response);
  } catch (...) { return false; }
}

std::string ExtraHeaders(const TWebResponse& response) {
  std::string lines;
  if (response.Status == TLHTTPStatus::hsUnauthorized)
    lines +=
        Format("WWW-Authenticate: Basic realm=\"%s\", charset=\"UTF-8\"\r\n", {SanitizeHeaderValue(response.Realm)});
  if (response.NoCache) lines += "Cache-Control: no-cache, no-store, must-revalidate\r\nPragma: no-cache\r\n";
  // Sanitized: a location made from request text must not end the header early.
  if (!response.Location.empty()) lines += "Location: " + SanitizeHeaderValue(response.Location) + "\r\n";
  if (!response.Allow.empty()) lines += "Allow: " + SanitizeHeaderValue(response.Allow) + "\r\n";
  if (response.RetryAfterSeconds > 0) lines += "Retry-After: " + std::to_string(response.RetryAfterSeconds) + "\r\n";
  return lines;
}

std::string Answer(THttpResponseHead head, const std::string& body, bool withBody) {
  bool hasBody = withBody && !StatusHasNoBody(head.Status);
  head.ContentLength = body.size();
  head.ExtraHeaders += kSecurityHeaders;
  std::string text = WriteResponseHead(head, std::chrono::system_clock::now());
  if (hasBody) text += body;
  return text;
}

// The server's own page for a status, made before (or instead of) any handler's answer.
std::string ErrorAnswer(TLHTTPStatus status, bool keepAlive, const std::string& serverSoftware,
                        const std::string& extraHeaders, bool withBody) {
  THttpResponseHead answer;
  answer.Status = status;
  answer.KeepAlive = keepAlive;
  answer.ServerSoftware = serverSoftware;
  answer.ContentType = "text/html; charset=utf-8";
  answer.ExtraHeaders = extraHeaders;
  return Answer(answer, HttpErrorPage(status), withBody);
}

std::string ContentTypeOf(const TWebResponse& response) {
  std::string type = response.ContentType;
  if (!response.Charset.empty()) type += "; charset=" + response.Charset;
  return SanitizeHeaderValue(type);
}

}  // namespace

std::string AnswerRequest(const THttpRequestHead& head, const TWebRequestHandler& handler,
                          const std::string& serverSoftware, const std::string& remoteAddress) {
  TWebRequest request;
  ReadRequest(head, remoteAddress, request);
  TWebResponse response;
  std::string body;
  THttpResponseHead answer;
  answer.KeepAlive = head.KeepAlive;
  answer.ServerSoftware = serverSoftware;
  if (!DoRequest(handler, request, response)) {
    answer.Status = TLHTTPStatus::hsInternalError;
  } else {
    // An unknown status is a fault of the handler.
    answer.Status = response.Status == TLHTTPStatus::hsUnknown ? TLHTTPStatus::hsInternalError : response.Status;
    answer.ExtraHeaders = ExtraHeaders(response);
    if (answer.Status == TLHTTPStatus::hsOK && !response.Body) answer.Status = TLHTTPStatus::hsNotFound;
    // A page of the handler's own for any status; the server's page when it gave none.
    if (response.Body && !StatusHasNoBody(answer.Status)) {
      body = std::move(*response.Body);
      answer.ContentType = ContentTypeOf(response);
    }
  }
  if (answer.Status != TLHTTPStatus::hsOK && body.empty() && !StatusHasNoBody(answer.Status)) {
    body = HttpErrorPage(answer.Status);
    answer.ContentType = "text/html; charset=utf-8";
  }
  return Answer(answer, body, head.Method != "HEAD");
}

std::string AnswerRefusal(TLHTTPStatus status, const std::string& serverSoftware) {
  std::string allow = status == TLHTTPStatus::hsNotAllowed ? "Allow: GET, HEAD, POST\r\n" : "";
  return ErrorAnswer(status, false, serverSoftware, allow, true);
}

std::string AnswerBusy(const THttpRequestHead& head, const std::string& serverSoftware) {
  return ErrorAnswer(TLHTTPStatus::hsUnavailable, head.KeepAlive, serverSoftware, "Retry-After: 5\r\n",
                     head.Method != "HEAD");
}
