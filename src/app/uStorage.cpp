#include "app/uStorage.h"

#include "core/uPresets.h"
#include "lib/Files.h"
#include "services/uEnvironmentVariableExpander.h"
#include "services/uFolders.h"

namespace {

std::string StorageFolder;

#ifdef _WIN32
constexpr char kPathDelimiter = '\\';
#else
constexpr char kPathDelimiter = '/';
#endif

// A shared documents folder followed by the maker's and the product's folders.
std::string ProductFolderIn(const std::string& folder, const std::string& maker, const std::string& product) {
  // An unknown base folder stays empty; adding the maker and product to it would give a relative
  // path that looks like a valid value.
  if (folder.empty()) return folder;
  std::string result = folder;
  for (const std::string& part : {maker, product})
    if (!part.empty()) result += IncludeTrailingBackslash(part);
  return result;
}

// Editors save a byte order mark and a line break at the end; neither can be meant as part of
// the path.
std::string ReadRedirectText(const std::string& path) {
  std::string text;
  try {
    text = ReadFileToString(path);
  } catch (const EFileError&) {
    return {};  // unreadable: the program folder, as for an empty file
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

}  // namespace

bool InitStorage(const std::string& redirectFileName, const std::string& maker, const std::string& product,
                 const IStorageEnvironment& environment) {
  StorageFolder.clear();
  std::string redirectPath = environment.ExeFolder() + redirectFileName;
  // The result tells only that the file exists: an empty or unreadable redirect file still returns
  // true, although the program folder is used.
  bool redirected = FileExists(redirectPath);
  std::string folder = redirected ? ReadRedirectText(redirectPath) : std::string();
  // Macros go first, so a "%NAME%" that a macro brings in is still expanded, while a "#" inside a
  // variable's value stays literal.
  if (!folder.empty()) folder = ExpandStorageMacros(folder, maker, product, environment);
  if (!folder.empty())
    folder = ExpandEnvironmentVariables(folder, false,
                                        [&](const std::string& name) { return environment.EnvironmentVariable(name); });
  if (folder.empty()) folder = environment.ExeFolder();
  StorageFolder = IncludeTrailingBackslash(folder);
  SetPresetsFolder(StorageFolder + "Presets" + kPathDelimiter);
  return redirected;
}

std::string GetStorageFolder() { return StorageFolder; }

std::string ExpandStorageMacros(std::string_view text, const std::string& maker, const std::string& product,
                                const IStorageEnvironment& environment) {
  std::string result(text);
  size_t from = 0;
  for (;;) {
    size_t open = result.find('#', from);
    size_t close = open == std::string::npos ? open : result.find('#', open + 1);
    if (close == std::string::npos) return result;
    std::string value =
        ExpandStorageMacro(std::string_view(result).substr(open, close - open + 1), maker, product, environment);
    if (value.empty()) {
      from = close + 1;
    } else {
      result.replace(open, close - open + 1, value);
      from = open + value.size();
    }
  }
}

std::string ExpandStorageMacro(std::string_view macro, const std::string& maker, const std::string& product,
                               const IStorageEnvironment& environment) {
  if (macro == "#ALL#") return ProductFolderIn(environment.PublicDocumentsFolder(), maker, product);
  if (macro == "#USER#") return ProductFolderIn(environment.DocumentsFolder(), maker, product);
  if (macro == "#PUBLICDOCUMENTS#") return environment.PublicDocumentsFolder();
  if (macro == "#USERDOCUMENTS#") return environment.DocumentsFolder();
  if (macro == "#USERPROFILE#") return environment.UserProfileFolder();
  if (macro == "#WORKINGDIR#") return environment.WorkingDirectory();
  if (macro == "#APPDIR#") return environment.ExeFolder();
  if (macro == "#APPVENDOR#") return maker;
  if (macro == "#APPNAME#") return product;
  // The caller treats an unknown token like a macro whose folder is empty: both stay in the text.
  return {};
}
