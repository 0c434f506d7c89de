// The preference store kept in one SQLite database file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/prefs.h"

namespace fr {

// Opens (or creates) the store at `path`. Never fails: a file that is not a
// usable store is moved aside to `<path>.corrupt-<YYYYMMDD-HHMMSS>` (with its
// -wal and -shm files) and a fresh one is started; if no file can be written
// at all the store lives in memory for this session. Each such event is one
// line through `log`. Every write reaches the file before the call returns
// (WAL, synchronous=NORMAL: it survives the process being killed); one the
// file refuses is kept, read back as written, and retried by Flush. Reads
// come from memory. Not thread-safe: use it from the main thread.
std::unique_ptr<Prefs> OpenSqlitePrefs(const std::string& path,
                                       const std::function<void(const std::string&)>& log);

// Runs fixed SQL statements on the database file at `path`, outside any
// store. For tests and repair tools that must shape a file by hand; never
// pass it text that came from a player. Returns the error, empty on success.
std::string RunSqlOnFile(const std::string& path, const std::string& sql);

}  // namespace fr
