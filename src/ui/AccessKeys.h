// Access keys of menu captions: the character after a single "&" ("&&" shows one ampersand).
// A menu gives every item that has none of its own the first letter or digit of its caption that
// no sibling uses yet, so each item can be reached from the keyboard in any language.
#pragma once
#include <string>
#include <string_view>

// The ASCII letter (in lower case) or digit that the caption's "&" marks, or 0 when it marks none.
char AccessKeyOf(std::string_view caption);
// The caption as it is when it has an access key or no ASCII letter or digit; else with "&" before
// its first letter or digit that is not in Used (lower-case keys), or before its first one when
// all are used.
std::string WithAccessKey(std::string_view caption, std::string_view used);
