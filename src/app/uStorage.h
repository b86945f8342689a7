// The storage folder: where the settings file, the presets and the migration log live. It is the
// program folder unless a redirect file beside the program names another one; that text may use
// folder macros between "#" signs ("#USER#", "#APPDIR#" ...) and environment variables between
// "%" signs.
#pragma once
#include <string>
#include <string_view>

// What the storage folder is resolved from. The program uses the system's (Windows builds);
// tests hand in folders and variables of their own.
class IStorageEnvironment {
public:
  virtual ~IStorageEnvironment() = default;
  virtual std::string ExeFolder() const = 0;  // with a trailing delimiter
  // Each with a trailing backslash, or empty when Windows does not report the folder.
  virtual std::string PublicDocumentsFolder() const = 0;
  virtual std::string DocumentsFolder() const = 0;
  virtual std::string UserProfileFolder() const = 0;
  virtual std::string WorkingDirectory() const = 0;  // as the platform reports it
  virtual std::string EnvironmentVariable(const std::string& name) const = 0;
};

// Resolves and keeps the storage folder; true when the redirect file (in the program folder)
// exists; it also sets the presets folder, "Presets" in the storage folder. A UTF-8 byte order mark and line breaks at
// the end of the redirect text are not part of the path; an empty text, or one that expands to nothing, gives the
// program folder.
bool InitStorage(const std::string& redirectFileName, const std::string& maker, const std::string& product,
                 const IStorageEnvironment& environment);
#ifdef _WIN32
const IStorageEnvironment& SystemStorageEnvironment();
bool InitStorage(const std::string& redirectFileName, const std::string& maker, const std::string& product);
#endif

// The folder resolved by InitStorage, with its trailing backslash.
std::string GetStorageFolder();

// Replaces each macro that has a value. A "#" pairs with the next "#"; a pair that is no macro,
// or a macro whose folder is unknown, stays as it is; an inserted value is never searched again.
std::string ExpandStorageMacros(std::string_view text, const std::string& maker, const std::string& product,
                                const IStorageEnvironment& environment);
// The value of one macro, "#" signs included and letter case counting; empty for any other token.
std::string ExpandStorageMacro(std::string_view macro, const std::string& maker, const std::string& product,
                               const IStorageEnvironment& environment);
