#include "services/uNetCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(NetCheck, IsInvalidIPv4AddressTakesFourDottedBytesOnly) {
  const struct {
    const char* Text;
    bool Invalid;
  } cases[] = {
      {"0.0.0.0", false},         {"127.0.0.1", false}, {"255.255.255.255", false}, {"010.1.1.1", false},
      {"256.1.1.1", true},        {"1.2.3", true},      {"1.2.3.4.5", true},        {"", true},
      {"1.2.3.-1", true},         {"1.2..3", true},     {"a.b.c.d", true},          {"1.2.3.4 ", true},
      {"001.002.003.0004", true},  // 16 characters, four good parts
      {"1.2.3.4x", true},         {"+1.2.3.4", false},  {"1.2.3.", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInvalidIPv4Address(c.Text), c.Invalid) << '"' << c.Text << '"';
}

TEST(NetCheck, LocalAddressesBeginWithTheAnyAndLoopbackAddresses) {
  // The old entry shows that the list is replaced, not extended.
  TStringArray list = {"left over"};
  GetLocalIPAddresses(list);
  ASSERT_GE(list.size(), 2u);
  EXPECT_EQ(list[0], "0.0.0.0");
  EXPECT_EQ(list[1], "127.0.0.1");
  for (const std::string& address : list) EXPECT_FALSE(IsInvalidIPv4Address(address)) << address;
}

}  // namespace
