#include "web/uWebInterfaceChecks.h"

#include <gtest/gtest.h>

namespace {

TEST(WebDigestTest, SameDigestIgnoresLetterCaseAndNeedsEqualLength) {
  EXPECT_TRUE(SameDigest("ABCDEF0123", "abcdef0123"));
  EXPECT_TRUE(SameDigest("", ""));
  EXPECT_FALSE(SameDigest("ABCDEF0123", "ABCDEF0124"));
  EXPECT_FALSE(SameDigest("ABCDEF0123", "ABCDEF012"));
  EXPECT_FALSE(SameDigest("", "A"));
  // Only ASCII letters fold: "@" (0x40) and "`" (0x60) are not the same.
  EXPECT_FALSE(SameDigest("@", "`"));
}

TEST(WebHostTest, AHostMustNameTheListeningAddressOrThisMachine) {
  const TWebServerNames one{"192.168.1.20", 8080, false, {"TestBox", "192.168.1.20"}};
  const TWebServerNames every{"0.0.0.0", 8080, false, {"TestBox", "192.168.1.20"}};
  const TWebServerNames secure{"127.0.0.1", 443, true, {}};
  struct TCase {
    const char* Host;
    const TWebServerNames& Names;
    bool Own;
  } cases[] = {
      {"192.168.1.20:8080", one, true},
      {"localhost:8080", one, true},
      {"127.0.0.1:8080", one, true},
      {"127.8.9.10:8080", one, true},
      {"[::1]:8080", one, true},
      {"LocalHost:8080", one, true},
      {"testbox:8080", one, false},
      {"192.168.1.21:8080", one, false},
      {"192.168.1.20:80", one, false},
      {"192.168.1.20", one, false},
      {"testbox:8080", every, true},
      {"TESTBOX:8080", every, true},
      {"192.168.1.20:8080", every, true},
      {"10.0.0.1:8080", every, false},
      {"rebind.example:8080", every, false},
      {"localhost", secure, true},
      {"localhost:443", secure, true},
      {"localhost:80", secure, false},
      {"", one, false},
      {"a b c", one, false},
      {"localhost:", one, false},
      {"localhost:8080x", one, false},
      {"localhost:+8080", one, false},
      {"[::1", one, false},
      {"127.0.0.1.evil:8080", one, false},
      {"localhost:08080", one, true},
      {"localhost:99999999", one, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(IsOwnHost(c.Host, c.Names), c.Own) << c.Host;
}

TEST(WebCrossSiteTest, CommandsFromAnotherOriginAreRecognised) {
  struct TCase {
    bool https;
    const char *host, *origin, *referer, *fetchSite;
    bool crossSite;
  } cases[] = {
      {false, "127.0.0.1:8080", "", "", "", false},
      {false, "127.0.0.1:8080", "http://127.0.0.1:8080", "", "same-origin", false},
      {false, "127.0.0.1:8080", "http://evil.example", "", "same-origin", false},  // the browser knows best
      {false, "127.0.0.1:8080", "", "", "none", false},
      {false, "127.0.0.1:8080", "", "", "Same-Origin", false},
      {false, "127.0.0.1:8080", "", "", "same-site", true},
      {false, "127.0.0.1:8080", "", "", "cross-site", true},
      {false, "127.0.0.1:8080", "", "", "anything", true},
      {false, "127.0.0.1:8080", "", "http://127.0.0.1:8080/processes?x=1", "", false},
      {false, "Box:8080", "http://box:8080", "", "", false},
      {false, "box", "http://box:80", "", "", false},
      {true, "box:443", "https://box", "", "", false},
      {true, "box", "https://box:443", "", "", false},
      {false, "box:443", "https://box", "", "", true},  // another scheme
      {true, "box:8080", "http://box:8080", "", "", true},
      {false, "127.0.0.1:8080", "http://evil.example", "", "", true},
      {false, "127.0.0.1:8080", "http://127.0.0.1:9090", "", "", true},
      {false, "127.0.0.1:8080", "http://localhost:8080", "", "", true},
      {false, "127.0.0.1:8080", "null", "", "", true},
      {false, "127.0.0.1:8080", "null", "http://127.0.0.1:8080/", "", true},
      {false, "127.0.0.1:8080", "", "http://evil.example/page", "", true},
      {false, "127.0.0.1:8080", "", "http://127.0.0.1:8080.evil.example/", "", true},
      {false, "", "http://127.0.0.1:8080", "", "", true},
      {false, "127.0.0.1:8080", "", "about:blank", "", true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(IsCrossSiteRequest(c.https, c.host, c.origin, c.referer, c.fetchSite), c.crossSite)
        << c.host << " | " << c.origin << " | " << c.referer << " | " << c.fetchSite;
}

}  // namespace
