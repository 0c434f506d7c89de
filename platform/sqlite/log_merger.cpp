#include "platform/sqlite/log_merger.h"

#include "platform/sqlite/sqlite_io.h"

namespace fr {

void LogMerger::Run() {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE,
                                 fileSystem_.empty() ? nullptr : fileSystem_.c_str());
  sqlite_io::Db db(raw);
  // A connection learns that the file keeps a log only when it first
  // reads it; until then a merge would find nothing to do.
  if (rc != SQLITE_OK || !sqlite_io::Run(db.get(), "SELECT count(*) FROM sqlite_master")) db.reset();
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return asked_ || stop_; });
    if (stop_) return;
    asked_ = false;
    lock.unlock();
    if (db) {
      std::lock_guard<std::mutex> merge(merging);
      sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    lock.lock();
  }
}

}  // namespace fr
