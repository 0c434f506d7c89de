/*
 * Wraps the system's SQLite file system in one that forwards its calls and counts the bytes of the
 * files that matter. Open pairs each SQLite handle with the real one underneath and records the
 * file's size under its path; Write, Truncate and Delete keep that table current, and Write
 * refuses growth the budget has no room for. The table, the budget and the index counts sit in one
 * shared object behind one mutex. InstallDiskBudget has to run before a database is opened under
 * this name, since it sets the file system that calls are forwarded to.
 */
#include "platform/sqlite/disk_budget.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>

namespace fr {
namespace {

constexpr const char* kName = "fr-disk-budget";

// One disk for every store opened through it; the checkpointing thread
// writes too, hence the lock.
struct Disk {
  std::mutex mutex;
  // Zero is a real limit: no counted file may grow, though bytes already in a file can still be
  // overwritten.
  std::int64_t budget = -1;
  // Keyed by path, so two connections to the same file count its bytes once.
  std::map<std::string, std::int64_t> sizes;  // every file that takes space
  // The log's index (-shm) of each database, in regions mapped so far.
  std::map<std::string, int> indexRegions;
  // Takes no lock itself: callers already hold `mutex`, which cannot be locked twice by one
  // thread.
  std::int64_t Used() const {
    std::int64_t used = 0;
    for (const auto& [path, size] : sizes) used += size;
    return used;
  }
};

Disk& TheDisk() {
  static Disk disk;
  return disk;
}

sqlite3_vfs* base = nullptr;  // the system's file system underneath
// SQLite keeps a pointer to this once registered, so it has to outlive every connection.
sqlite3_vfs budgetVfs;

// Lives in raw memory that SQLite allocates, so no constructor or destructor runs: Open sets every
// field and Close frees `path` by hand.
struct File {
  sqlite3_file head;  // must come first: SQLite sees only this
  sqlite3_file* real;
  std::string* path;  // null for files that take no space of the budget
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

// The size entry stays in the table, because a closed file still takes its space on the disk.
int Close(sqlite3_file* f) {
  File* file = reinterpret_cast<File*>(f);
  int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
  delete file->path;
  file->path = nullptr;
  return rc;
}

int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buf, amount, offset);
}

// The lock is held across the real write, so that the room checked for cannot be taken by another
// thread before the new size is recorded.
int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
  File* file = reinterpret_cast<File*>(f);
  if (!file->path) return file->real->pMethods->xWrite(file->real, buf, amount, offset);
  Disk& disk = TheDisk();
  std::lock_guard<std::mutex> lock(disk.mutex);
  std::int64_t& size = disk.sizes[*file->path];
  const std::int64_t end = offset + amount;
  // Only bytes past the present end count. With size 4096, writing 4096 bytes at offset 4096 grows
  // the file by 4096, while the same write at offset 0 grows it by 0 and passes even on a full
  // budget.
  const std::int64_t grows = std::max<std::int64_t>(0, end - size);
  if (disk.budget >= 0 && grows > 0 && disk.Used() + grows > disk.budget) return SQLITE_FULL;
  const int rc = file->real->pMethods->xWrite(file->real, buf, amount, offset);
  // A write in the middle of the file must not lower its recorded size.
  if (rc == SQLITE_OK) size = std::max(size, end);
  return rc;
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  File* file = reinterpret_cast<File*>(f);
  const int rc = file->real->pMethods->xTruncate(file->real, size);
  if (rc == SQLITE_OK && file->path) {
    Disk& disk = TheDisk();
    std::lock_guard<std::mutex> lock(disk.mutex);
    disk.sizes[*file->path] = size;
  }
  return rc;
}

