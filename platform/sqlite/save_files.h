// The store's files in the data folder: the database and its two
// companions, the log (-wal) and its index (-shm), which belong together.
// Only the SQLite backend includes this.
#pragma once

#include <string>

namespace fr::save_files {

// The two companions of the file at `path`.
inline std::string LogOf(const std::string& path) { return path + "-wal"; }
inline std::string IndexOf(const std::string& path) { return path + "-shm"; }

// Whether anything (a file, a folder, a link, even a dangling one) is there.
bool Taken(const std::string& name);
// Whether a link or anything but a plain file is there.
bool NotAPlainFile(const std::string& name);

// Moves the database at `path` (if it is there) and whichever of its
// companions are there into one new folder beside it, named
// `<path>.corrupt-<YYYYMMDD-HHMMSS>`, which `aside` gets. The files go into
// a folder of a fixed name first, which is then renamed as one: a kill at
// any point leaves a move that FinishMove completes at the next start, so
// the files stay together and none is lost. Returns the error, empty on
// success.
std::string MoveAside(const std::string& path, std::string& aside);
// Moves only the companions, the database staying: for companions that are
// links or no plain files, which the store does not follow.
std::string MoveCompanionsAside(const std::string& path, std::string& aside);

// Completes a move aside that a kill interrupted; `aside` gets where the
// files went, empty when there was nothing to complete. Returns the error.
std::string FinishMove(const std::string& path, std::string& aside);

// The whole file at `name`, read without following a link; false when it
// cannot be read.
bool ReadWhole(const std::string& name, std::string& bytes);

}  // namespace fr::save_files
