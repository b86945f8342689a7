// The answer bytes of the web server: a request passed to the request handler and its response
// written out, or a refusal made before any handler saw the request.
#pragma once
#include <string>

#include "web/uHttpRequestParser.h"
#include "web/uWebServer.h"

// The request handler's answer to the request: its body with status 200, the server's own page
// for any other status (with the challenge, no-cache and Location headers the response asked
// for), 404 when it gave no body, 500 when it is missing, raised or did not handle the request.
std::string AnswerRequest(const THttpRequestHead& head, const TWebRequestHandler& handler,
                          const std::string& serverSoftware);
// The server's page for a refused request; the connection closes after it.
std::string AnswerRefusal(int status, const std::string& serverSoftware);
// 503 with Retry-After, before any handler saw the request: the server holds too many answers
// that their clients have not taken yet.
std::string AnswerBusy(const THttpRequestHead& head, const std::string& serverSoftware);
