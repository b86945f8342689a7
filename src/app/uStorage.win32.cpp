/*
 * Supplies the storage code with the real folders and variables of the running Windows system.
 * Most answers are forwarded to shared helpers, and one stateless instance serves the shorter
 * InitStorage.
 */
#include "app/uStorage.h"
#include "lib/Utf8.h"
#include "lib/WinApi.win32.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uFolders.h"

namespace {

class TSystemStorageEnvironment : public IStorageEnvironment {
public:
  std::string ExeFolder() const override { return GetExeFolder(); }
  std::string PublicDocumentsFolder() const override { return GetPublicDocumentsFolder(); }
  std::string DocumentsFolder() const override { return GetDocumentsFolder(); }
  std::string UserProfileFolder() const override { return GetUserProfileFolder(); }
  std::string WorkingDirectory() const override {
    // With size 0 the call returns the needed length including the terminating null; the second
    // call returns the length without it. If the directory changed to a longer one in between,
    // length is not below size and the result is empty.
    DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring buffer(size, L'\0');
    DWORD length = GetCurrentDirectoryW(size, buffer.data());
    return length && length < size ? Narrow(std::wstring_view(buffer.data(), length)) : std::string();
  }
  std::string EnvironmentVariable(const std::string& name) const override { return ReadEnvironmentVariable(name); }
};

}  // namespace

const IStorageEnvironment& SystemStorageEnvironment() {
  static const TSystemStorageEnvironment environment;
  return environment;
}

bool InitStorage(const std::string& redirectFileName, const std::string& maker, const std::string& product) {
  return InitStorage(redirectFileName, maker, product, SystemStorageEnvironment());
}
