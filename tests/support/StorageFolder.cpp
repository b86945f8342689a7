/*
 * Runs the program's real storage initialisation against an environment that knows one folder, so
 * the storage lands where a test wants it.
 */
#include "support/StorageFolder.h"

#include "app/uStorage.h"

namespace {

// A program folder and nothing else: no macro or variable has a value.
class TProgramFolderOnly : public IStorageEnvironment {
public:
  explicit TProgramFolderOnly(std::string folder) : FFolder(std::move(folder)) {}
  std::string ExeFolder() const override { return FFolder; }
  std::string PublicDocumentsFolder() const override { return ""; }
  std::string DocumentsFolder() const override { return ""; }
  std::string UserProfileFolder() const override { return ""; }
  std::string WorkingDirectory() const override { return FFolder; }
  std::string EnvironmentVariable(const std::string&) const override { return ""; }

private:
  std::string FFolder;
};

}  // namespace

void UseStorageFolder(const std::string& folder) {
  // The two parts are joined as plain text: without its final delimiter, "/tmp/x" would give
  // "/tmp/xno-redirect-file.ini", a name beside the folder.
  InitStorage(folder + "no-redirect-file.ini", "qalvo", "Zentrio", TProgramFolderOnly(folder));
}
