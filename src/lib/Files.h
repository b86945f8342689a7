// Files and folders by UTF-8 path, on every platform.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "lib/SysUtils.h"

class EFileError : public Exception {
public:
  using Exception::Exception;
};

bool FileExists(const std::string& path);  // a file, not a folder
bool DirectoryExists(const std::string& path);
// Creates the folder with every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
// Raises EFileError when the file cannot be read.
std::string ReadFileToString(const std::string& path);
// Writes a temporary file beside the target (named after the target and the process) and moves it
// over the target, so that a crash or a power loss leaves either the old or the new contents,
// never a truncated file. Raises EFileError.
void WriteFileAtomically(const std::string& path, std::string_view contents);
bool DeleteFile(const std::string& path);
// Copies a file with its time stamp to a target that does not exist yet; false when the target
// exists or the copy fails.
bool CopyNewFile(const std::string& source, const std::string& target);
// Copies every file of a folder tree, with its time stamp, creating the folders; a file that
// exists in the target stays as it is. True when every file was copied; false, copying nothing,
// when the target lies inside the source.
bool CopyNewFolderTree(const std::string& source, const std::string& target);
// Renames a file unless the target exists; false when it exists or the rename fails.
bool RenameNewFile(const std::string& source, const std::string& target);
// The names (not paths) of the entries of Folder that match a "*.ext" or "*" mask, ignoring letter case.
std::vector<std::string> FindFileNames(const std::string& folder, std::string_view mask);
