/*
 * Opens the folder itself and puts an exclusive, non-waiting flock on that descriptor, which the
 * lock object then owns until its destructor closes it.
 */
#include "platform/sqlite/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fr {

SaveFolderLock::Result SaveFolderLock::Take(const std::string& dir, std::unique_ptr<SaveFolderLock>& lock,
                                            std::string& error) {
  // Close-on-exec: a browser the game starts must not keep the folder held
  // after the game has ended.
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open the save folder " + dir + " to lock it: " + std::strerror(errno);
    return Result::Unlockable;
  }
  // EINTR says nothing about who holds the folder, so only that error is tried again.
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Copied first, since close() may overwrite errno and the choice between Busy and Unlockable
    // depends on it.
    const int e = errno;
    close(fd);
    if (e == EWOULDBLOCK) {
      error = "another copy of the game is already running on the save in " + dir;
      return Result::Busy;
    }
    error = "cannot lock the save folder " + dir + ": " + std::strerror(e);
    return Result::Unlockable;
  }
  lock.reset(new SaveFolderLock(fd));
  return Result::Held;
}

// Closing the descriptor is what drops the flock.
SaveFolderLock::~SaveFolderLock() { close(fd_); }

}  // namespace fr
