// A file system for the preference store whose files together may not grow
// past a byte budget: a disk that fills up, on any machine. A write that
// would go past the budget fails as on a full disk; shrinking or deleting a
// file gives its bytes back. Used by tests and benchmarks to fill the disk
// under a store without a small file system of their own.
#pragma once

#include <cstdint>
#include <string>

namespace fr {

// Registers the file system once (later calls only return its name) and
// returns the name to give `StoreOptions::fileSystem`.
std::string InstallDiskBudget();

// Bytes the store's files may take in all; negative: no limit (the start).
void SetDiskBudget(std::int64_t bytes);
// Bytes the files opened through the budget take now.
std::int64_t DiskBudgetUsed();

}  // namespace fr
