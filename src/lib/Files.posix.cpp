#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "lib/Files.h"

void WriteFileAtomically(const std::string& path, std::string_view contents) {
  // Named after the process too, so that two programs saving the same file do not collide.
  std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw EFileError("Unable to create file \"" + temporary + "\": " + std::strerror(errno));
  size_t done = 0;
  bool ok = true;
  while (ok && done < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  int error = errno;
  ::close(fd);
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    throw EFileError("Unable to write file \"" + path + "\": " + std::strerror(error));
  }
}

bool RenameNewFile(const std::string& source, const std::string& target) {
  // A hard link fails when the target exists, so an existing file is never replaced.
  if (::link(source.c_str(), target.c_str()) != 0) return false;
  ::unlink(source.c_str());
  return true;
}
