#include "web/uWebInterfaceChecks.h"

#include <algorithm>
#include <string>

#include "lib/SysUtils.h"
#include "services/uNetCheck.h"

namespace {

// "scheme://host[:port]" of a URL, lower-cased, with the scheme's default port left out; empty
// when the text is no http or https URL.
std::string OriginOf(std::string_view url) {
  size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return {};
  std::string scheme = LowerCase(url.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return {};
  std::string_view rest = url.substr(schemeEnd + 3);
  std::string authority = LowerCase(rest.substr(0, rest.find_first_of("/?#")));
  std::string defaultPort = scheme == "https" ? ":443" : ":80";
  if (authority.size() > defaultPort.size() &&
      authority.compare(authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0)
    authority.resize(authority.size() - defaultPort.size());
  return authority.empty() ? std::string() : scheme + "://" + authority;
}

// A dotted IPv4 address whose first part is 127.
bool IsLoopbackIPv4(std::string_view name) { return !IsInvalidIPv4Address(name) && name.substr(0, 4) == "127."; }

}  // namespace

bool IsCrossSiteRequest(bool https, std::string_view host, std::string_view origin, std::string_view referer,
                        std::string_view secFetchSite) {
  if (!secFetchSite.empty()) return !SameText(secFetchSite, "same-origin") && !SameText(secFetchSite, "none");
  if (origin.empty() && referer.empty()) return false;
  std::string own = OriginOf(std::string(https ? "https://" : "http://") + std::string(host) + "/");
  // "null" and any other opaque origin match nothing.
  return own.empty() || OriginOf(origin.empty() ? referer : origin) != own;
}

bool IsOwnHost(std::string_view host, const TWebServerNames& names) {
  std::string_view name = host, port;
  if (host.substr(0, 1) == "[") {
    size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    name = host.substr(0, close + 1);
    port = host.substr(close + 1);
  } else if (size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    name = host.substr(0, colon);
    port = host.substr(colon);
  }
  if (!port.empty()) {
    port.remove_prefix(1);  // the ":"
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
  }
  unsigned portNumber =
      port.empty() ? (names.HTTPS ? 443u : 80u) : static_cast<unsigned>(std::stoul(std::string(port)));
  if (name.empty() || portNumber != names.Port) return false;
  std::string lower = LowerCase(name);
  if (lower == "localhost" || lower == "[::1]" || IsLoopbackIPv4(lower)) return true;
  bool everyAddress = names.Address.empty() || names.Address == "0.0.0.0";
  if (!everyAddress) return lower == LowerCase(names.Address);
  return std::any_of(names.MachineNames.begin(), names.MachineNames.end(),
                     [&](const std::string& own) { return SameText(own, lower); });
}

bool SameDigest(std::string_view a, std::string_view b) {
  unsigned difference = a.size() != b.size();
  size_t length = std::max(a.size(), b.size());
  for (size_t i = 0; i < length; ++i) {
    unsigned char x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    difference |= unsigned(x ^ y);
  }
  return difference == 0;
}
