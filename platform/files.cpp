#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace fr {

namespace {

std::string Cause(int err) { return std::strerror(err); }

// Every byte, across short writes and signals; the errno of a failure.
int WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += std::size_t(n);
  }
  return 0;
}

// A device or a pipe: written as it is, its own errors reported.
bool WriteInPlace(const std::string& path, std::string_view bytes, std::string& error) {
  // Non-blocking to open: a pipe with no reader is refused at once.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno == ENXIO ? "nothing reads that pipe" : Cause(errno);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  int err = WriteAll(fd, bytes);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    error = Cause(err);
    return false;
  }
  return true;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      error = "it is a folder";
      return false;
    }
    if (!S_ISREG(st.st_mode)) return WriteInPlace(path, bytes, error);
  }
  // A name of this process's own beside the file, made new (never a file or
  // link already there), so that the rename below is the only change `path`
  // ever sees.
  static std::atomic<unsigned> counter{0};
  std::string part;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    part = path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = Cause(errno);
    return false;
  }
  int err = WriteAll(fd, bytes);
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(part.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(part.c_str());
    error = Cause(err);
    return false;
  }
  return true;
}

bool ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& error) {
  // Non-blocking to open, so that a pipe is looked at, not waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = Cause(errno);
    return false;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = Cause(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    return false;
  }
  if (std::uint64_t(st.st_size) > maxBytes) {
    error = "it is far too big (" + std::to_string(st.st_size) + " bytes)";
    return false;
  }
  out.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Cause(errno);
      return false;
    }
    if (n == 0) break;
    out.append(buf, std::size_t(n));
    // A file still growing is read no further than its limit.
    if (out.size() > maxBytes) {
      error = "it is far too big";
      return false;
    }
  }
  return true;
}

}  // namespace fr
