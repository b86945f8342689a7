// The answer bytes of the web server: a request passed to the request handler and its response
// written out, or a refusal made before any handler saw the request. Every answer carries the
// headers that keep another site from framing, sniffing or reading the pages.
#pragma once
#include <string>

#include "web/uHttpRequestParser.h"
#include "web/uWebRequest.h"

// The request handler's answer to the request from the client's numeric address: its body with
// status 200; with another status the handler's own page when it gave one, else the server's
// page (with the challenge, no-cache, Location, Allow and Retry-After headers the response asked
// for); 404 when status 200 came without a body; 500 when the handler is missing, raised or did
// not handle the request.
std::string AnswerRequest(const THttpRequestHead& head, const TWebRequestHandler& handler,
                          const std::string& serverSoftware, const std::string& remoteAddress = {});
// The server's page for a refused request; the connection closes after it.
std::string AnswerRefusal(TLHTTPStatus status, const std::string& serverSoftware);
// 503 with Retry-After, before any handler saw the request: the server holds too many answers
// that their clients have not taken yet.
std::string AnswerBusy(const THttpRequestHead& head, const std::string& serverSoftware);
