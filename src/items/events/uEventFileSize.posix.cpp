#include <glob.h>
#include <sys/stat.h>

#include "items/events/uEventFileSize.h"

int64_t GetFileSizeOrMinusOne(const std::string& path) {
  if (path.empty()) return -1;
  glob_t matches = {};
  // Hidden entries count as the Windows search counts them; an error or no match is "not found".
  int result = glob(path.c_str(), GLOB_PERIOD | GLOB_NOSORT, nullptr, &matches);
  int64_t size = -1;
  struct stat status = {};
  if (result == 0 && matches.gl_pathc > 0 && stat(matches.gl_pathv[0], &status) == 0)
    size = S_ISDIR(status.st_mode) ? 0 : static_cast<int64_t>(status.st_size);
  globfree(&matches);
  return size;
}
