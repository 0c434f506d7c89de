// One copy of the game at a time on a save folder.
#pragma once

#include <memory>
#include <string>

namespace fr {

// A lock on the folder that holds the save, held for as long as the object
// lives. The system lets go of it when the process ends, however it ends (a
// kill too), so no lock is ever left behind; nothing is written on disk.
class SaveFolderLock {
 public:
  enum class Result {
    Held,        // this process holds the folder
    Busy,        // another process holds it
    Unlockable,  // the folder could not be opened or locked; `error` says why
  };
  // Takes the lock on `dir` without waiting. `lock` is set when Held.
  static Result Take(const std::string& dir, std::unique_ptr<SaveFolderLock>& lock, std::string& error);
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

 private:
  explicit SaveFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace fr
