// Shell links and the clipboard as the tests read them back.
#pragma once
#include <ostream>
#include <string>

struct TLink {
  std::string Target, Description, WorkingDirectory, Arguments, IconFile;
  int IconIndex = 0;
  bool operator==(const TLink&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TLink& link);

// The link file's fields; a test failure when it cannot be loaded.
TLink ReadLink(const std::string& linkFile);
// The clipboard's text, "<not open>" or "<no text>".
std::string ClipboardText();
