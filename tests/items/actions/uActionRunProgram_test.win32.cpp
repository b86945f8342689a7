// The run-program and open-file actions starting real programs: the helper that prints its
// arguments and exits with a chosen code.
#include "items/actions/uActionRunProgram.h"

#include <gtest/gtest.h>

#include "items/actions/uActionOpenFile.h"
#include "lib/Files.h"
#include "lib/WinApi.win32.h"
#include "services/uEnvironmentVariableExpander.h"
#include "support/HelperPrograms.h"
#include "support/ScopedVariable.win32.h"
#include "support/TempFolder.h"

namespace {

class RunProgramTest : public testing::Test {
protected:
  // Runs the action with these settings; the status text.
  std::string Run(const TRunProgramConfig& config) {
    auto action = TZeActionObject::Create<TZeActionRunProgram>();
    action->SetConfig(config);
    TActionRequest request = arNone;
    action->Run(request);
    EXPECT_EQ(request, arNone);
    return action->GetStatusText();
  }

  const std::string Helper = "\"" + HelperProgramPath("echo_args") + "\"";
  TTempFolder Folder;
};

TEST_F(RunProgramTest, WithWaitTheExitCodeDecidesWithoutItAnyStartedProgramFinishes) {
  const struct {
    const char* Arguments;
    bool Wait;
    const char* Status;
  } cases[] = {
      {" --exit=0", true, "Finished"},
      {" --exit=1", true, "Error"},
      {" --exit=-1", true, "Error"},
      {" --exit=1", false, "Finished"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Run({.Command = Helper + c.Arguments, .Wait = c.Wait}), c.Status) << c.Arguments;
}

TEST_F(RunProgramTest, CommandAndWorkingDirectoryAreExpandedWhenTheProgramRuns) {
  TScopedVariable folder("ZENTRIO_RUN_FOLDER", Folder.Path());
  TScopedVariable word("ZENTRIO_RUN_WORD", "two words");
  ASSERT_TRUE(GetEnvironmentVariableExpander().Enabled());
  // The output file is named relative to the working directory.
  EXPECT_EQ(Run({.Command = Helper + " --out=out.txt -- \"%ZENTRIO_RUN_WORD%\" [%ZENTRIO_RUN_UNDEFINED%] 100%",
                 .WorkingDirectory = "%ZENTRIO_RUN_FOLDER%",
                 .Wait = true}),
            "Finished");
  EXPECT_EQ(ReadFileToString(Folder / "out.txt"), "two words\n[]\n100%\n");

  GetEnvironmentVariableExpander().SetEnabled(false);
  std::string status =
      Run({.Command = Helper + " --out=\"" + Folder.Path() + "raw.txt\" %ZENTRIO_RUN_WORD%", .Wait = true});
  GetEnvironmentVariableExpander().SetEnabled(true);
  EXPECT_EQ(status, "Finished");
  EXPECT_EQ(ReadFileToString(Folder / "raw.txt"), "%ZENTRIO_RUN_WORD%\n");
}

TEST_F(RunProgramTest, AProgramThatCannotStartGivesTheRunnersMessage) {
  std::string status = Run({.Command = "\"" + Folder.Path() + "missing.exe\" -x", .Wait = true});
  EXPECT_EQ(status.rfind("Error: Could not run \"\"" + Folder.Path() + "missing.exe\" -x\": ", 0), 0u) << status;
  EXPECT_EQ(Run({.Command = "  ", .Wait = false}), "Error: The command line is empty.");
}

// Opening is left to the shell: a program opens by running it; a file that no program takes, or
// one that does not exist, fails.
TEST(OpenFileActionRun, TheShellsSuccessDecides) {
  TTempFolder folder;
  WriteFileAtomically(folder / "data.zentrio-unknown-type", "x");
  TScopedVariable helpers("ZENTRIO_OPEN_FOLDER", folder.Path());
  const std::pair<std::string, const char*> cases[] = {
      {HelperProgramPath("echo_args"), "Finished"},
      {"%ZENTRIO_OPEN_FOLDER%data.zentrio-unknown-type", "Error"},
      {"%ZENTRIO_OPEN_FOLDER%missing.txt", "Error"},
  };
  for (const auto& [target, status] : cases) {
    auto action = TZeActionObject::Create<TZeActionOpenFile>();
    action->SetConfig({.FileName = target});
    action->Run();
    EXPECT_EQ(action->GetStatusText(), status) << target;
  }
}

}  // namespace
