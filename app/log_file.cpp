#include "app/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace fr {

LogFile::LogFile(const std::string& dir) : path_(dir + "/" + kName) { Open(); }

LogFile::~LogFile() {
  if (fd_ >= 0) ::close(fd_);
}

void LogFile::Open() {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  size_ = std::size_t(st.st_size);
}

void LogFile::Write(const std::string& line) {
  if (fd_ < 0) return;
  if (size_ + line.size() + 1 > kMaxBytes && size_ > 0) {
    // Started anew; the older lines stay, once.
    ::close(fd_);
    fd_ = -1;
    const std::string old = path_ + ".old";
    std::rename(path_.c_str(), old.c_str());
    Open();
    if (fd_ >= 0 && size_ > 0) {  // it could not be moved: no more lines
      ::close(fd_);
      fd_ = -1;
    }
    if (fd_ < 0) return;
  }
  std::string bytes = line;
  bytes += '\n';
  // One write a line: a kill leaves whole lines. A failed write (a full
  // disk) drops the line.
  const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
  if (n > 0) size_ += std::size_t(n);
}

}  // namespace fr
