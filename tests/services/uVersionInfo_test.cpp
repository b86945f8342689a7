/*
 * Builds the start of a version resource in memory and checks that ParseFixedFileInfo reads the
 * file version from it, and that it refuses data with another signature, a cut end or an
 * unterminated key.
 */
#include "services/uVersionInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The start of a version resource: its root block header, key and fixed information.
std::vector<uint8_t> Resource(uint32_t ms, uint32_t ls, uint32_t signature = 0xFEEF04BD) {
  std::vector<uint8_t> data(6, 0);
  for (char c : std::string("VS_VERSION_INFO")) {
    data.push_back(static_cast<uint8_t>(c));
    data.push_back(0);
  }
  data.push_back(0);
  data.push_back(0);
  while (data.size() % 4) data.push_back(0);
  // 6 header bytes, 30 of key and 2 of terminator make 38, padded to 40. The fixed block thus
  // starts at offset 40 and the data ends at 92.
  size_t fixed = data.size();
  data.resize(fixed + 52, 0);
  std::memcpy(&data[fixed], &signature, 4);
  std::memcpy(&data[fixed + 8], &ms, 4);
  std::memcpy(&data[fixed + 12], &ls, 4);
  return data;
}

TEST(VersionInfo, TheFileVersionComesInTheOrderMajorMinorReleaseBuild) {
  // Each 32-bit value holds two parts, the first in its high word: 2 and 3, then 0 and 5.
  std::vector<uint8_t> data = Resource(2 << 16 | 3, 0 << 16 | 5);
  TFixedFileInfo info;
  ASSERT_TRUE(ParseFixedFileInfo(data.data(), data.size(), info));
  EXPECT_EQ(info.FileVersion(), (TFileVersion{2, 3, 0, 5}));
}

TEST(VersionInfo, DataWithoutFixedInformationIsRefused) {
  TFixedFileInfo info;
  std::vector<uint8_t> wrong = Resource(1, 1, 0x12345678);
  EXPECT_FALSE(ParseFixedFileInfo(wrong.data(), wrong.size(), info));
  std::vector<uint8_t> good = Resource(1, 1);
  // 40 bytes end just where the fixed block would start, and the last size is one byte short of a
  // whole block.
  for (size_t size : {size_t(0), size_t(5), size_t(40), good.size() - 1})
    EXPECT_FALSE(ParseFixedFileInfo(good.data(), size, info)) << size;
  std::vector<uint8_t> noZero(100, 'x');  // a key that never ends
  EXPECT_FALSE(ParseFixedFileInfo(noZero.data(), noZero.size(), info));
}

}  // namespace
