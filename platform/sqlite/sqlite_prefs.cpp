#include "platform/sqlite/sqlite_prefs.h"

#include <sqlite3.h>

#include "platform/sqlite/log_merger.h"
#include "platform/sqlite/save_files.h"
#include "platform/sqlite/sqlite_io.h"
#include "platform/sqlite/waiting_prefs.h"
#include "platform/sqlite/wal_image.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace fr {
namespace {

namespace fs = std::filesystem;
using LogFn = std::function<void(const std::string&)>;
using Value = std::variant<int, float>;

// The file's `PRAGMA user_version`; raise it when the table changes so an
// older or newer file is recognised instead of misread.
constexpr int kFormat = 1;
// The `kind` column: which of the two types the key holds.
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;

// Waiting this long for another connection's lock keeps a frame from stalling
// for long while still riding out a short write by someone else.
constexpr int kBusyTimeoutMs = 250;

// The log is merged back into the file once it holds this many pages
// (of 4 KiB): small merges, often, so the log and the space it needs stay
// a few times the size of the store itself.
constexpr int kMergePages = 16;
// What a log file may keep of its size once merged; beyond it the file is
// cut back, so the disk gets the space back.
constexpr int kLogSizeLimit = 128 * 1024;

const std::string kInMemory = "; keeping preferences in memory for this session";
const std::string kUntilSaved = "; your progress is kept in memory and saved as soon as the file can be written";

using sqlite_io::Db;
using sqlite_io::Prepare;
using sqlite_io::Run;
using sqlite_io::Stmt;

// Steps a prepared statement that returns no rows and makes it ready again.
bool Step(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE;
}

std::string Text(sqlite3_stmt* s, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

// Someone may have edited the file: an int out of range reads back clamped to
// INT_MIN or INT_MAX, a finite float out of range clamped to -FLT_MAX or
// FLT_MAX, and text that is no number reads 0 (SQLite's own conversion).
// Never a narrowing cast of a value that does not fit.
int ReadInt(sqlite3_stmt* s, int col) {
  sqlite3_int64 v = sqlite3_column_int64(s, col);
  return static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
}

float ReadFloat(sqlite3_stmt* s, int col) {
  // SQLite stores a bound NaN as NULL.
  if (sqlite3_column_type(s, col) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  double v = sqlite3_column_double(s, col);
  if (std::isfinite(v)) v = std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
  return static_cast<float>(v);
}

// Why a file was refused, with SQLite's code and message behind it if any.
struct Problem {
  std::string what;
  int rc = SQLITE_OK;
  std::string cause = {};
};

Problem SqliteProblem(sqlite3* db, const std::string& doing) {
  const std::string cause = db ? sqlite3_errmsg(db) : "out of memory";
  return {doing + " (" + cause + ")", db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM, cause};
}

// Only a verdict about what the file holds (not a database, damaged, not
// our table, another format) sends it aside. Everything else says something
// about the moment (a lock held by another copy of the game, memory, file
// permissions, a failing disk): the file is then left alone, so that the
// save is there again once the cause is gone.
bool IsAboutContent(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_OK || primary == SQLITE_ERROR || primary == SQLITE_NOTADB ||
         primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT || primary == SQLITE_MISMATCH ||
         primary == SQLITE_RANGE;
}

// Checks that the open file is a sound store and reads every value. Only
// reads: a file that is refused must keep its bytes.
// A value that is no number (text, bytes, or nothing under a whole-number
// key) reads as SQLite converts it, and `noNumbers` says what it was: the
// game, which knows its keys, decides what to say and whether to correct it.
std::optional<Problem> ReadStore(sqlite3* db, MemoryPrefs& values, bool& fresh, NoNumbers& noNumbers) {
  {
    Stmt s = Prepare(db, "PRAGMA quick_check");
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return SqliteProblem(db, "cannot be read");
    std::string verdict = Text(s.get(), 0);
    if (verdict != "ok") return Problem{"is damaged (" + verdict.substr(0, 200) + ")", SQLITE_CORRUPT};
  }
  int version = 0;
  int objects = 0;
  {
    Stmt s = Prepare(db, "PRAGMA user_version");
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return SqliteProblem(db, "cannot be read");
    version = sqlite3_column_int(s.get(), 0);
    s = Prepare(db, "SELECT count(*) FROM sqlite_master");
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return SqliteProblem(db, "cannot be read");
    objects = sqlite3_column_int(s.get(), 0);
  }
  if (version == 0 && objects == 0) {  // a new, empty file
    fresh = true;
    return std::nullopt;
  }
  if (version > kFormat) {
    return Problem{"was written by a newer version of the game (format " + std::to_string(version) + ")"};
  }
  if (version != kFormat)
    return Problem{"is not a preference store (format " + std::to_string(version) + ")"};
  {
    Stmt s = Prepare(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    if (!s) return SqliteProblem(db, "cannot be read");
    std::vector<std::pair<std::string, int>> columns;
    while (sqlite3_step(s.get()) == SQLITE_ROW)
      columns.emplace_back(Text(s.get(), 0), sqlite3_column_int(s.get(), 1));
    const std::vector<std::pair<std::string, int>> expected = {{"key", 1}, {"kind", 0}, {"value", 0}};
    if (columns != expected) return Problem{"has no preference table of the expected shape"};
  }
  Stmt s = Prepare(db, "SELECT key, kind, value FROM prefs");
  if (!s) return SqliteProblem(db, "cannot be read");
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(s.get(), 0) == SQLITE_NULL) continue;
    std::string key = Text(s.get(), 0);
    // A row of a kind this version does not know reads as absent; it stays in
    // the file until the key is written again.
    const int kind = sqlite3_column_int(s.get(), 1);
    if (kind != kKindInt && kind != kKindFloat) continue;
    const int type = sqlite3_column_type(s.get(), 2);
    // A float's NULL is a stored NaN; an int has no such value.
    const bool noNumber =
        type == SQLITE_TEXT || type == SQLITE_BLOB || (type == SQLITE_NULL && kind == kKindInt);
    if (kind == kKindInt) {
      values.SetInt(key, ReadInt(s.get(), 2));
    } else {
      values.SetFloat(key, ReadFloat(s.get(), 2));
    }
    if (noNumber) noNumbers[key] = type == SQLITE_TEXT ? "text" : type == SQLITE_BLOB ? "bytes" : "no value";
  }
  if (rc != SQLITE_DONE) return SqliteProblem(db, "cannot be read");
  return std::nullopt;
}

struct Opened {
  Db db;
  MemoryPrefs values;
  NoNumbers noNumbers;
  bool fresh = false;
  std::optional<Problem> problem;
};

// How a file is opened: to be written; only to be read; read as a file
// that nothing changes, which needs no -shm file beside it (a folder or
// disk that takes no new file) and is right only when there is no log; or
// read with its log into memory, for a log in such a folder.
enum class Access { kWrite, kRead, kUnchanging, kInMemory };

// A file name as an SQLite URI: every byte that could be read as part of
// the URI's syntax (?, #, %) is escaped.
std::string UriOf(const std::string& path, const char* query) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  const std::string name = ec ? path : absolute.string();
  std::string uri = "file:";
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri + query;
}

// The file and its log as one image in a connection of its own, read-only.
int OpenImage(const std::string& path, sqlite3** db) {
  std::string image, log;
  if (!save_files::ReadWhole(path, image)) return SQLITE_CANTOPEN;
  if (save_files::ReadWhole(save_files::LogOf(path), log)) ApplyLog(image, log);
  int rc = sqlite3_open_v2(":memory:", db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) return rc;
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size() ? image.size() : 1));
  if (!bytes) return SQLITE_NOMEM;
  std::copy(image.begin(), image.end(), bytes);
  return sqlite3_deserialize(*db, "main", bytes, sqlite3_int64(image.size()), sqlite3_int64(image.size()),
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
}

