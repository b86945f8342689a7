#include "services/uIPUtils.h"

#include <gtest/gtest.h>

#include "support/FakeUsageSamplers.h"

namespace {

TEST(IPUtils, HardwareAndIPv4AddressTexts) {
  const uint8_t mac[] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0xF0, 0x0F};
  EXPECT_EQ(MacToText(mac, 6), "00-1A-2B-3C-4D-5E");
  EXPECT_EQ(MacToText(mac, 8), "00-1A-2B-3C-4D-5E-F0-0F");
  EXPECT_EQ(MacToText(mac, 1), "00");
  // An address of no bytes is written as six zeros, and the look-up below finds interface 4 by
  // that text.
  EXPECT_EQ(MacToText(mac, 0), "00-00-00-00-00-00");
  // The first number of the address is in the lowest byte, whatever the usual reading order of the
  // digits.
  EXPECT_EQ(IPv4ToText(192 | 168 << 8 | 1 << 16 | 20u << 24), "192.168.1.20");
  EXPECT_EQ(IPv4ToText(0xFFFFFFFF), "255.255.255.255");
  TMibIfRow row = TFakeIpHelper::Row(1, {});
  row.PhysAddrLength = 200;  // more than the row holds: the eight bytes it has
  EXPECT_EQ(GetInterfaceMac(row), "00-00-00-00-00-00-00-00");
}

TEST(IPUtils, DescriptionsEndAtTheirLengthOrTheirFirstZero) {
  const uint8_t text[] = {'L', 'o', 'o', 'p', 0, 'x'};
  const uint8_t zeros[4] = {};
  EXPECT_EQ(DescriptionBytes(text, 6), "Loop");
  // The length ends the text here, before any zero is met.
  EXPECT_EQ(DescriptionBytes(text, 2), "Lo");
  EXPECT_EQ(DescriptionBytes(zeros, 4), "");
  EXPECT_EQ(DescriptionBytes(text, 0), "");
}

TEST(IPUtils, InterfacesAreFoundByAddressTextIgnoringCase) {
  TFakeIpHelper ip;
  ip.Rows = {TFakeIpHelper::Row(4, {}), TFakeIpHelper::Row(5, {}),
             TFakeIpHelper::Row(9, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}),
             TFakeIpHelper::Row(11, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E})};
  ip.Addresses = {{0x0100007F, 4}, {0x1401A8C0, 9}, {0x1501A8C0, 9}};
  const std::pair<const char*, int64_t> cases[] = {
      {"00-1A-2B-3C-4D-5E", 9}, {"00-1a-2b-3c-4d-5e", 9}, {"00-00-00-00-00-00", 4}, {"00-1A-2B-3C-4D", -1}, {"", -1}};
  for (const auto& [text, index] : cases) {
    uint32_t found = 0;
    EXPECT_EQ(FindInterfaceIndexByMac(text, found), index >= 0) << text;
    if (index >= 0) { EXPECT_EQ(found, uint32_t(index)) << text; }
  }
  EXPECT_EQ(GetInterfaceIPAddress(9), "192.168.1.20");  // the first of two
  EXPECT_EQ(GetInterfaceIPAddress(4), "127.0.0.1");
  EXPECT_EQ(GetInterfaceIPAddress(5), "");
}

TEST(IPUtils, AFailedRowReadLeavesTheRowAsItWas) {
  TFakeIpHelper ip;
  ip.Rows = {TFakeIpHelper::Row(2, {0x01})};
  // The first read gives 10 bytes in and 20 out, the second fails.
  ip.Reads = {{{10, 20}}, std::nullopt};
  TMibIfRow row;
  ASSERT_TRUE(GetInterfaceRow(2, row));
  EXPECT_EQ(row.InOctets, 10u);
  EXPECT_FALSE(GetInterfaceRow(2, row));
  EXPECT_EQ(row.OutOctets, 20u);
  EXPECT_FALSE(GetInterfaceRow(3, row));
}

}  // namespace
