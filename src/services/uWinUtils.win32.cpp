#include "services/uWinUtils.h"

#include <memory>

#include "lib/ComObjects.win32.h"
#include "lib/Dialogs.h"
#include "lib/Ole32.win32.h"
#include "lib/OleAut32.win32.h"
#include "lib/ResourceStrings.h"
#include "lib/Shell32.win32.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
// COM and the shell after windows.h.
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>
#include <shlobj.h>

namespace {

constexpr TResourceString msg_shell_execute_error{
    "ustrings.msg_shell_execute_error", "Could not open the following file:\r\n\r\n%s\r\n\r\nError: %s (%d)."};

// The shell's own error numbers where they differ from the system error codes of the same value.
struct TShellError {
  int Code;
  TResourceString Text;
};
constexpr TShellError shellErrors[] = {
    {0, {"uwinutils.msg_shell_out_of_resources", "The operating system is out of memory or resources."}},
    {SE_ERR_SHARE, {"uwinutils.msg_shell_sharing_violation", "A sharing violation occurred."}},
    {SE_ERR_ASSOCINCOMPLETE,
     {"uwinutils.msg_shell_association_incomplete", "The file name association is incomplete or invalid."}},
    {SE_ERR_DDETIMEOUT, {"uwinutils.msg_shell_dde_timeout", "The DDE transaction timed out."}},
    {SE_ERR_DDEFAIL, {"uwinutils.msg_shell_dde_failed", "The DDE transaction failed."}},
    {SE_ERR_DDEBUSY,
     {"uwinutils.msg_shell_dde_busy",
      "The DDE transaction could not be completed because other DDE transactions "
      "were being processed."}},
    {SE_ERR_NOASSOC,
     {"uwinutils.msg_shell_no_association", "There is no application associated with the given file name extension."}},
    {SE_ERR_DLLNOTFOUND, {"uwinutils.msg_shell_dll_not_found", "The specified DLL was not found."}},
};

std::string ShellErrorText(int code) {
  // The table goes first because the same number can mean something else to the system: 31 is a
  // missing association here but a general device failure there. Codes not listed, such as 2 for a
  // file not found, take the system's text.
  for (const TShellError& error : shellErrors) {
    if (error.Code == code) return error.Text.Str();
  }
  return SysErrorMessage(static_cast<uint32_t>(code));
}

// Changes only after the system has accepted a call, so it tells what is in force and not what was
// last asked for.
bool keepAwakeActive = false;

void OleCheck(HRESULT result) {
  if (FAILED(result)) throw EOleError(SysErrorMessage(static_cast<uint32_t>(result)));
}

// Calls a method without arguments of an automation object.
void InvokeMethod(IDispatch* object, const wchar_t* method) {
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(method)};
  // Late binding: the name is resolved to a dispatch id first, and an unknown method raises here
  // before anything is invoked.
  OleCheck(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
  DISPPARAMS none = {};
  EXCEPINFO exception = {};
  HRESULT result =
      object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr, &exception, nullptr);
  if (result == DISP_E_EXCEPTION) {
    // The description is copied out before the strings are freed. The caller of Invoke owns all
    // three, so they must be released before the throw below.
    std::string description = exception.bstrDescription ? Trim(Narrow(exception.bstrDescription)) : std::string();
    OleAut32::SysFreeString(exception.bstrSource);
    OleAut32::SysFreeString(exception.bstrDescription);
    OleAut32::SysFreeString(exception.bstrHelpFile);
    if (!description.empty()) throw EOleError(description);
    // Without a description the object's own code decides the message; E_FAIL stands in when it
    // gave none, so that OleCheck still raises.
    result = exception.scode != S_OK ? exception.scode : E_FAIL;
  }
  OleCheck(result);
}

INT_PTR ShellOpen(const std::string& target) {
  // The handle returned is only a number here: above 32 the shell opened the target, otherwise it
  // is an error code.
  return reinterpret_cast<INT_PTR>(
      Shell32::ShellExecuteW(nullptr, L"open", Widen(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

}  // namespace

bool KeepAwakeActive() { return keepAwakeActive; }

bool RequestKeepAwake(bool keepDisplayOn) {
  // ES_CONTINUOUS makes the request last until the next such call; without it only the idle timers
  // would be reset once.
  uint32_t flags = ES_CONTINUOUS | ES_SYSTEM_REQUIRED | (keepDisplayOn ? ES_DISPLAY_REQUIRED : 0);
  // A refused request leaves the flag alone, as an earlier request may still be in force.
  if (!CallSetThreadExecutionState(flags)) return false;
  keepAwakeActive = true;
  return true;
}

void ReleaseKeepAwake() {
  // ES_CONTINUOUS alone clears the earlier requirements. If the call fails the flag stays set, so
  // a later release tries again.
  if (keepAwakeActive && CallSetThreadExecutionState(ES_CONTINUOUS)) keepAwakeActive = false;
}

// The system returns the previous state, and 0 only on failure.
bool CallSetThreadExecutionState(uint32_t flags) { return SetThreadExecutionState(flags) != 0; }

void MinimizeAllWindows() {
  // Declared before the shell pointer and so destroyed after it: the object must be released while
  // COM is still initialised.
  TComInitialization com;
  CLSID classId;
  OleCheck(Ole32::CLSIDFromProgID(L"Shell.Application", &classId));
  TComPtr<IDispatch> shell;
  OleCheck(CreateComObject(classId, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch, shell));
  InvokeMethod(shell.get(), L"MinimizeAll");
}

bool ShellOpenFile(const std::string& target) { return ShellOpen(target) > 32; }

bool ShellOpenFolder(const std::string& folder) { return ShellOpen(folder) > 32; }

bool ShellOpenWithErrorMessage(const std::string& target) {
  INT_PTR result = ShellOpen(target);
  if (result > 32) return true;
  // The cast loses nothing, since a failure is at most 32.
  int code = static_cast<int>(result);
  MessageDlg(Format(msg_shell_execute_error.Str(), {target, ShellErrorText(code), code}), TMsgDlgType::mtWarning, mbOK);
  return false;
}

bool CreateShortcut(const std::string& linkFile, const std::string& target, const std::string& description,
                    const std::string& workingDirectory, const std::string& arguments, const std::string& iconFile,
                    int32_t iconIndex) {
  TComInitialization com;
  TComPtr<IShellLinkW> link;
  if (FAILED(CreateComObject(CLSID_ShellLink, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link))) return false;
  // These calls only fill in the link object in memory; the file is written by Save at the end.
  link->SetPath(Widen(target).c_str());
  link->SetDescription(Widen(description).c_str());
  link->SetWorkingDirectory(Widen(workingDirectory).c_str());
  link->SetArguments(Widen(arguments).c_str());
  if (!iconFile.empty() && iconIndex >= 0) link->SetIconLocation(Widen(iconFile).c_str(), iconIndex);
  IPersistFile* file = nullptr;
  // The same object saves itself through its second interface, IPersistFile.
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) return false;
  TComPtr<IPersistFile> persistFile(file);
  return SUCCEEDED(persistFile->Save(Widen(linkFile).c_str(), TRUE));
}
