/*
 * Implements file and folder operations on std::filesystem, with UTF-8 strings converted to paths
 * and back at the edges. Queries, deletion and copies take an error_code and report failure
 * through their result, while ReadFileToString raises EFileError. The tree copy is built from
 * ForceDirectories and CopyNewFile, so it shares their handling of existing targets.
 */
#include "lib/Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

fs::path ToPath(const std::string& utf8) {
  // The char8_t string makes the path constructor read the bytes as UTF-8; from plain char it
  // would assume the platform's narrow encoding.
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string FromPath(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

bool MatchesMask(const std::string& name, std::string_view mask) {
  if (mask == "*" || mask == "*.*") return true;
  if (mask.size() >= 2 && mask[0] == '*') {
    std::string_view tail = mask.substr(1);
    // Compares the end of the name with what follows the star: "*.ini" matches "Setup.INI". The
    // length test comes first so that the subtraction cannot wrap around.
    return name.size() >= tail.size() && SameText(std::string_view(name).substr(name.size() - tail.size()), tail);
  }
  return SameText(name, mask);
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(ToPath(path), error);
}

bool DirectoryExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(ToPath(path), error);
}

bool ForceDirectories(const std::string& path) {
  std::error_code error;
  fs::create_directories(ToPath(path), error);
  // Asks for the folder itself, since create_directories returns false for one that was already
  // there.
  return DirectoryExists(path);
}

std::string ReadFileToString(const std::string& path) {
  std::ifstream in(ToPath(path), std::ios::binary);
  if (!in) throw EFileError("Unable to open file \"" + path + "\"");
  std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw EFileError("Unable to read file \"" + path + "\"");
  return contents;
}

bool DeleteFile(const std::string& path) {
  std::error_code error;
  return fs::remove(ToPath(path), error);
}

bool CopyNewFile(const std::string& source, const std::string& target) {
  std::error_code error;
  if (!fs::copy_file(ToPath(source), ToPath(target), fs::copy_options::none, error) || error) return false;
  fs::file_time_type time = fs::last_write_time(ToPath(source), error);
  // A time stamp that cannot be read or set does not make the copy fail.
  if (!error) fs::last_write_time(ToPath(target), time, error);
  return true;
}

bool CopyNewFolderTree(const std::string& source, const std::string& target) {
  if (!DirectoryExists(source)) return false;
  std::error_code error;
  // weakly_canonical resolves the part of a path that exists, so a target still to be created can
  // be compared with the source.
  fs::path from = fs::weakly_canonical(ToPath(source), error);
  fs::path to = fs::weakly_canonical(ToPath(target), error);
  // A target inside the source would be copied into itself without end.
  fs::path inside = to.lexically_relative(from);
  // From /a, the target /a/b gives "b" and /a itself gives ".", both refused; /c gives "../c" and
  // passes. An empty result means that the paths have no common root.
  if (error || (!inside.empty() && *inside.begin() != "..") || !ForceDirectories(target)) return false;
  bool ok = true;
  // A folder is visited before its contents, so it has been created by the time its files are
  // copied.
  for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
    std::string copy = FromPath(to / it->path().lexically_relative(from));
    bool done = it->is_directory(error) ? ForceDirectories(copy) : CopyNewFile(FromPath(it->path()), copy);
    // One failed entry makes the result false, but the rest are still copied.
    ok = done && ok;
  }
  return ok && !error;
}

std::vector<std::string> FindFileNames(const std::string& folder, std::string_view mask) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened ends the loop at once and gives an empty list.
  for (fs::directory_iterator it(ToPath(folder), error), end; !error && it != end; it.increment(error)) {
    std::string name = FromPath(it->path().filename());
    if (MatchesMask(name, mask)) names.push_back(name);
  }
  return names;
}
