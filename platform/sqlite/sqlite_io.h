// Owning handles for SQLite connections and statements, and the two ways
// the store runs SQL of its own fixed text. Only the SQLite backend includes
// this.
#pragma once

#include <sqlite3.h>

#include <memory>

namespace fr::sqlite_io {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

struct FinalizeStmt {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

inline Stmt Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  return Stmt(s);
}

// Runs a statement of fixed text to its end.
inline bool Run(sqlite3* db, const char* sql) {
  Stmt s = Prepare(db, sql);
  if (!s) return false;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
  }
  return rc == SQLITE_DONE;
}

}  // namespace fr::sqlite_io
