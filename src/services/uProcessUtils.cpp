/*
 * Joins program arguments into a Windows command line, splits such a line again and searches
 * process lists by name. Joining and splitting mirror each other: the program name follows a
 * simple rule without escapes, the other arguments follow the backslash and quote rules. A change
 * to one direction therefore needs its counterpart in the other.
 */
#include "services/uProcessUtils.h"

#include "lib/ResourceStrings.h"

namespace {

constexpr TResourceString msg_program_name_with_quote{"uprocessutils.msg_program_name_with_quote",
                                                      "The program name %s holds a double quote."};

bool NeedsQuotes(std::string_view argument) {
  // An empty argument must be quoted as well, or splitting would see just blanks and drop it.
  return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string_view::npos;
}

}  // namespace

std::string QuoteCommandLineArgument(std::string_view argument) {
  if (!NeedsQuotes(argument)) return std::string(argument);
  // Backslashes are literal unless a double quote follows them: then each one is doubled and
  // the quote escaped. The closing quote counts as such a quote.
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      // One backslash before a quote becomes 2 * 1 + 1 = 3; splitting turns these into 3 / 2 = 1
      // backslash and, as 3 is odd, a literal quote.
      quoted.append(2 * backslashes + 1, '\\');
    } else {
      quoted.append(backslashes, '\\');
    }
    backslashes = 0;
    quoted += c;
  }
  // Doubling keeps the closing quote a delimiter: an argument ending in one backslash ends in two
  // before that quote.
  quoted.append(2 * backslashes, '\\');
  quoted += '"';
  return quoted;
}

std::string BuildCommandLine(std::string_view executable, const std::vector<std::string>& parameters) {
  // The program name ends at the next double quote or, unquoted, at the first blank; it knows
  // no escapes.
  if (executable.find('"') != std::string_view::npos) {
    throw EProcess(Format(msg_program_name_with_quote.Str(), {executable}));
  }
  bool quote = executable.empty() || executable.find_first_of(" \t") != std::string_view::npos;
  std::string commandLine = quote ? "\"" + std::string(executable) + "\"" : std::string(executable);
  for (const std::string& parameter : parameters) commandLine += " " + QuoteCommandLineArgument(parameter);
  return commandLine;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
  size_t i = 0, n = line.size();
  std::string program;
  if (i < n && line[i] == '"') {
    for (++i; i < n && line[i] != '"'; ++i) program += line[i];
    // Steps over the closing quote. Without one, i becomes n + 1, which the tests below still
    // treat as the end.
    ++i;
  } else {
    for (; i < n && line[i] != ' ' && line[i] != '\t'; ++i) program += line[i];
  }
  std::vector<std::string> arguments = {program};
  for (;;) {
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= n) return arguments;
    std::string argument;
    for (bool quoted = false; i < n && (quoted || (line[i] != ' ' && line[i] != '\t'));) {
      size_t backslashes = 0;
      while (i < n && line[i] == '\\') ++backslashes, ++i;
      if (i < n && line[i] == '"') {
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2) {
          argument += '"';
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        argument.append(backslashes, '\\');
        // After a run of backslashes no character is taken here, because the loop condition must
        // first see whether a blank ends the argument.
        if (backslashes == 0) argument += line[i++];
      }
    }
    arguments.push_back(argument);
  }
}

std::string ExtractProcessName(std::string_view exeFile) {
  size_t delimiter = exeFile.find_last_of("\\/:");
  return std::string(delimiter == std::string_view::npos ? exeFile : exeFile.substr(delimiter + 1));
}

bool ProcessListContains(const TProcessList& list, std::string_view name, uint32_t processId) {
  for (const TProcessEntry& entry : list) {
    // An entry with the right name but another id does not end the search, as several processes
    // may share a name.
    if (SameText(entry.Name, name) && (processId == 0 || entry.ProcessId == processId)) return true;
  }
  return false;
}
