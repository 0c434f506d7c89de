// A database file and its log (-wal) made into one image in memory, as
// SQLite would read them: for a save in a folder where SQLite cannot make
// the log's index (-shm) and so cannot read the log itself.
#pragma once

#include <string>

namespace fr {

// Applies to `database` (the bytes of the file) every transaction the log
// `wal` holds whole and intact, in order, and marks the image as one without
// a log. Frames past the last intact commit (a write a kill cut short) are
// left out, as SQLite leaves them out. A log that is no log changes nothing.
void ApplyLog(std::string& database, const std::string& wal);

}  // namespace fr
