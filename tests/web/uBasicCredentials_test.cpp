#include <gtest/gtest.h>

#include "web/uBasicCredentials.h"

TEST(BasicCredentials, DecodedStrictly) {
  struct TCase {
    const char* Header;
    bool Accepted;
    const char* Username;
    const char* Password;
  } cases[] = {
      {"Basic YWRtaW46c2VjcmV0", true, "admin", "secret"},  // admin:secret
      {"Basic dTpwOnE=", true, "u", "p:q"},                 // u:p:q
      {"Basic dTpwOnE", true, "u", "p:q"},                  // "=" left out
      {"Basic Og==", true, "", ""},                         // ":"
      {"Basic bm9jb2xvbg==", false, "", ""},                // nocolon
      {"basic YWRtaW46c2VjcmV0", true, "admin", "secret"},  // the scheme in any letter case
      {"BASIC YWRtaW46c2VjcmV0", true, "admin", "secret"},
      {"Basic   YWRtaW46c2VjcmV0", true, "admin", "secret"},  // more than one space
      {"BasicYWRtaW46c2VjcmV0", false, "", ""},               // no space
      {"Basic\tYWRtaW46c2VjcmV0", false, "", ""},
      {"Basic ", false, "", ""},
      {"Basics YWRtaW46c2VjcmV0", false, "", ""},
      {"Bearer YWRtaW46c2VjcmV0", false, "", ""},
      {"Basic YWRt*aW46c2VjcmV0", false, "", ""},    // outside the alphabet
      {"Basic YWRtaW46c2VjcmV0===", false, "", ""},  // too much padding
      {"Basic YQ=a", false, "", ""},                 // "=" inside
      {"Basic Y", false, "", ""},                    // one lone digit
      {"Basic dToNCng=", false, "", ""},             // "u:\r\nx": control characters
      {"Basic dTp/eA==", false, "", ""},             // "u:" DEL "x"
      {"Basic fzpw", false, "", ""},                 // DEL ":p"
      {"Basic dTp+eA==", true, "u", "~x"},           // "~" just below DEL is text
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    std::string username = "stale", password = "stale";
    EXPECT_EQ(DecodeBasicCredentials(c.Header, username, password), c.Accepted) << c.Header;
    EXPECT_EQ(username, c.Username) << c.Header;
    EXPECT_EQ(password, c.Password) << c.Header;
  }
}
