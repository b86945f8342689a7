// The MD5 message digest (RFC 1321).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using TMD5Digest = std::array<uint8_t, 16>;

// The digest of the bytes of Data.
TMD5Digest MD5String(std::string_view data);
// The digest as 32 lower-case hexadecimal digits, first byte first.
std::string MD5Print(const TMD5Digest& digest);
