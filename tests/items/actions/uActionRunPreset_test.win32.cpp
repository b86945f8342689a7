// The run-preset action starting a new instance: the helper that prints its arguments stands in
// for the program, so the test reads the command line the new instance receives.
#include "items/actions/uActionRunPreset.h"

#include <gtest/gtest.h>

#include "lib/Files.h"
#include "lib/WinApi.win32.h"
#include "support/HelperPrograms.h"
#include "support/ScopedVariable.win32.h"
#include "support/TempFolder.h"

namespace {

// Swaps the program used for new instances for the whole life of a test and puts the former one
// back in the destructor, since the setting outlives the fixture. Folder has to be declared before
// Out: members are built in declaration order, and Out takes its value from Folder.
class RunPresetInstanceTest : public testing::Test {
protected:
  RunPresetInstanceTest() : FPrevious(SetNewInstanceProgram(HelperProgramPath("echo_args"))) {}
  ~RunPresetInstanceTest() override { SetNewInstanceProgram(FPrevious); }

  TTempFolder Folder;
  TScopedVariable Out{"ECHO_ARGS_OUT", Folder / "args.txt"};

private:
  std::string FPrevious;
};

TEST_F(RunPresetInstanceTest, TheNewInstanceGetsTheSwitchAndTheNameAsOneArgument) {
  for (bool wait : {true, false}) {
    SCOPED_TRACE(wait ? "waiting" : "not waiting");
    DeleteFile(Folder / "args.txt");
    auto action = TZeActionObject::Create<TZeActionRunPreset>();
    action->SetConfig(
        {.PresetName = "My \"night\" run %TEMP%", .RunInNewInstance = true, .WaitForNewInstanceToExit = wait});
    TActionRequest request = arNone;
    EXPECT_TRUE(action->Run(request));
    EXPECT_EQ(request, arNone);
    if (!wait) {
      // Started, not waited for: the file comes once the instance has run.
      for (int i = 0; i < 500 && !FileExists(Folder / "args.txt"); ++i) Sleep(10);
      Sleep(100);
    }
    EXPECT_EQ(ReadFileToString(Folder / "args.txt"), "/preset\nMy \"night\" run %TEMP%\n");
  }
}

// The helper exits with 3 in both passes. Only the waiting action learns of that code and reports
// an error; the other is finished once the program has started.
TEST_F(RunPresetInstanceTest, WaitingTheInstancesExitCodeDecidesNotWaitingItFinishes) {
  TScopedVariable exitCode("ECHO_ARGS_EXIT", "3");
  const std::pair<bool, const char*> cases[] = {{true, "Error"}, {false, "Finished"}};
  for (const auto& [wait, status] : cases) {
    auto action = TZeActionObject::Create<TZeActionRunPreset>();
    action->SetConfig({.PresetName = "Night", .RunInNewInstance = true, .WaitForNewInstanceToExit = wait});
    action->Run();
    EXPECT_EQ(action->GetStatusText(), status) << wait;
  }
}

TEST_F(RunPresetInstanceTest, AProgramThatCannotStartGivesTheRunnersMessage) {
  SetNewInstanceProgram(Folder / "missing.exe");
  auto action = TZeActionObject::Create<TZeActionRunPreset>();
  action->SetConfig({.PresetName = "Night", .RunInNewInstance = true});
  EXPECT_FALSE(action->Run());
  // rfind with position 0 compares only the start of the text, because the rest of the message is
  // left open here.
  EXPECT_EQ(action->GetStatusText().rfind("Error: Could not run", 0), 0u) << action->GetStatusText();
}

}  // namespace
