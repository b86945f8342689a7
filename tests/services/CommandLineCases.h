// Arguments that command-line quoting must carry unchanged, for the native and the Windows tests.
#pragma once
#include <string>
#include <vector>

// Blanks, quotes, backslashes before quotes and at the end, shell-like characters, UTF-8 and
// texts that look like options. None holds a line break, so that a program can echo them as lines.
inline const std::vector<std::string> TrickyArguments = {"plain",
                                                         "",
                                                         "two words",
                                                         " leading",
                                                         "trailing ",
                                                         "\ttab",
                                                         "say \"hi\"",
                                                         "\"",
                                                         "\"\"",
                                                         "\\",
                                                         "\\\\",
                                                         "C:\\Program Files\\",
                                                         "C:\\dir\\file.txt",
                                                         "a\\\"b",
                                                         "a\\\\\"b",
                                                         "\\\"",
                                                         "end\\\\ x\\",
                                                         "50% of %PATH% & <that> | ^caret",
                                                         "Gr\xC3\xBC\xC3\x9F"
                                                         "e \xE2\x82\xAC \xE4\xB8\xAD",
                                                         "/preset",
                                                         "--exit=4",
                                                         "--"};

// Every text of up to MaxLength characters made of the characters that the quoting rules treat
// specially, and one that they don't.
inline std::vector<std::string> AllShortArguments(size_t maxLength) {
  const std::string alphabet = "a \t\"\\";
  std::vector<std::string> all = {""};
  for (size_t from = 0, to = 1; maxLength > 0; --maxLength, from = to, to = all.size()) {
    for (size_t i = from; i < to; ++i) {
      for (char c : alphabet) all.push_back(all[i] + c);
    }
  }
  return all;
}
