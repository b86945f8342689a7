#include "web/uWebAnswer.h"

#include <istream>

#include "web/uBasicCredentials.h"
#include "web/uHttpResponseWriter.h"

namespace {

void ReadRequest(const THttpRequestHead& head, TWebRequest& request) {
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
  DecodeBasicCredentials(head.Header("Authorization"), request.Username, request.Password);
}

// In blocks: taking the stream a character at a time cost more than half of the answer's time.
void ReadBody(std::istream& stream, std::string& body) {
  char block[16 * 1024];
  while (stream.read(block, sizeof block) || stream.gcount() > 0) body.append(block, static_cast<size_t>(stream.gcount()));
}

// The handler's own failures end in status 500 for this request only.
bool DoRequest(const TWebRequestHandler& handler, TWebRequest& request, TWebResponse& response,
               std::string& body) {
  if (!handler) return false;
  try {
    if (!handler(request, response)) return false;
    if (response.Status == TLHTTPStatus::hsOK && response.ContentStream) ReadBody(*response.ContentStream, body);
    return true;
  } catch (...) {
    return false;
  }
}

std::string ExtraHeaders(const TWebResponse& response) {
  std::string lines;
  if (response.Status == TLHTTPStatus::hsUnauthorized)
    lines += Format("WWW-Authenticate: Basic realm=\"%s\", charset=\"UTF-8\"\r\n",
                    {SanitizeHeaderValue(response.Realm)});
  if (response.NoCache) lines += "Cache-Control: no-cache, no-store, must-revalidate\r\nPragma: no-cache\r\n";
  // Sanitized: a location made from request text must not end the header early.
  if (!response.Location.empty()) lines += "Location: " + SanitizeHeaderValue(response.Location) + "\r\n";
  return lines;
}

std::string Answer(THttpResponseHead head, const std::string& body, bool withBody) {
  bool hasBody = withBody && !StatusHasNoBody(head.Status);
  head.ContentLength = body.size();
  std::string text = WriteResponseHead(head, std::chrono::system_clock::now());
  if (hasBody) text += body;
  return text;
}

}  // namespace

std::string AnswerRequest(const THttpRequestHead& head, const TWebRequestHandler& handler,
                          const std::string& serverSoftware) {
  TWebRequest request;
  ReadRequest(head, request);
  TWebResponse response;
  std::string body;
  THttpResponseHead answer;
  answer.KeepAlive = head.KeepAlive;
  answer.ServerSoftware = serverSoftware;
  if (!DoRequest(handler, request, response, body)) {
    answer.Status = 500;
  } else {
    answer.Status = HTTPStatusCode(response.Status);
    answer.ExtraHeaders = ExtraHeaders(response);
    if (answer.Status == 200 && !response.ContentStream) answer.Status = 404;
    if (answer.Status == 200) {
      answer.ContentType = response.ContentType;
      if (!response.Charset.empty()) answer.ContentType += "; charset=" + response.Charset;
      answer.ContentType = SanitizeHeaderValue(answer.ContentType);
    }
  }
  if (answer.Status != 200) {
    body = StatusHasNoBody(answer.Status) ? std::string() : HttpErrorPage(answer.Status);
    if (!body.empty()) answer.ContentType = "text/html; charset=utf-8";
  }
  return Answer(answer, body, head.Method != "HEAD");
}

std::string AnswerRefusal(int status, const std::string& serverSoftware) {
  THttpResponseHead answer;
  answer.Status = status;
  answer.KeepAlive = false;
  answer.ServerSoftware = serverSoftware;
  answer.ContentType = "text/html; charset=utf-8";
  if (status == 405) answer.ExtraHeaders = "Allow: GET, HEAD, POST\r\n";
  return Answer(answer, HttpErrorPage(status), true);
}

std::string AnswerBusy(const THttpRequestHead& head, const std::string& serverSoftware) {
  THttpResponseHead answer;
  answer.Status = 503;
  answer.KeepAlive = head.KeepAlive;
  answer.ServerSoftware = serverSoftware;
  answer.ContentType = "text/html; charset=utf-8";
  answer.ExtraHeaders = "Retry-After: 5\r\n";
  return Answer(answer, HttpErrorPage(503), head.Method != "HEAD");
}
