// The store's log merged back into its file on a thread of its own.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace fr {

// Merges the store's log back into its file on a thread of its own, with a
// connection of its own, so that no write of the game waits for the copy
// and the flush to disk that a merge costs. A merge never blocks a write:
// it copies what is there and leaves; the next write after a complete merge
// starts the log over from its beginning.
class LogMerger {
 public:
  LogMerger(std::string path, std::string fileSystem)
      : path_(std::move(path)), fileSystem_(std::move(fileSystem)), thread_([this] { Run(); }) {}
  ~LogMerger() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  LogMerger(const LogMerger&) = delete;
  LogMerger& operator=(const LogMerger&) = delete;

  void Ask() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      asked_ = true;
    }
    wake_.notify_one();
  }

  // Held while a merge runs: the store takes it to merge on its own when
  // the disk is full, which SQLite would refuse during another merge.
  std::mutex merging;

 private:
  void Run();

  std::string path_, fileSystem_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool asked_ = false, stop_ = false;
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace fr
