// The process tools on real processes: the helper program echo_args is started, listed and killed.
#include <gtest/gtest.h>

#include <algorithm>

#include "lib/Files.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/CommandLineCases.h"
#include "services/uProcessUtils.h"
#include "support/HelperPrograms.h"
#include "support/TempFolder.h"
// After windows.h.
#include <shellapi.h>

namespace {

const std::string helperName = "echo_args.exe";
const std::string unicodeHelperName = "Zentrio-\xC3\xA9t\xC3\xA9.exe";  // "Zentrio-été.exe"

// Only text ended by a line break counts as a line, and empty lines are kept: "a\n\n" gives "a"
// and "", so an empty argument is not lost. A rest without a line break is dropped.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

size_t CountNamed(const TProcessList& list, const std::string& name) {
  return std::count_if(list.begin(), list.end(), [&](const TProcessEntry& e) { return e.Name == name; });
}

// Termination takes effect a little after TerminateProcess returns.
bool WaitUntilGone(const std::string& name) {
  // 400 rounds of 25 ms, so it gives up after about ten seconds.
  for (int i = 0; i < 400; ++i) {
    if (!IsProcessRunning(name, 0)) return true;
    Sleep(25);
  }
  return false;
}

std::string OwnProcessName() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return ExtractProcessName(Narrow(path));
}

// A copy of the helper under another name and folder.
std::string CopyHelper(const std::string& folder, const std::string& name) {
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(ForceDirectories(folder));
  std::string copy = folder + "\\" + name;
  EXPECT_TRUE(CopyFileW(Widen(HelperProgramPath("echo_args")).c_str(), Widen(copy).c_str(), FALSE));
  return copy;
}

// The folder is a member, so it is removed after TearDown has ended the helpers. Windows does not
// delete a program file while it runs.
struct ProcessTest : testing::Test {
  std::string helper = HelperProgramPath("echo_args");
  TTempFolder folder;

  // No copy outlives its test, and the temporary folder can go.
  void TearDown() override {
    // These are the names under which the tests start the helper; a copy under a new name must be
    // added here.
    for (const std::string& name : {helperName, unicodeHelperName, std::string("echo args.exe")}) {
      KillProcessesByName(name);
      EXPECT_TRUE(WaitUntilGone(name)) << name;
    }
  }
};

// Windows' own splitter is the judge here, so the quoting is not tested only against the splitter
// that belongs to it.
TEST(CommandLineQuoting, WindowsSplitsEveryShortArgumentBackUnchanged) {
  std::vector<std::string> arguments = AllShortArguments(5);
  arguments.insert(arguments.end(), TrickyArguments.begin(), TrickyArguments.end());
  // Added only here: the test that passes arguments through a file reads one per line and could
  // not tell this one from two.
  arguments.push_back("line\nbreak");
  for (const std::string& program : {std::string("prog.exe"), std::string("C:\\Program Files\\x y\\")}) {
    for (const std::string& argument : arguments) {
      int count = 0;
      std::string line = BuildCommandLine(program, {argument, "next"});
      wchar_t** split = CommandLineToArgvW(Widen(line).c_str(), &count);
      ASSERT_NE(split, nullptr);
      std::vector<std::string> got(count);
      for (int i = 0; i < count; ++i) got[i] = Narrow(split[i]);
      // The array and its strings are one block, freed in a single call once the strings have been
      // copied.
      LocalFree(split);
      EXPECT_EQ(got, (std::vector<std::string>{program, argument, "next"})) << "argument [" << argument << "]";
      EXPECT_EQ(SplitCommandLine(line), got) << "argument [" << argument << "]";
    }
  }
}

TEST_F(ProcessTest, EachParameterReachesTheProgramAsOneArgument) {
  // Once from the build folder, once from a folder and under a name with blanks and an accent.
  std::string copy = CopyHelper(folder / "Program Files \xC3\xA9", "echo args.exe");
  for (const std::string& program : {helper, copy}) {
    // The slash binds tighter than the plus, so the path is joined first and then follows the
    // option. The "--" does not appear in the helper's output, which must equal the tricky
    // arguments alone.
    std::vector<std::string> parameters = {"--out=" + folder / "args.txt", "--"};
    parameters.insert(parameters.end(), TrickyArguments.begin(), TrickyArguments.end());
    // Waiting for the end ensures that the file is complete before it is read.
    EXPECT_EQ(RunExecutable(program, "", parameters, true), 0);
    EXPECT_EQ(Lines(ReadFileToString(folder / "args.txt")), TrickyArguments) << program;
  }
}

TEST_F(ProcessTest, WaitingGivesTheExitCode) {
  // Windows keeps exit codes as unsigned 32-bit numbers; -1 checks that 0xFFFFFFFF comes back as a
  // negative int.
  for (int code : {0, 3, 255, -1}) {
    std::string exit = "--exit=" + std::to_string(code);
    EXPECT_EQ(RunCommandLine(BuildCommandLine(helper, {exit}), "", true), code);
    EXPECT_EQ(RunExecutable(helper, "", {exit}, true), code);
  }
}

TEST_F(ProcessTest, WithoutWaitingTheResultIsZeroWhileTheProgramRuns) {
  // The helper would end with 7 after a minute, so a 0 now can only mean that nobody waited for
  // it.
  EXPECT_EQ(RunCommandLine(BuildCommandLine(helper, {"--sleep=60000", "--exit=7"}), "", false), 0);
  EXPECT_TRUE(IsProcessRunning(helperName, 0));
  EXPECT_EQ(RunExecutable(helper, "", {"--sleep=60000", "--exit=7"}, false), 0);
  TProcessList list;
  ASSERT_TRUE(ListProcesses(list));
  EXPECT_EQ(CountNamed(list, helperName), 2u);
}

