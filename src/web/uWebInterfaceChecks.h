// The checks a request of the web interface passes before any route runs: whether it names this
// server as its host, whether a command comes from the server's own pages, and the comparison of
// password digests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// False only when the request comes from this server's own pages or from no page at all: a
// browser's Sec-Fetch-Site "same-origin" or "none"; without that header, an Origin (or, without
// one, a Referer) of exactly the request's own scheme, host and port; or none of the three (a
// typed request, or a client that is not a browser). Another port of the same host is another
// origin, so "same-site" is cross-site too.
bool IsCrossSiteRequest(bool https, std::string_view host, std::string_view origin, std::string_view referer,
                        std::string_view secFetchSite);

// Where the server listens and what it is called, for the Host check.
struct TWebServerNames {
  std::string Address;  // the listening address; "0.0.0.0" or empty: every address
  uint16_t Port = 0;
  bool HTTPS = false;
  std::vector<std::string> MachineNames;  // looked at only when listening on every address
};
// Whether a Host header ("name[:port]", "[v6]:port") names this server: its listening address,
// "localhost" or a loopback address, or, when listening on every address, one of the machine's
// own names and addresses; each with the listening port (without a port: the scheme's default).
// Letter case is ignored. A rebinding name or anything malformed is refused.
bool IsOwnHost(std::string_view host, const TWebServerNames& names);
// Compares every byte of both digests ignoring ASCII letter case, so the time taken does not
// tell how many leading digits of a guess were right.
bool SameDigest(std::string_view a, std::string_view b);