int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  // Growing a file ahead of time would bypass the budget's count.
  if (op == SQLITE_FCNTL_SIZE_HINT || op == SQLITE_FCNTL_CHUNK_SIZE) return SQLITE_OK;
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The log's index is memory that the system backs with a file: it needs
// room on the disk when a region is first made, as on a full disk, where
// a new index cannot be made. It is not counted in the budget after.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  File* file = reinterpret_cast<File*>(f);
  if (file->path && extend) {
    Disk& disk = TheDisk();
    std::lock_guard<std::mutex> lock(disk.mutex);
    int& regions = disk.indexRegions[*file->path];
    // Regions count from 0, so mapping region 0 leaves a count of 1. Another connection mapping
    // region 0 then skips the check, as the room was already granted.
    if (region >= regions) {
      if (disk.budget >= 0 && disk.Used() + size > disk.budget) return SQLITE_IOERR_SHMSIZE;
      regions = region + 1;
    }
  }
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  File* file = reinterpret_cast<File*>(f);
  if (file->path && deleteFlag) {
    Disk& disk = TheDisk();
    std::lock_guard<std::mutex> lock(disk.mutex);
    // An index made anew after this starts from region 0 and has to find room again.
    disk.indexRegions.erase(*file->path);
  }
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// No memory-mapped writes or fetches: every byte goes through Write.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  // SQLite calls Close only on a handle whose methods are set, so a failed open leaves nothing to
  // release.
  file->head.pMethods = nullptr;
  // The real handle sits directly behind this struct, in the extra bytes that `szOsFile` asks for.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->path = nullptr;
  int rc = base->xOpen(base, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  file->head.pMethods = &kMethods;
  // Temporary files, which may come without a name, are left uncounted.
  const bool takesSpace =
      name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL));
  if (takesSpace) {
    file->path = new std::string(name);
    sqlite3_int64 size = 0;
    // A file that already exists counts from its present size, even if that alone exceeds the
    // budget.
    file->real->pMethods->xFileSize(file->real, &size);
    Disk& disk = TheDisk();
    std::lock_guard<std::mutex> lock(disk.mutex);
    disk.sizes[*file->path] = size;
  }
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  const int rc = base->xDelete(base, name, syncDir);
  if (rc == SQLITE_OK) {
    Disk& disk = TheDisk();
    std::lock_guard<std::mutex> lock(disk.mutex);
    disk.sizes.erase(name);
  }
  return rc;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return base->xAccess(base, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return base->xFullPathname(base, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return base->xDlOpen(base, name); }
void DlError(sqlite3_vfs*, int n, char* out) { base->xDlError(base, n, out); }
// A function that returns a pointer to a function, in the form SQLite's `xDlSym` requires.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return base->xDlSym(base, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { base->xDlClose(base, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return base->xRandomness(base, n, out); }
int Sleep(sqlite3_vfs*, int micros) { return base->xSleep(base, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return base->xCurrentTime(base, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return base->xGetLastError(base, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return base->xCurrentTimeInt64(base, out); }

}  // namespace

std::string InstallDiskBudget() {
  static std::once_flag once;
  std::call_once(once, [] {
    base = sqlite3_vfs_find(nullptr);
    budgetVfs = sqlite3_vfs{};
    // Version 2 is what makes SQLite look at `xCurrentTimeInt64`.
    budgetVfs.iVersion = 2;
    budgetVfs.szOsFile = int(sizeof(File)) + base->szOsFile;
    budgetVfs.mxPathname = base->mxPathname;
    budgetVfs.zName = kName;
    budgetVfs.xOpen = Open;
    budgetVfs.xDelete = Delete;
    budgetVfs.xAccess = Access;
    budgetVfs.xFullPathname = FullPathname;
    budgetVfs.xDlOpen = DlOpen;
    budgetVfs.xDlError = DlError;
    budgetVfs.xDlSym = DlSym;
    budgetVfs.xDlClose = DlClose;
    budgetVfs.xRandomness = Randomness;
    budgetVfs.xSleep = Sleep;
    budgetVfs.xCurrentTime = CurrentTime;
    budgetVfs.xGetLastError = GetLastError;
    budgetVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 keeps the system's file system as the default: only databases opened with this name
    // are counted.
    sqlite3_vfs_register(&budgetVfs, 0);
  });
  return kName;
}

// A budget below what is already used removes nothing; it only makes further growth fail.
void SetDiskBudget(std::int64_t bytes) {
  Disk& disk = TheDisk();
  std::lock_guard<std::mutex> lock(disk.mutex);
  disk.budget = bytes;
  // Files removed by other means (a test's folder cleared) take no space.
  for (auto it = disk.sizes.begin(); it != disk.sizes.end();) {
    std::error_code ec;
    // `erase` returns the entry after the removed one, so the loop goes on without touching a dead
    // iterator.
    it = std::filesystem::exists(it->first, ec) ? std::next(it) : disk.sizes.erase(it);
  }
}

std::int64_t DiskBudgetUsed() {
  Disk& disk = TheDisk();
  std::lock_guard<std::mutex> lock(disk.mutex);
  return disk.Used();
}

}  // namespace fr