TEST_F(ProcessTest, WorkingDirectoryBecomesTheChildsCurrentFolder) {
  // The output path is relative, so the place where the file appears shows which folder the child
  // ran in.
  EXPECT_EQ(RunExecutable(helper, folder.Path(), {"--out=here.txt", "inside"}, true), 0);
  EXPECT_EQ(ReadFileToString(folder / "here.txt"), "inside\n");
  EXPECT_EQ(RunCommandLine(BuildCommandLine(helper, {"--out=there.txt", "x"}), folder.Path(), true), 0);
  EXPECT_TRUE(FileExists(folder / "there.txt"));
}

// Each row names a part the message must hold: the command line as given, or the system's error
// code in brackets, 2 for a file not found and 267 for an invalid folder. A line of blanks counts
// as empty.
TEST_F(ProcessTest, WhatCannotStartRaisesWithTheSystemsReason) {
  struct {
    std::string CommandLine;
    std::string WorkingDirectory;
    std::string InMessage;
  } cases[] = {
      {"", "", "empty"},
      {" \t ", "", "empty"},
      {"zentrio-no-such-program.exe /x", "", "\"zentrio-no-such-program.exe /x\""},
      {"zentrio-no-such-program.exe", "", "(2)"},
      {BuildCommandLine(helper, {}), folder / "missing", "(267)"},  // ERROR_DIRECTORY
  };
  for (const auto& c : cases) {
    try {
      RunCommandLine(c.CommandLine, c.WorkingDirectory, true);
      ADD_FAILURE() << "started: " << c.CommandLine;
    } catch (const EProcess& e) {
      EXPECT_NE(e.Message().find(c.InMessage), std::string::npos) << e.Message();
      // Windows' error texts end with a line break, which must not get into the message.
      EXPECT_EQ(e.Message().find('\n'), std::string::npos) << e.Message();
    }
  }
  EXPECT_THROW(RunExecutable(folder / "missing.exe", "", {"a b"}, false), EProcess);
}

TEST_F(ProcessTest, TwoCopiesAreListedAndKilledByName) {
  for (int i = 0; i < 2; ++i) RunExecutable(helper, "", {"--sleep=60000"}, false);
  TProcessList list = {{"kept", 7}};
  ASSERT_TRUE(ListProcesses(list));
  EXPECT_EQ(list.front(), (TProcessEntry{"kept", 7}));
  EXPECT_EQ(CountNamed(list, helperName), 2u);
  EXPECT_TRUE(std::none_of(list.begin() + 1, list.end(), [](const TProcessEntry& e) { return e.ProcessId == 0; }));
  EXPECT_EQ(CountNamed(list, OwnProcessName()), 1u);

  const std::string unknownNames[] = {"", " \t", " " + helperName, helperName + " ", "echo_args"};
  for (const std::string& name : unknownNames) { EXPECT_EQ(KillProcessesByName(name), 0) << "[" << name << "]"; }
  EXPECT_EQ(KillProcessesByName("ECHO_ARGS.exe"), 2);
  ASSERT_TRUE(WaitUntilGone(helperName));
  EXPECT_EQ(KillProcessesByName(helperName), 0);
}

TEST_F(ProcessTest, KillByIdNeedsARunningProcess) {
  RunExecutable(helper, "", {"--sleep=60000"}, false);
  TProcessList list;
  ASSERT_TRUE(ListProcesses(list));
  auto entry = std::find_if(list.begin(), list.end(), [](const TProcessEntry& e) { return e.Name == helperName; });
  ASSERT_NE(entry, list.end());
  // Elsewhere an id of 0 stands for any process; here it must be refused.
  EXPECT_FALSE(KillProcessById(0));
  EXPECT_TRUE(KillProcessById(entry->ProcessId));
  EXPECT_FALSE(KillProcessById(0xFFFFFFF0));  // no such process
}

TEST_F(ProcessTest, RunningTestMatchesNameAndId) {
  RunExecutable(helper, "", {"--sleep=60000"}, false);
  std::string own = OwnProcessName();
  uint32_t ownId = GetCurrentProcessId();
  EXPECT_TRUE(IsProcessRunning(own, ownId));
  EXPECT_TRUE(IsProcessRunning(UpperCase(own), 0));
  EXPECT_TRUE(IsProcessRunning(helperName, 0));
  // Both values exist, but in different processes, so together they match none.
  EXPECT_FALSE(IsProcessRunning(helperName, ownId));
  EXPECT_FALSE(IsProcessRunning(" " + own, 0));
  EXPECT_FALSE(IsProcessRunning("", 0));
}

TEST_F(ProcessTest, KillComparesNonAsciiLettersByUnicodeRulesTheRunningTestDoesNot) {
  std::string copy = CopyHelper(folder / "bin", unicodeHelperName);
  RunExecutable(copy, "", {"--sleep=60000"}, false);
  // The accented capitals are other bytes than the small letters in the file's name. The running
  // test folds only A to Z and finds nothing, while the kill folds them too and ends the one copy.
  std::string upper = "ZENTRIO-\xC3\x89T\xC3\x89.EXE";  // "ZENTRIO-ÉTÉ.EXE"
  EXPECT_TRUE(IsProcessRunning(unicodeHelperName, 0));
  EXPECT_FALSE(IsProcessRunning(upper, 0));
  EXPECT_EQ(KillProcessesByName(upper), 1);
}

}  // namespace
