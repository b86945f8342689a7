// Wildcard masks, as users type them to name windows and files.
#pragma once
#include <string_view>

// Whether all of Text matches Mask. "*" stands for any run of characters (also none), "?" for
// exactly one character, "[abc]" for one of the listed characters, "[a-c]" for one of a range and
// "[!a-c]" for one character outside the set; "-" at either end of a set is a character of its
// own. There is no escape character. A "[" without a closing "]" is a plain character, "[]"
// matches no character and "[!]" any one. Letter case is ignored for A to Z and the letters of
// Latin-1. Both texts are UTF-8 and compared character by character (a byte that starts no
// well-formed character counts as one character); a pure function that never raises.
bool MatchesMask(std::string_view text, std::string_view mask);
