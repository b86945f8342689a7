// The user name and password of a Basic authorization header.
#pragma once
#include <string>
#include <string_view>

// From an Authorization header value: the scheme "Basic" in any letter case, one or more spaces
// and the Base64 form of
// "name:password" (the password may hold further ":"). Decoding is strict: another scheme, a
// character outside the Base64 alphabet, bad padding, no ":" or a control character in the
// decoded text give false with both empty. Missing trailing "=" are supplied.
bool DecodeBasicCredentials(std::string_view authorization, std::string& username, std::string& password);