Opened OpenAndRead(const std::string& path, const std::string& fileSystem, Access access = Access::kWrite) {
  Opened o;
  sqlite3* raw = nullptr;
  const char* vfs = fileSystem.empty() ? nullptr : fileSystem.c_str();
  int rc;
  if (access == Access::kWrite) {
    rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  } else if (access == Access::kInMemory) {
    rc = OpenImage(path, &raw);
  } else {
    const char* query = access == Access::kRead ? "?mode=ro" : "?mode=ro&immutable=1";
    rc = sqlite3_open_v2(UriOf(path, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs);
  }
  o.db.reset(raw);
  if (rc != SQLITE_OK) {
    o.problem = SqliteProblem(raw, "cannot be opened");
    return o;
  }
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  o.problem = ReadStore(raw, o.values, o.fresh, o.noNumbers);
  return o;
}

// Makes a file that passed ReadStore ready for writing. Returns the error,
// empty on success.
std::string MakeWritable(sqlite3* db, bool fresh) {
  if (sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";
  // WAL with synchronous=NORMAL: a write that returned is in the operating
  // system's hands and survives the process being killed; only a power cut
  // can take the last few back.
  // The store merges its log itself (see LogMerger), so SQLite's own merge,
  // which would run inside a write, is off.
  const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit);
  if (!Run(db, "PRAGMA journal_mode=WAL") || !Run(db, "PRAGMA synchronous=NORMAL") ||
      !Run(db, limit.c_str()) || !Run(db, "PRAGMA wal_autocheckpoint=0")) {
    return sqlite3_errmsg(db);
  }
  if (!fresh) return {};
  static_assert(kFormat == 1, "the schema below writes format 1");
  bool ok = Run(db, "BEGIN IMMEDIATE") &&
            Run(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") &&
            Run(db, "PRAGMA user_version = 1") && Run(db, "COMMIT");
  if (ok) {
    // The new table into the file itself at once: a later merge on a disk
    // that has filled up then has no pages left to add to the file.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return {};
  }
  std::string error = sqlite3_errmsg(db);
  if (!sqlite3_get_autocommit(db)) Run(db, "ROLLBACK");
  return error;
}

struct Statements {
  Stmt put, erase, begin, commit, rollback;
};

// Returns the error, empty on success.
std::string PrepareStatements(sqlite3* db, Statements& s) {
  s.put = Prepare(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  s.erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
  s.begin = Prepare(db, "BEGIN IMMEDIATE");
  s.commit = Prepare(db, "COMMIT");
  s.rollback = Prepare(db, "ROLLBACK");
  if (s.put && s.erase && s.begin && s.commit && s.rollback) return {};
  return sqlite3_errmsg(db);
}

class SqlitePrefs final : public Prefs {
 public:
  SqlitePrefs(Db db, Statements statements, MemoryPrefs values, NoNumbers noNumbers, std::string path,
              std::string fileSystem, LogFn log)
      : db_(std::move(db)),
        put_(std::move(statements.put)),
        erase_(std::move(statements.erase)),
        begin_(std::move(statements.begin)),
        commit_(std::move(statements.commit)),
        rollback_(std::move(statements.rollback)),
        values_(std::move(values)),
        noNumbers_(std::move(noNumbers)),
        path_(std::move(path)),
        log_(std::move(log)) {
    // Without threads in this SQLite the merges run inside the writes, as
    // SQLite's own would.
    if (sqlite3_threadsafe()) merger_ = std::make_unique<LogMerger>(path_, std::move(fileSystem));
    sqlite3_wal_hook(db_.get(), &SqlitePrefs::Committed, this);
  }

  // Saves what is still unsaved, silently: the log may belong to something
  // that is being torn down too.
  ~SqlitePrefs() override {
    SaveUnsaved();
    merger_.reset();  // before the file closes, which merges what is left
  }

  Status status() const override { return {!failing_, error_}; }

  int GetInt(std::string_view key) override { return values_.GetInt(key); }
  float GetFloat(std::string_view key) override { return values_.GetFloat(key); }
  bool HasKey(std::string_view key) override { return values_.HasKey(key); }
  Held HeldAs(std::string_view key) override { return values_.HeldAs(key); }
  std::string NotANumber(std::string_view key) override {
    auto it = noNumbers_.find(key);
    return it == noNumbers_.end() ? std::string() : it->second;
  }

  void SetInt(std::string_view key, int value) override {
    if (Holds(key, value)) return;
    values_.SetInt(key, value);
    Save(key, Value(value));
  }

  void SetFloat(std::string_view key, float value) override {
    if (Holds(key, value)) return;
    values_.SetFloat(key, value);
    Save(key, Value(value));
  }

  void DeleteKey(std::string_view key) override {
    values_.DeleteKey(key);
    Save(key, std::nullopt);
  }

  // The writes are kept back and then saved in one transaction.
  void Together(const std::function<void()>& writes) override {
    if (together_) {
      writes();
      return;
    }
    together_ = true;
    writes();
    together_ = false;
    Flush();
  }

  void Flush() override {
    if (unsaved_.empty()) return;
    if (SaveUnsaved()) {
      Recovered();
    } else {
      Failed();
    }
  }

 private:
  using Change = std::optional<Value>;  // nullopt: the key was deleted

  // The game writes some keys every frame with the value they already hold;
  // skipping those keeps the file from churning. Zero is always written: an
  // int 0 and a float 0 read alike, so the cache cannot tell which is held.
  // Floats compare by bits so that NaN and -0 are written like any change.
  // A value that was no number is always written: the file holds the text.
  bool Holds(std::string_view key, int value) {
    return value != 0 && !IsUnsaved(key) && !IsNoNumber(key) && values_.GetInt(key) == value;
  }
  bool Holds(std::string_view key, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    return bits != 0 && !IsUnsaved(key) && !IsNoNumber(key) &&
           std::bit_cast<std::uint32_t>(values_.GetFloat(key)) == bits;
  }
  bool IsNoNumber(std::string_view key) const { return noNumbers_.find(key) != noNumbers_.end(); }
  bool IsUnsaved(std::string_view key) const { return unsaved_.find(key) != unsaved_.end(); }

  bool Write(std::string_view key, const Change& change) {
    sqlite3_stmt* s = change ? put_.get() : erase_.get();
    // An empty string_view may carry no pointer, which SQLite binds as NULL.
    const char* text = key.data() ? key.data() : "";
    sqlite3_bind_text64(s, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (change) {
      if (const int* i = std::get_if<int>(&*change)) {
        sqlite3_bind_int(s, 2, kKindInt);
        sqlite3_bind_int(s, 3, *i);
      } else {
        sqlite3_bind_int(s, 2, kKindFloat);
        sqlite3_bind_double(s, 3, std::get<float>(*change));
      }
    }
    return Step(s);
  }

  // Writes one change at once (its own transaction); one the file refuses is
  // kept and retried by Flush, so a passing failure loses nothing. While
  // saving fails, changes wait for the next Flush: one try a frame, not one
  // a write.
  void Save(std::string_view key, const Change& change) {
    if (auto n = noNumbers_.find(key); n != noNumbers_.end()) noNumbers_.erase(n);
    if (together_) {
      unsaved_.insert_or_assign(std::string(key), change);
      return;
    }
    auto it = unsaved_.find(key);
    if (it != unsaved_.end()) unsaved_.erase(it);
    if (!failing_) {
      if (Write(key, change) || (ReclaimedLog() && Write(key, change))) {
        if (unsaved_.empty()) Recovered();
        return;
      }
      error_ = sqlite3_errmsg(db_.get());
    }
    unsaved_.insert_or_assign(std::string(key), change);
    Failed();
  }

  // All unsaved changes in one transaction, so a retry that fails half way
  // leaves the file as it was.
  bool SaveUnsaved() {
    if (unsaved_.empty()) return true;
    if (WriteUnsaved() || (ReclaimedLog() && WriteUnsaved())) {
      unsaved_.clear();
      return true;
    }
    return false;
  }
  bool WriteUnsaved() {
    bool ok = Step(begin_.get());
    for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) ok = Write(it->first, it->second);
    ok = ok && Step(commit_.get());
    if (!ok) {
      error_ = sqlite3_errmsg(db_.get());
      if (!sqlite3_get_autocommit(db_.get())) Step(rollback_.get());
    }
    return ok;
  }

  // After a write the disk had no room for: merges the log into the file
  // and cuts the log to nothing, so its space goes back to the disk for the
  // retry. Only when the log holds something and the disk is what refused:
  // failing frames stay cheap.
  bool ReclaimedLog() {
    if ((sqlite3_extended_errcode(db_.get()) & 0xff) != SQLITE_FULL || logPages_ == 0) return false;
    // Waits for a merge of the store's own thread that is under way: only
    // on a full disk, where a lost frame matters less than a lost save.
    std::unique_lock<std::mutex> merge;
    if (merger_) merge = std::unique_lock<std::mutex>(merger_->merging);
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) return false;
    logPages_ = 0;
    return true;
  }

  // After every commit: asks for a merge once the log has grown enough.
  static int Committed(void* self, sqlite3* db, const char* schema, int pages) {
    auto* store = static_cast<SqlitePrefs*>(self);
    store->logPages_ = pages;
    if (pages < kMergePages) return SQLITE_OK;
    if (store->merger_)
      store->merger_->Ask();
    else
      sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
  }

  // One line when saving starts to fail and one when it works again, not a
  // line every frame.
  void Failed() {
    if (failing_) return;
    failing_ = true;
    if (error_.empty()) error_ = sqlite3_errmsg(db_.get());
    Log("could not save to " + path_ + " (" + error_ + "); will retry at the end of every frame");
  }
  void Recovered() {
    error_.clear();
    if (!failing_) return;
    failing_ = false;
    Log("saving to " + path_ + " works again");
  }
  void Log(const std::string& line) {
    if (log_) log_("prefs: " + line);
  }

  Db db_;  // declared first: closed after the statements are finalized
  Stmt put_, erase_, begin_, commit_, rollback_;
  MemoryPrefs values_;  // every value, so reads never touch the file
  NoNumbers noNumbers_;
  std::map<std::string, Change, std::less<>> unsaved_;
  bool failing_ = false;
  bool together_ = false;  // inside Together: writes wait for its end
  std::string error_;
  std::string path_;
  LogFn log_;
  int logPages_ = 0;  // in the log after the last commit
  std::unique_ptr<LogMerger> merger_;
};

// Turns a file that passed ReadStore into a store; `error` gets why not,
// and `o` then keeps the values it read.
std::unique_ptr<Prefs> Start(Opened& o, const std::string& path, const std::string& fileSystem,
                             const LogFn& log, std::string& error) {
  error = MakeWritable(o.db.get(), o.fresh);
  if (!error.empty()) return nullptr;
  Statements statements;
  error = PrepareStatements(o.db.get(), statements);
  if (!error.empty()) return nullptr;
  return std::make_unique<SqlitePrefs>(std::move(o.db), std::move(statements), std::move(o.values),
                                       std::move(o.noNumbers), path, fileSystem, log);
}

// Reads a store that cannot be written: first as SQLite reads any file it
// may not write; when that needs a -shm file that cannot be made (a
// read-only folder or disk): with no log, as a file that does not change,
// and with one, together with its log in memory.
Opened ReadOnly(const std::string& path, const std::string& fileSystem) {
  Opened o = OpenAndRead(path, fileSystem, Access::kRead);
  if (!o.problem) return o;
  std::error_code ec;
  const auto logSize = fs::file_size(save_files::LogOf(path), ec);
  return OpenAndRead(path, fileSystem, !ec && logSize > 0 ? Access::kInMemory : Access::kUnchanging);
}

// The store as it opens when its file can be written, or nothing; says
// nothing. For a store that waits to save: only a save in the state it
// had (a plain file, or none, with plain companions or none) is taken up.
std::unique_ptr<Prefs> OpenToWrite(const std::string& path, const std::string& fileSystem, const LogFn& log) {
  const fs::path folder = fs::path(path).parent_path();
  // Cheap, for a folder or disk that is still read-only.
  if (::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0) return nullptr;
  const std::string logName = save_files::LogOf(path), indexName = save_files::IndexOf(path);
  if (save_files::NotAPlainFile(path) || save_files::NotAPlainFile(logName) ||
      save_files::NotAPlainFile(indexName))
    return nullptr;
  if (!save_files::Taken(path) && (save_files::Taken(logName) || save_files::Taken(indexName))) return nullptr;
  Opened o = OpenAndRead(path, fileSystem);
  if (o.problem) return nullptr;
  std::string error;
  return Start(o, path, fileSystem, log, error);
}

}  // namespace

std::unique_ptr<Prefs> OpenSqlitePrefs(const std::string& path, const LogFn& log,
                                       const StoreOptions& options) {
  auto say = [&](const std::string& line) {
    if (log) log("prefs: " + line);
  };
  const std::string& fileSystem = options.fileSystem;
  // A store in memory: for this session, or until the file can be written.
  auto inMemory = [&](const std::string& line, Opened* read = nullptr) -> std::unique_ptr<Prefs> {
    const bool retries = read != nullptr;
    say(line + (retries ? kUntilSaved : kInMemory));
    WaitingPrefs::Opener open;
    if (retries) open = [path, fileSystem, log] { return OpenToWrite(path, fileSystem, log); };
    return std::make_unique<WaitingPrefs>(read ? std::move(read->values) : MemoryPrefs(),
                                          read ? std::move(read->noNumbers) : NoNumbers(), line, path, log,
                                          std::move(open));
  };
  Opened nothing;  // what a session that waits for a file it never read starts from
  std::error_code ec;
  const fs::path file(path);
  // The data folder of a first run may not exist yet; if it cannot be made,
  // opening the file below says so.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  // A move aside that a kill interrupted is completed first, so that the
  // files that were being moved stay together.
  std::string aside;
  std::string error = save_files::FinishMove(path, aside);
  if (!error.empty()) return inMemory("moving a damaged " + path + " aside was cut short, and finishing it failed (" + error + ")");
  if (!aside.empty()) say("finished moving a damaged " + path + " aside, to " + aside);

  // SQLite itself would follow a link at the file's name. A link on the way
  // to the data folder is the player's own setup and is followed; the
  // save's own names never are, so nothing is written where they point.
  const fs::file_status status = fs::symlink_status(file, ec);
  if (fs::is_symlink(status)) return inMemory(path + " is a link, which is not followed");
  const bool existed = fs::exists(status);
  if (existed && !fs::is_regular_file(status)) return inMemory(path + " is not a regular file");
  const std::string logName = save_files::LogOf(path), indexName = save_files::IndexOf(path);
  if (!existed && (save_files::Taken(logName) || save_files::Taken(indexName))) {
    // A log with no database beside it belongs to a save that is gone: a new
    // store would delete it. It is kept aside, as a damaged save is.
    error = save_files::MoveAside(path, aside);
    if (!error.empty()) return inMemory(logName + " is there without its database, and moving it aside failed (" + error + ")");
    say(logName + " or " + indexName + " was there without its database; moved it to " + aside);
  }
  if (existed && (save_files::NotAPlainFile(logName) || save_files::NotAPlainFile(indexName))) {
    // Not followed: the save is read without what a link points to.
    const std::string head = "the log of " + path + " is a link or no file, which is not followed";
    error = save_files::MoveCompanionsAside(path, aside);
    if (!error.empty()) {
      Opened read = OpenAndRead(path, fileSystem, Access::kUnchanging);
      if (read.problem) return inMemory(head + "; " + path + " is unavailable: " + read.problem->what);
      return inMemory(head + ", and moving it aside failed (" + error + ")", &read);
    }
    say(head + "; moved it to " + aside);
  }

  Opened o = OpenAndRead(path, fileSystem);
  if (!o.problem) {
    if (auto store = Start(o, path, fileSystem, log, error)) return store;
    // The values were read; the session still has them.
    return inMemory("cannot write to " + path + " (" + error + ")", &o);
  }
  const Problem problem = *o.problem;
  if (!existed) return inMemory("cannot create " + path + " (" + problem.cause + ")", &nothing);
  if (!IsAboutContent(problem.rc)) {
    o.db.reset();
    // Often a save that cannot be written just now: read it for the
    // session, and leave the file as it is until it can be written.
    Opened read = ReadOnly(path, fileSystem);
    if (!read.problem) return inMemory("cannot write to " + path + " (" + problem.cause + ")", &read);
    return inMemory(path + " is unavailable: " + problem.what);
  }

  // Let go of the file before moving it, and keep SQLite from folding a
  // leftover -wal into it on close: the file must keep the bytes it had.
  if (o.db) sqlite3_db_config(o.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  o.db.reset();
  const std::string head = path + " " + problem.what;
  error = save_files::MoveAside(path, aside);
  if (!error.empty()) return inMemory(head + ", and moving it aside failed (" + error + ")");
  const std::string moved = head + "; moved it to " + aside;
  Opened fresh = OpenAndRead(path, fileSystem);
  if (fresh.problem)
    return inMemory(moved + ", but cannot create a new store there (" + fresh.problem->cause + ")", &nothing);
  if (auto store = Start(fresh, path, fileSystem, log, error)) {
    say(moved + " and started an empty store");
    return store;
  }
  return inMemory(moved + ", but cannot create a new store there (" + error + ")", &nothing);
}

std::string RunSqlOnFile(const std::string& path, const std::string& sql) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : "out of memory";
  char* message = nullptr;
  rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &message);
  std::string error = rc == SQLITE_OK ? "" : (message ? message : sqlite3_errmsg(raw));
  sqlite3_free(message);
  return error;
}

}  // namespace fr
