// The preference store kept in one SQLite database file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/prefs.h"

namespace fr {

struct StoreOptions {
  // The SQLite file system to open the file through (empty: the system's);
  // see disk_budget.h.
  std::string fileSystem;
};

// Opens (or creates) the store at `path`. Never fails: a file that is not a
// usable store is moved aside to `<path>.corrupt-<YYYYMMDD-HHMMSS>` (with its
// -wal and -shm files) and a fresh one is started. A store that can be read
// but not written (a read-only file, folder or disk) is read: its values are
// kept in memory for this session and the file is left as it is. If no file
// can be had at all the store lives in memory. Each such event is one line
// through `log`, and `status()` says that progress is not being saved.
//
// Every write reaches the file before the call returns (WAL,
// synchronous=NORMAL: it survives the process being killed). The log is
// merged back into the file by a thread of the store's own, in small steps,
// and kept small, so a write never waits for a merge. A write the file
// refuses (a full disk) is kept, read back as written, and retried by every
// Flush, after giving the log's space back to the disk; one line says when
// saving fails and one when it works again. Reads come from memory. Not
// thread-safe: use it from the main thread.
std::unique_ptr<Prefs> OpenSqlitePrefs(const std::string& path,
                                       const std::function<void(const std::string&)>& log,
                                       const StoreOptions& options = {});

// Runs fixed SQL statements on the database file at `path`, outside any
// store. For tests and repair tools that must shape a file by hand; never
// pass it text that came from a player. Returns the error, empty on success.
std::string RunSqlOnFile(const std::string& path, const std::string& sql);

}  // namespace fr
