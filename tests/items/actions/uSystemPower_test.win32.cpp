// Privileges of the test's own token. No call here asks Windows to shut down, suspend, lock or log
// off: under Wine that would end every process of the prefix.
#include <gtest/gtest.h>

#include "items/actions/uSystemPower.h"
#include "lib/WinApi.win32.h"

namespace {

// Whether the process token holds the privilege enabled right now.
bool PrivilegeEnabled(const wchar_t* name) {
  HANDLE token;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  PRIVILEGE_SET set = {1, PRIVILEGE_SET_ALL_NECESSARY};
  BOOL enabled = FALSE;
  bool ok = LookupPrivilegeValueW(nullptr, name, &set.Privilege[0].Luid) && PrivilegeCheck(token, &set, &enabled);
  CloseHandle(token);
  return ok && enabled;
}

TEST(Win32SystemPower, EnablesAndDisablesAPrivilegeOfItsOwnToken) {
  ASSERT_TRUE(EnablePrivilege("SeShutdownPrivilege", false));
  EXPECT_FALSE(PrivilegeEnabled(L"SeShutdownPrivilege"));
  EXPECT_TRUE(EnableShutdownPrivilege());
  EXPECT_TRUE(PrivilegeEnabled(L"SeShutdownPrivilege"));
  EXPECT_TRUE(EnablePrivilege("SeShutdownPrivilege", false));
  EXPECT_FALSE(PrivilegeEnabled(L"SeShutdownPrivilege"));
  EXPECT_FALSE(EnablePrivilege("SeNoSuchPrivilege", true));
}

TEST(Win32SystemPower, CallWithoutFunctionFailsAfterEnablingThePrivilege) {
  ASSERT_TRUE(EnablePrivilege("SeShutdownPrivilege", false));
  TPowerCall call;
  call.EnableShutdownPrivilege = true;
  EXPECT_FALSE(ExecutePowerCall(call));
  EXPECT_TRUE(PrivilegeEnabled(L"SeShutdownPrivilege"));
  EnablePrivilege("SeShutdownPrivilege", false);
}

}  // namespace
