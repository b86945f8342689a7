/*
 * Checks MD5String, printed as lowercase hexadecimal by MD5Print, against known digests, with
 * inputs chosen by length and by byte value.
 */
#include "lib/MD5.h"

#include <gtest/gtest.h>

namespace {

TEST(MD5, TestSuiteOfTheStandard) {
  struct Case {
    std::string input;
    const char* digest;
  };
  // Naming Case in the first element gives the list its element type; the plain braces after it
  // could not be deduced.
  for (const Case& c : {
           Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
           {"a", "0cc175b9c0f1b6a831c399e269772661"},
           {"abc", "900150983cd24fb0d6963f7d28e17f72"},
           {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
           {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a"},
       }) {
    EXPECT_EQ(MD5Print(MD5String(c.input)), c.digest) << c.input;
  }
}

TEST(MD5, LengthsAroundTheBlockPadding) {
  // The length field needs a second padding block from 56 bytes on.
  struct Case {
    size_t length;
    const char* digest;
  };
  // Padding adds one byte and an eight-byte length: 55 + 1 + 8 = 64 just fills a block, while 56
  // spills into a second. 64 needs a whole block of padding after the data.
  for (const Case& c : {Case{55, "ef1772b6dff9a122358552954ad0df65"},
                        {56, "3b0c8ac703f828b04c6c197006d17218"},
                        {63, "b06521f39153d618550606be297466d5"},
                        {64, "014842d480b571495a4a0363793f7367"},
                        {65, "c743a45e0d2e6a95cb859adae0248435"},
                        {1000, "cabe45dcc9ae5b66ba86600cca6b8ba8"}}) {
    EXPECT_EQ(MD5Print(MD5String(std::string(c.length, 'a'))), c.digest) << c.length;
  }
}

TEST(MD5, EveryByteValueCounts) {
  // The string starts with a zero byte, so code that stopped at a terminator would give the digest
  // of the empty string.
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_EQ(MD5Print(MD5String(bytes)), "e2c865db4162bed963bfaa9ef6ac18f0");
}

}  // namespace
