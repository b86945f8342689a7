/*
 * ReadLink loads a link file through the shell's own COM object and copies its fields into a
 * TLink, which tests compare with == and the stream operator prints in failure messages.
 * ClipboardText copies the Unicode text out while it holds the clipboard open.
 */
#include "support/ShellReadBack.win32.h"

#include <gtest/gtest.h>

#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
// COM and the shell after windows.h.
#include <objbase.h>
#include <shlobj.h>

std::ostream& operator<<(std::ostream& out, const TLink& l) {
  return out << "[" << l.Target << "|" << l.Description << "|" << l.WorkingDirectory << "|" << l.Arguments << "|"
             << l.IconFile << "," << l.IconIndex << "]";
}

TLink ReadLink(const std::string& linkFile) {
  TLink link;
  CoInitialize(nullptr);
  IShellLinkW* shellLink = nullptr;
  IPersistFile* file = nullptr;
  // The chain stops at the first step that fails; pointers not yet obtained stay null and are
  // skipped at the release.
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&shellLink))) &&
      SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(Widen(linkFile).c_str(), STGM_READ))) {
    wchar_t text[MAX_PATH * 2];
    // SLGP_RAWPATH gives the path as stored, with environment variables not expanded.
    shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
    link.Target = Narrow(text);
    shellLink->GetDescription(text, MAX_PATH);
    link.Description = Narrow(text);
    shellLink->GetWorkingDirectory(text, MAX_PATH);
    link.WorkingDirectory = Narrow(text);
    shellLink->GetArguments(text, MAX_PATH * 2);
    link.Arguments = Narrow(text);
    shellLink->GetIconLocation(text, MAX_PATH, &link.IconIndex);
    link.IconFile = Narrow(text);
  } else {
    // This records the failure without leaving the function, so the cleanup still runs and an
    // empty link is returned.
    ADD_FAILURE() << "cannot load " << linkFile;
  }
  // Both interfaces must be released before CoUninitialize.
  if (file) file->Release();
  if (shellLink) shellLink->Release();
  CoUninitialize();
  return link;
}

std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return "<not open>";
  std::string text = "<no text>";
  // The handle belongs to the clipboard: it is locked and copied before the clipboard closes,
  // never freed.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = Narrow(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}
