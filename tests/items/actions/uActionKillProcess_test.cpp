/*
 * Checks that the kill-process action saves its process name, describes it in quotes and starts
 * without one.
 */
#include "items/actions/uActionKillProcess.h"

#include <gtest/gtest.h>

namespace {

TEST(KillProcessAction, NewActionsNameNoProcessAndDescribeTheNameQuoted) {
  auto action = TZeActionObject::Create<TZeActionKillProcess>();
  EXPECT_EQ(action->ID(), "KillProcess");
  EXPECT_EQ(action->Name(), "Kill Process");
  EXPECT_FALSE(action->Terminal());
  EXPECT_EQ(action->GetSettingsString(), "PROCESSNAME=;");
  action->SetSettingsString("PROCESSNAME=notepad.exe;");
  EXPECT_EQ(action->Config().ProcessName, "notepad.exe");
  EXPECT_EQ(action->GetDescription(), "\"notepad.exe\"");
  // An absent PROCESSNAME empties the name; the earlier notepad.exe is not kept.
  action->SetSettingsString("");
  EXPECT_EQ(action->Config().ProcessName, "");
}

}  // namespace
