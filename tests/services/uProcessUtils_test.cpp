#include "services/uProcessUtils.h"

#include <gtest/gtest.h>

#include "services/CommandLineCases.h"

namespace {

TEST(CommandLineQuoting, EveryShortArgumentComesBackUnchanged) {
  for (const std::string& argument : AllShortArguments(6)) {
    // The argument after the tested one shows that the tested one ends where it should and
    // swallows nothing that follows.
    std::vector<std::string> expected = {"prog.exe", argument, "next"};
    EXPECT_EQ(SplitCommandLine(BuildCommandLine("prog.exe", {argument, "next"})), expected)
        << "argument [" << argument << "]";
  }
}

TEST(CommandLineQuoting, ProgramNamesAndTrickyArgumentsComeBackUnchanged) {
  // The third name holds a real tab, since \t is an escape here. The last ends in a backslash,
  // which must not escape the closing quote, because a program name knows no escapes.
  const char* programs[] = {"notepad.exe", "C:\\Program Files\\Zentrio\\Zentrio.exe", "C:\\tab\there\\x.scr",
                            "C:\\folder with blank\\"};
  for (const char* program : programs) {
    std::vector<std::string> expected = {program};
    expected.insert(expected.end(), TrickyArguments.begin(), TrickyArguments.end());
    EXPECT_EQ(SplitCommandLine(BuildCommandLine(program, TrickyArguments)), expected) << program;
  }
}

TEST(CommandLineQuoting, QuotesOnlyWhatNeedsIt) {
  struct {
    const char* Executable;
    std::vector<std::string> Parameters;
    const char* CommandLine;
  } cases[] = {
      {"notepad.exe", {}, "notepad.exe"},
      {"C:\\Windows\\notepad.exe", {"C:\\dir\\file.txt", "/S"}, "C:\\Windows\\notepad.exe C:\\dir\\file.txt /S"},
      {"C:\\Program Files\\Zentrio.exe",
       {"/preset", "My preset"},
       "\"C:\\Program Files\\Zentrio.exe\" /preset \"My preset\""},
      {"a.exe", {""}, "a.exe \"\""},
      {"a.exe", {"C:\\My Folder\\"}, "a.exe \"C:\\My Folder\\\\\""},
      {"a.exe", {"say \"hi\""}, "a.exe \"say \\\"hi\\\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildCommandLine(c.Executable, c.Parameters), c.CommandLine);
}

TEST(CommandLineQuoting, ProgramNameWithAQuoteIsRefused) {
  // The program name knows no escapes: the rest of the name would become arguments.
  EXPECT_THROW(BuildCommandLine("C:\\x\" calc.exe", {}), EProcess);
}

// A drive colon ends the folder part just as both slashes do, so C:x.exe gives x.exe.
TEST(ProcessNames, FileNamePartOfTheSnapshotName) {
  struct {
    const char* ExeFile;
    const char* Name;
  } cases[] = {
      {"notepad.exe", "notepad.exe"},
      {"C:\\Windows\\System32\\svchost.exe", "svchost.exe"},
      {"C:/tools/x.exe", "x.exe"},
      {"C:x.exe", "x.exe"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractProcessName(c.ExeFile), c.Name) << c.ExeFile;
}

// An id of 0 matches any process of that name; otherwise name and id must belong to the same
// entry. The search for worker.exe with id 30 must go on past the entry with id 20, whose name
// matches too.
TEST(ProcessNames, ListSearchIgnoresAsciiCaseAndLooksPastOtherIds) {
  const TProcessList list = {
      {"explorer.exe", 10}, {"Worker.EXE", 20}, {"worker.exe", 30}, {"\xC3\xA9t\xC3\xA9.exe", 40}};
  struct {
    const char* Name;
    uint32_t ProcessId;
    bool Found;
  } cases[] = {
      {"EXPLORER.EXE", 0, true},
      {"worker.exe", 20, true},
      {"worker.exe", 30, true},   // the first line of that name has another id
      {"worker.exe", 10, false},  // that id belongs to another name
      {"worker.exe", 99, false},
      {"\xC3\xA9t\xC3\xA9.exe", 0, true},
      {"\xC3\x89T\xC3\x89.EXE", 0, false},  // only A to Z ignore their case
      {" explorer.exe", 0, false},
      {"explorer", 0, false},
      {"", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProcessListContains(list, c.Name, c.ProcessId), c.Found) << c.Name << " " << c.ProcessId;
  }
}

}  // namespace
