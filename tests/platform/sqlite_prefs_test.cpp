#include "platform/sqlite/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs.h"
#include "platform/sqlite/disk_budget.h"

namespace fr {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float>;

#ifdef FR_TEST_TMP
const fs::path kTmpRoot = FR_TEST_TMP;
#else
const fs::path kTmpRoot = fs::temp_directory_path();
#endif

// A fresh folder per test; kept when the test failed, to look at.
class TempDir {
 public:
  explicit TempDir(const fs::path& root = kTmpRoot) {
    fs::create_directories(root);
    std::string name = (root / "sqlite_prefs-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed under " << root;
    path_ = name;
  }
  ~TempDir() {
    std::error_code ec;
    if (!::testing::Test::HasFailure()) fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
  return bytes;
}

// What a key must read as: absent, an int or a float (compared by bits, so
// -0 and NaN count).
void ExpectHolds(Prefs& prefs, std::string_view key, const std::optional<Value>& want) {
  if (!want) {
    EXPECT_FALSE(prefs.HasKey(key));
    EXPECT_EQ(prefs.GetInt(key), 0);
    EXPECT_EQ(prefs.GetFloat(key), 0.0f);
    return;
  }
  EXPECT_TRUE(prefs.HasKey(key));
  if (const int* i = std::get_if<int>(&*want)) {
    EXPECT_EQ(prefs.GetInt(key), *i);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat(key)), 0u) << "an int reads 0 as a float";
    return;
  }
  const float f = std::get<float>(*want);
  EXPECT_EQ(prefs.GetInt(key), 0) << "a float reads 0 as an int";
  if (std::isnan(f)) {
    EXPECT_TRUE(std::isnan(prefs.GetFloat(key)));
  } else {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat(key)), std::bit_cast<std::uint32_t>(f))
        << prefs.GetFloat(key) << " vs " << f;
  }
}

// ---- the semantics every store keeps

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<Prefs>(const std::string& path)> open;
  // Closes and opens the store again; the memory store has nothing to reopen.
  bool reopens;
};
void PrintTo(const StoreKind& kind, std::ostream* os) { *os << kind.name; }

class PrefsSemantics : public ::testing::TestWithParam<StoreKind> {
 protected:
  std::unique_ptr<Prefs> Open() { return GetParam().open(path_); }
  void Reopen(std::unique_ptr<Prefs>& prefs) {
    if (!GetParam().reopens) return;
    prefs.reset();
    prefs = Open();
  }
  TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
};

TEST_P(PrefsSemantics, TypesOverwritesAndDeletesHoldAcrossReopen) {
  struct Step {
    const char* what;
    std::function<void(Prefs&)> act;
    std::optional<Value> want;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Step> steps = {
      {"absent", [](Prefs&) {}, std::nullopt},
      {"int", [](Prefs& p) { p.SetInt("coins", 7); }, 7},
      {"float of the same number replaces the int", [](Prefs& p) { p.SetFloat("coins", 7.0f); }, 7.0f},
      {"float", [](Prefs& p) { p.SetFloat("coins", 2.5f); }, 2.5f},
      {"int 0 replaces float", [](Prefs& p) { p.SetInt("coins", 0); }, 0},
      {"float 0 replaces int 0", [](Prefs& p) { p.SetFloat("coins", 0.0f); }, 0.0f},
      {"int 0 replaces float 0", [](Prefs& p) { p.SetInt("coins", 0); }, 0},
      {"-0", [](Prefs& p) { p.SetFloat("coins", -0.0f); }, -0.0f},
      {"INT_MAX", [](Prefs& p) { p.SetInt("coins", INT_MAX); }, INT_MAX},
      {"INT_MIN written twice", [](Prefs& p) { p.SetInt("coins", INT_MIN), p.SetInt("coins", INT_MIN); },
       INT_MIN},
      {"-FLT_MAX", [](Prefs& p) { p.SetFloat("coins", -FLT_MAX); }, -FLT_MAX},
      {"smallest float", [](Prefs& p) { p.SetFloat("coins", std::numeric_limits<float>::denorm_min()); },
       std::numeric_limits<float>::denorm_min()},
      {"infinity", [&](Prefs& p) { p.SetFloat("coins", inf); }, inf},
      {"NaN", [&](Prefs& p) { p.SetFloat("coins", nan); }, nan},
      {"delete", [](Prefs& p) { p.DeleteKey("coins"); }, std::nullopt},
      {"delete an absent key", [](Prefs& p) { p.DeleteKey("coins"); }, std::nullopt},
      {"written again after delete", [](Prefs& p) { p.SetFloat("coins", 1.5f); }, 1.5f},
  };
  auto prefs = Open();
  prefs->SetInt("other", 3);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(*prefs);
    ExpectHolds(*prefs, "coins", step.want);
    prefs->Flush();
    Reopen(prefs);
    ExpectHolds(*prefs, "coins", step.want);
    ExpectHolds(*prefs, "other", 3);
  }
}

// Keys that would break SQL pasted together from strings, and bytes that a
// C string would cut short.
TEST_P(PrefsSemantics, OddKeysRoundTrip) {
  const std::vector<std::string> keys = {
      "",
      "'",
      "\"",
      "it's",
      "'); DROP TABLE prefs; --",
      "' OR '1'='1",
      "?1",
      ":key",
      "%_*",
      "a",
      std::string("a\0b", 3),
      "\xff\xfe not utf-8",
      "tab\tnew\nline",
      "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87 \xe9\x92\xa5\xe5\x8c\x99",
      std::string(10000, 'k'),
  };
  auto prefs = Open();
  for (std::size_t i = 0; i < keys.size(); ++i) prefs->SetInt(keys[i], static_cast<int>(i) + 1);
  prefs->SetFloat("it's", 0.5f);
  Reopen(prefs);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE("key #" + std::to_string(i));
    if (keys[i] == "it's") {
      ExpectHolds(*prefs, keys[i], 0.5f);
    } else {
      ExpectHolds(*prefs, keys[i], static_cast<int>(i) + 1);
    }
  }
  ExpectHolds(*prefs, "b", std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsSemantics,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const std::string&) -> std::unique_ptr<Prefs> {
                                                       return std::make_unique<MemoryPrefs>();
                                                     },
                                                     false},
                                           StoreKind{"Sqlite",
                                                     [](const std::string& path) {
                                                       return OpenSqlitePrefs(
                                                           path, [](const std::string& line) {
                                                             ADD_FAILURE() << "unexpected log: " << line;
                                                           });
                                                     },
                                                     true}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the SQLite store's file

class SqlitePrefsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Prefs> Open() { return Open(path_); }
  std::unique_ptr<Prefs> Open(const std::string& path) {
    return OpenSqlitePrefs(path, [this](const std::string& line) { log_.push_back(line); });
  }
  // Forks; the child runs `body`, which ends by calling `reportAndWait`: that
  // sends the report to the parent, which then kills the child with SIGKILL
  // while its store is still open. Returns the report.
  using ReportAndWait = std::function<void(const std::string&)>;
  std::string RunChildThenKill(const std::function<void(const ReportAndWait&)>& body) {
    int fds[2];
    if (pipe(fds) != 0) {
      ADD_FAILURE() << "pipe failed";
      return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      body([&](const std::string& report) {
        ssize_t ignored = write(fds[1], report.data(), report.size());
        (void)ignored;
        close(fds[1]);
        for (;;) pause();
      });
      _exit(1);  // the body did not report
    }
    close(fds[1]);
    std::string report;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) report.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own";
    return report;
  }

  TempDir dir_;
  std::string path_ = dir_.File("prefs.db");
  std::vector<std::string> log_;
};

TEST_F(SqlitePrefsTest, WriteSurvivesSigkillRightAfterIt) {
  const std::string report = RunChildThenKill([&](const ReportAndWait& reportAndWait) {
    auto prefs = OpenSqlitePrefs(path_, {});
    prefs->SetInt("coins", 41);
    prefs->SetFloat("volume", 0.25f);
    prefs->SetInt("coins", 42);
    prefs->SetInt("gone", 1);
    prefs->DeleteKey("gone");
    reportAndWait("written");
  });
  ASSERT_EQ(report, "written");
  EXPECT_TRUE(fs::exists(path_ + "-wal")) << "the kill should leave the log to be recovered";
  auto prefs = Open();
  ExpectHolds(*prefs, "coins", 42);
  ExpectHolds(*prefs, "volume", 0.25f);
  ExpectHolds(*prefs, "gone", std::nullopt);
  EXPECT_TRUE(log_.empty());
}

// Writes made together are kept together: killed inside, the file holds
// none of them; killed after, all of them.
TEST_F(SqlitePrefsTest, WritesMadeTogetherSurviveAKillAllOrNone) {
  for (const bool killedInside : {true, false}) {
    SCOPED_TRACE(killedInside ? "killed inside" : "killed after");
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
    {
      auto prefs = Open();
      prefs->SetInt("coins", 10);
      prefs->SetInt("tally", 5);
      prefs->SetInt("run", 2);
    }
    const std::string report = RunChildThenKill([&](const ReportAndWait& reportAndWait) {
      auto prefs = OpenSqlitePrefs(path_, {});
      prefs->Together([&] {
        prefs->SetInt("run", 0);
        prefs->SetInt("coins", prefs->GetInt("coins") + prefs->GetInt("tally"));
        EXPECT_EQ(prefs->GetInt("coins"), 15) << "reads inside see the writes";
        prefs->SetInt("tally", 0);
        if (killedInside) reportAndWait("inside");
      });
      reportAndWait("after");
    });
    ASSERT_EQ(report, killedInside ? "inside" : "after");
    auto prefs = Open();
    ExpectHolds(*prefs, "coins", killedInside ? 10 : 15);
    ExpectHolds(*prefs, "tally", killedInside ? 5 : 0);
    ExpectHolds(*prefs, "run", killedInside ? 2 : 0);
  }
}

// While the file refuses writes, values are still read back and one line
// says so; the next Flush that works saves them all, with one more line.
TEST_F(SqlitePrefsTest, WritesTheFileRefusedAreSavedByALaterFlush) {
  const std::string report = RunChildThenKill([&](const ReportAndWait& reportAndWait) {
    std::vector<std::string> lines;
    auto prefs = OpenSqlitePrefs(path_, [&](const std::string& line) { lines.push_back(line); });
    prefs->SetInt("before", 1);
    // No byte may be written to any file: every write fails with EFBIG.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &limit);
    prefs->SetInt("during", 2);
    prefs->SetFloat("before", 1.5f);
    prefs->Flush();
    std::string out = std::to_string(lines.size()) + " " + std::to_string(prefs->GetInt("during")) + " " +
                      std::to_string(prefs->GetFloat("before")) + "\n";
    setrlimit(RLIMIT_FSIZE, &saved);
    prefs->Flush();
    for (const std::string& line : lines) out += line + "\n";
    reportAndWait(out);
  });
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.substr(0, report.find('\n')), "1 2 1.500000");
  EXPECT_NE(report.find("could not save to " + path_), std::string::npos) << report;
  EXPECT_NE(report.find("saving to " + path_ + " works again"), std::string::npos) << report;
  auto prefs = Open();
  ExpectHolds(*prefs, "during", 2);
  ExpectHolds(*prefs, "before", 1.5f);
}

std::set<std::string> AsideFiles(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("prefs.db.corrupt-", 0) == 0) names.insert(name);
  }
  return names;
}

TEST_F(SqlitePrefsTest, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
  auto realStore = [&](const std::string& sql) {
    auto prefs = Open();
    for (int i = 0; i < 400; ++i) prefs->SetInt("key" + std::to_string(i), i);
    prefs.reset();
    if (!sql.empty()) {
      ASSERT_EQ(RunSqlOnFile(path_, sql), "");
    }
  };
  // The change `sql` makes is only in the -wal: SQLite must not fold it into
  // the refused file when the store lets go of it.
  auto crashedStore = [&](const std::string& sql) {
    auto prefs = Open();
    prefs->SetInt("key1", 1);
    ASSERT_EQ(RunSqlOnFile(path_, sql), "");
    const std::string copy = dir_.File("copy");
    fs::copy_file(path_, copy);
    fs::copy_file(path_ + "-wal", copy + "-wal");
    prefs.reset();
    fs::rename(copy, path_);
    fs::rename(copy + "-wal", path_ + "-wal");
  };
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"random bytes", [&] { WriteBytes(path_, RandomBytes(8192, 1)); }, "cannot be read"},
      {"random bytes with a -wal beside them",
       [&] {
         WriteBytes(path_, RandomBytes(4096, 2));
         WriteBytes(path_ + "-wal", RandomBytes(1000, 3));
       },
       "cannot be read"},
      {"truncated store",
       [&] {
         realStore("");
         fs::resize_file(path_, fs::file_size(path_) / 2);
       },
       "cannot be read"},
      {"newer format, still in its -wal as a crash leaves it",
       [&] { crashedStore("PRAGMA user_version = 2"); }, "newer version of the game (format 2)"},
      {"table of another shape",
       [&] {
         ASSERT_EQ(
             RunSqlOnFile(path_, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version = 1"),
             "");
       },
       "expected shape"},
      {"another program's database", [&] { ASSERT_EQ(RunSqlOnFile(path_, "CREATE TABLE scores(x)"), ""); },
       "not a preference store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
    c.make();
    const std::string bytes = ReadBytes(path_);
    const bool hadWal = fs::exists(path_ + "-wal");
    const std::string walBytes = ReadBytes(path_ + "-wal");
    const std::set<std::string> before = AsideFiles(dir_.path());
    log_.clear();

    auto prefs = Open();

    std::set<std::string> added;
    for (const std::string& name : AsideFiles(dir_.path()))
      if (!before.count(name)) added.insert(name);
    ASSERT_EQ(added.size(), 1u) << "one new folder aside, none overwritten";
    const std::string aside = dir_.File(*added.begin());
    // Compared as a bool: a dump of a binary file helps no one.
    EXPECT_TRUE(ReadBytes(aside + "/prefs.db") == bytes) << "the moved file keeps its bytes";
    if (hadWal) {
      EXPECT_TRUE(ReadBytes(aside + "/prefs.db-wal") == walBytes) << "its -wal moves along";
    }
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(path_ + " "), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find("moved it to " + aside), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(c.says), std::string::npos) << log_[0];

    ExpectHolds(*prefs, "key1", std::nullopt);
    prefs->SetInt("after", 5);
    prefs.reset();
    prefs = Open();
    ExpectHolds(*prefs, "after", 5);
    EXPECT_EQ(log_.size(), 1u) << "the fresh store opens quietly";
  }
}

// A save the game may not read just now (its permissions) is not corrupt:
// it stays where it is, untouched, and the session runs in memory.
TEST_F(SqlitePrefsTest, AFileThatCannotBeOpenedIsLeftAlone) {
  Open()->SetInt("coins", 42);
  fs::permissions(dir_.File(""), fs::perms::all);  // others may write the folder
  fs::permissions(path_, fs::perms::none);
  const std::string report = RunChildThenKill([&](const ReportAndWait& reportAndWait) {
    // As root every file can be read: be someone else.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) reportAndWait("cannot drop root");
    std::vector<std::string> lines;
    auto prefs = OpenSqlitePrefs(path_, [&](const std::string& line) { lines.push_back(line); });
    prefs->SetInt("coins", 7);  // this session's, kept in memory
    reportAndWait(std::to_string(lines.size()) + " " + std::to_string(prefs->GetInt("coins")));
  });
  EXPECT_EQ(report, "1 7");
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(dir_.File("")))
    aside += entry.path().filename().string().find(".corrupt-") != std::string::npos;
  EXPECT_EQ(aside, 0);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  ExpectHolds(*Open(), "coins", 42);
}

TEST_F(SqlitePrefsTest, NoPlaceForAFileFallsBackToMemory) {
  WriteBytes(dir_.File("blocker"), "a file where a folder should be");
  fs::create_directory(dir_.File("folder"));
  const std::vector<std::pair<std::string, const char*>> cases = {
      {dir_.File("blocker") + "/prefs.db", "cannot create"},
      {dir_.File("folder"), "not a regular file"},
  };
  for (const auto& [path, says] : cases) {
    SCOPED_TRACE(path);
    log_.clear();
    auto prefs = Open(path);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(path), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(says), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find("in memory"), std::string::npos) << log_[0];
    prefs->SetInt("coins", 3);
    ExpectHolds(*prefs, "coins", 3);
    prefs->Flush();
  }
  EXPECT_EQ(ReadBytes(dir_.File("blocker")), "a file where a folder should be");
  EXPECT_TRUE(fs::is_empty(dir_.File("folder")));
}

// Someone edited the file: what does not fit reads clamped, never wraps.
TEST_F(SqlitePrefsTest, EditedValuesOutOfRangeReadClamped) {
  Open()->SetInt("seed", 1);
  ASSERT_EQ(RunSqlOnFile(path_,
                         "INSERT INTO prefs VALUES"
                         "('big', 0, 9000000000), ('small', 0, -9000000000), ('huge real', 0, 1e300),"
                         "('fraction', 0, -2.9), ('text', 0, 'abc'), ('null', 0, NULL),"
                         "('float big', 1, 1e300), ('float small', 1, -1e300), ('float text', 1, 'x'),"
                         "('float int', 1, 3), ('unknown kind', 7, 1)"),
            "");
  const std::vector<std::pair<const char*, std::optional<Value>>> cases = {
      {"big", INT_MAX},     {"small", INT_MIN},  {"huge real", INT_MAX},         {"fraction", -2},
      {"text", 0},          {"null", 0},         {"float big", FLT_MAX},         {"float small", -FLT_MAX},
      {"float text", 0.0f}, {"float int", 3.0f}, {"unknown kind", std::nullopt}, {"seed", 1},
  };
  auto prefs = Open();
  for (const auto& [key, want] : cases) {
    SCOPED_TRACE(key);
    ExpectHolds(*prefs, key, want);
  }
  // A value that was no number says what it was, for the game to judge:
  // the store itself says nothing and changes nothing.
  for (const auto& [key, what] : std::vector<std::pair<const char*, const char*>>{
           {"text", "text"}, {"null", "no value"}, {"float text", "text"}, {"big", ""}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(prefs->NotANumber(key), what);
  }
  EXPECT_TRUE(log_.empty());
  prefs->SetInt("unknown kind", 4);
  prefs->SetInt("text", 0);  // the text's reading, stored back: a number again
  prefs.reset();
  prefs = Open();
  ExpectHolds(*prefs, "unknown kind", 4);
  EXPECT_EQ(prefs->NotANumber("text"), "");
  EXPECT_EQ(prefs->NotANumber("null"), "no value");
}

// ---- a disk that fills up

// The store's files on a disk with a byte budget: the budget is lifted
// again whatever the test did.
class FullDiskTest : public SqlitePrefsTest {
 protected:
  ~FullDiskTest() override { SetDiskBudget(-1); }
  std::unique_ptr<Prefs> OpenOnBudget() {
    return OpenSqlitePrefs(path_, [this](const std::string& line) { log_.push_back(line); },
                           {InstallDiskBudget()});
  }
  std::size_t Said(const std::string& part) const {
    return std::size_t(std::count_if(log_.begin(), log_.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }
};

// Thousands of frames' writes on a disk with room for a few times the store:
// the log gives its space back and nothing is lost. Then the disk fills up
// completely: the values stay readable, one line says saving fails, and once
// there is room again everything is written, with one more line.
TEST_F(FullDiskTest, WritesOnANearlyFullDiskLoseNothingAndSavingResumesWhenThereIsRoom) {
  // A new store, as at a first start.
  auto prefs = OpenOnBudget();
  const std::int64_t store = std::int64_t(fs::file_size(path_));
  SetDiskBudget(4 * store);
  for (int i = 0; i < 5000; ++i) {
    prefs->SetInt("key" + std::to_string(i % 20), i);
    prefs->SetFloat("volume", float(i) / 8);
    prefs->Flush();  // the end of a frame
  }
  const std::size_t linesWhileNearlyFull = log_.size();
  EXPECT_TRUE(prefs->status().saving) << prefs->status().why;
  EXPECT_EQ(linesWhileNearlyFull, 0u) << log_[0];
  EXPECT_LE(DiskBudgetUsed(), 4 * store);
  prefs.reset();
  prefs = OpenOnBudget();
  for (int k = 0; k < 20; ++k) ExpectHolds(*prefs, "key" + std::to_string(k), 4980 + k);
  ExpectHolds(*prefs, "volume", 4999.0f / 8);

  SetDiskBudget(0);  // not one byte more
  int frames = 0;
  for (; frames < 200 && prefs->status().saving; ++frames) {
    prefs->SetInt("coins", frames);
    prefs->Flush();
  }
  ASSERT_FALSE(prefs->status().saving) << "a disk with no room never refused a write";
  EXPECT_NE(prefs->status().why, "");
  for (int i = 0; i < 100; ++i) {
    prefs->SetInt("coins", 1000 + i);
    prefs->SetInt("key0", -i);
    prefs->Flush();
  }
  ExpectHolds(*prefs, "coins", 1099);
  EXPECT_EQ(Said("could not save to " + path_), 1u);
  EXPECT_EQ(Said("works again"), 0u);

  SetDiskBudget(-1);
  prefs->Flush();
  EXPECT_TRUE(prefs->status().saving);
  EXPECT_EQ(Said("saving to " + path_ + " works again"), 1u);
  prefs.reset();
  prefs = OpenOnBudget();
  ExpectHolds(*prefs, "coins", 1099);
  ExpectHolds(*prefs, "key0", -99);
  ExpectHolds(*prefs, "key19", 4999);
  EXPECT_EQ(log_.size(), 2u);
}

// The log is merged back into the file as the game plays, off the writes:
// after a burst of writes, the next write once the merge has caught up
// starts the log over, cut back to a small size. Without merges it would
// hold every write of the session.
TEST_F(SqlitePrefsTest, TheLogStaysSmallAsTheGamePlays) {
  auto prefs = Open();
  for (int i = 0; i < 2000; ++i) {
    prefs->SetInt("coins", i);
    prefs->SetInt("key" + std::to_string(i % 30), i);
    prefs->Flush();
  }
  const auto logSize = [&] { return fs::exists(path_ + "-wal") ? fs::file_size(path_ + "-wal") : 0; };
  const std::uintmax_t small = 256 * 1024;
  // The merging thread is given frames to catch up, as a game has between
  // its writes.
  for (int frame = 0; frame < 500 && logSize() > small; ++frame) {
    usleep(10000);
    prefs->SetInt("coins", 2000 + frame);
    prefs->Flush();
  }
  EXPECT_LE(logSize(), small);
  EXPECT_TRUE(log_.empty());
  prefs.reset();
  ExpectHolds(*Open(), "key29", 1979);
}

// A disk already full when the game starts: the save is read and shown,
// its file keeps its bytes while the disk is full, and once there is room
// everything the session changed is written, with one line.
TEST_F(FullDiskTest, AStoreOnAFullDiskAtStartIsReadAndSavedOnceThereIsRoom) {
  {
    auto prefs = OpenOnBudget();
    prefs->SetInt("coins", 42);
    prefs->SetFloat("volume", 0.5f);
    prefs->SetInt("gone", 1);
  }
  const std::string bytes = ReadBytes(path_);
  SetDiskBudget(0);
  auto prefs = OpenOnBudget();
  ExpectHolds(*prefs, "coins", 42);
  ExpectHolds(*prefs, "volume", 0.5f);
  // A session's coins and hats, and a purchase together.
  prefs->Together([&] {
    prefs->SetInt("coins", 43);
    prefs->SetInt("classD1", 1);
  });
  prefs->SetInt("qor1731", 1);
  prefs->DeleteKey("gone");
  for (int frame = 0; frame < 300; ++frame) prefs->Flush();
  ExpectHolds(*prefs, "coins", 43);
  EXPECT_FALSE(prefs->status().saving);
  EXPECT_EQ(ReadBytes(path_), bytes);
  EXPECT_EQ(log_.size(), 1u);
  EXPECT_EQ(Said("cannot write to " + path_), 1u);
  SetDiskBudget(-1);
  int frames = 0;
  for (; frames < 200 && !prefs->status().saving; ++frames) prefs->Flush();
  EXPECT_TRUE(prefs->status().saving);
  EXPECT_LE(frames, 65) << "tried about once a second at most";
  EXPECT_EQ(Said("saving to " + path_ + " works again"), 1u);
  prefs->SetInt("after", 1);
  prefs.reset();
  prefs = OpenOnBudget();
  ExpectHolds(*prefs, "coins", 43);
  ExpectHolds(*prefs, "classD1", 1);
  ExpectHolds(*prefs, "qor1731", 1);
  ExpectHolds(*prefs, "volume", 0.5f);
  ExpectHolds(*prefs, "gone", std::nullopt);
  ExpectHolds(*prefs, "after", 1);
  EXPECT_EQ(log_.size(), 2u);
}

// A save that may be read but not written (the file, or the folder it is
// in, is read-only to the player): its values are read and shown, changes
// stay in memory, one line says why, and the file keeps its bytes.
TEST_F(SqlitePrefsTest, AStoreThatCanBeReadButNotWrittenIsReadAndLeftAsItIs) {
  struct Case {
    const char* name;
    fs::perms folder, file;
  };
  const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const std::vector<Case> cases = {
      {"read-only file", fs::perms::all, r},
      {"read-only folder", rx, fs::perms::all},
      {"both", rx, r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The player below is someone else than root when the tests run as
    // root: the build folder may sit in a folder only root may enter (a CI
    // clone in a private temporary folder), so this save lives under the
    // system's temporary folder, which everyone may enter.
    TempDir dir(getuid() == 0 ? fs::temp_directory_path() : kTmpRoot);
    const std::string path = dir.File("prefs.db");
    {
      auto prefs = Open(path);
      prefs->SetInt("coins", 42);
      prefs->SetFloat("volume", 0.25f);
    }
    const std::string bytes = ReadBytes(path);
    fs::permissions(path, c.file);
    fs::permissions(dir.path(), c.folder);
    const std::string report = RunChildThenKill([&](const ReportAndWait& reportAndWait) {
      // As root every file can be written: be someone else.
      if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) reportAndWait("cannot drop root");
      std::vector<std::string> lines;
      auto prefs = OpenSqlitePrefs(path, [&](const std::string& line) { lines.push_back(line); });
      std::string out =
          std::to_string(prefs->GetInt("coins")) + " " + std::to_string(prefs->GetFloat("volume"));
      prefs->SetInt("coins", 7);
      prefs->Flush();
      out += " " + std::to_string(prefs->GetInt("coins")) + " " +
             (prefs->status().saving ? "saving" : "not saving");
      for (const std::string& line : lines) out += "\n" + line;
      reportAndWait(out);
    });
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_EQ(report.substr(0, report.find('\n')), "42 0.250000 7 not saving");
    EXPECT_NE(report.find("cannot write to " + path), std::string::npos) << report;
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_FALSE(fs::exists(path + "-wal") && fs::file_size(path + "-wal") > 0);
  }
}

}  // namespace
}  // namespace fr

namespace fr {
namespace {

// Everything in `dir` but the live store's own files, by name.
std::set<std::string> Beside(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name != "prefs.db" && name != "prefs.db-wal" && name != "prefs.db-shm") names.insert(name);
  }
  return names;
}

// The files of a folder, by name, with their bytes.
std::map<std::string, std::string> Contents(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename().string()] = ReadBytes(e.path());
  return files;
}

// A damaged save being moved aside, killed at each step of the move, and a
// log left without its database: the next start puts the files together
// into one folder aside, deletes none, and starts a fresh store.
TEST_F(SqlitePrefsTest, AMoveAsideCutShortAndALogWithoutItsDatabaseEndTogetherAside) {
  const std::map<std::string, std::string> save = {
      {"prefs.db", RandomBytes(4096, 5)}, {"prefs.db-wal", RandomBytes(900, 6)}, {"prefs.db-shm", RandomBytes(300, 7)}};
  struct Case {
    const char* name;
    std::set<std::string> gathered;  // already in the folder of the move
    std::set<std::string> left;      // still in the data folder
    const char* says;
  };
  const std::vector<Case> cases = {
      {"killed as the move began", {}, {"prefs.db", "prefs.db-wal", "prefs.db-shm"}, "moved it to"},
      {"killed after the database", {"prefs.db"}, {"prefs.db-wal", "prefs.db-shm"}, "finished moving"},
      {"killed after the log", {"prefs.db", "prefs.db-wal"}, {"prefs.db-shm"}, "finished moving"},
      {"killed before the folder's rename", {"prefs.db", "prefs.db-wal", "prefs.db-shm"}, {}, "finished moving"},
      {"a log and its index without a database", {}, {"prefs.db-wal", "prefs.db-shm"}, "without its database"},
      {"a lone log", {}, {"prefs.db-wal"}, "without its database"},
      {"a lone index", {}, {"prefs.db-shm"}, "without its database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path gathering = dir.File("prefs.db.moving-aside");
    if (!c.gathered.empty() || std::string(c.name) == "killed as the move began") fs::create_directory(gathering);
    std::map<std::string, std::string> want;
    for (const auto& name : c.gathered) WriteBytes((gathering / name).string(), save.at(name)), want[name] = save.at(name);
    for (const auto& name : c.left) WriteBytes(dir.File(name), save.at(name)), want[name] = save.at(name);
    log_.clear();

    auto prefs = Open(dir.File("prefs.db"));

    const std::set<std::string> beside = Beside(dir.path());
    ASSERT_EQ(beside.size(), 1u) << ::testing::PrintToString(beside);
    EXPECT_EQ(beside.begin()->rfind("prefs.db.corrupt-", 0), 0u) << *beside.begin();
    const auto got = Contents(dir.path() / *beside.begin());
    EXPECT_EQ(got.size(), want.size());
    // The index is SQLite's to reset as it opens the file; the other two
    // keep their bytes.
    for (const auto& [name, bytes] : want)
      EXPECT_TRUE(got.count(name) && (name == "prefs.db-shm" || got.at(name) == bytes)) << name << " aside";
    ASSERT_EQ(log_.size(), 1u) << ::testing::PrintToString(log_);
    EXPECT_NE(log_[0].find(c.says), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(*beside.begin()), std::string::npos) << log_[0];
    EXPECT_TRUE(prefs->status().saving);
    prefs->SetInt("coins", 3);
    prefs.reset();
    ExpectHolds(*Open(dir.File("prefs.db")), "coins", 3);
    EXPECT_EQ(log_.size(), 1u) << "the fresh store opens quietly";
  }
}

// A link at the save's name or at its companions is never followed: the
// game writes nowhere else, and makes nothing outside its folder.
TEST_F(SqlitePrefsTest, LinksAtTheSaveOrItsCompanionsAreNotFollowed) {
  TempDir elsewhere;
  const std::string target = elsewhere.File("other.db");
  {
    auto other = Open(target);
    other->SetInt("coins", 5);
  }
  const std::string targetBytes = ReadBytes(target);
  struct Case {
    const char* name;
    std::string link, to;
    int coins;     // read through the store
    bool saving;
  };
  const std::vector<Case> cases = {
      {"the save, to another store", "prefs.db", target, 0, false},
      {"the save, to nothing", "prefs.db", elsewhere.File("made.db"), 0, false},
      {"the log", "prefs.db-wal", elsewhere.File("log"), 42, true},
      {"the index", "prefs.db-shm", elsewhere.File("index"), 42, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (c.link != "prefs.db") Open(dir.File("prefs.db"))->SetInt("coins", 42);
    fs::create_symlink(c.to, dir.File(c.link));
    log_.clear();
    {
      auto prefs = Open(dir.File("prefs.db"));
      EXPECT_EQ(prefs->GetInt("coins"), c.coins);
      EXPECT_EQ(prefs->status().saving, c.saving);
      prefs->SetInt("coins", 9);
      prefs->Flush();
    }
    ASSERT_EQ(log_.size(), 1u) << ::testing::PrintToString(log_);
    EXPECT_NE(log_[0].find("not followed"), std::string::npos) << log_[0];
    EXPECT_EQ(ReadBytes(target), targetBytes);
    EXPECT_EQ(fs::directory_iterator(elsewhere.path())->path(), target) << "nothing made outside";
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1);
    if (c.saving) {
      ExpectHolds(*Open(dir.File("prefs.db")), "coins", 9);
    }
  }
  // A link on the way to the data folder is the player's: followed.
  TempDir real;
  fs::create_directory_symlink(real.path(), elsewhere.File("folder"));
  log_.clear();
  Open(elsewhere.File("folder") + "/prefs.db")->SetInt("coins", 11);
  EXPECT_TRUE(log_.empty()) << log_[0];
  ExpectHolds(*Open(real.File("prefs.db")), "coins", 11);
}

// A kill leaves the log and no index; in a read-only folder SQLite cannot
// make the index it needs to read the log. The save is read with its log
// all the same, and the folder is left as it is.
TEST_F(SqlitePrefsTest, ALogWithoutItsIndexInAReadOnlyFolderIsRead) {
  TempDir dir(getuid() == 0 ? fs::temp_directory_path() : kTmpRoot);
  const std::string path = dir.File("prefs.db");
  {
    auto prefs = Open(path);
    prefs->SetInt("seed", 1);
  }
  // The values only in the log, as a kill leaves them.
  {
    auto prefs = Open(path);
    prefs->SetInt("coins", 70);
    prefs->SetInt("classD1", 1);
    prefs->SetFloat("volume", 0.25f);
    fs::copy_file(path, dir.File("copy"));
    fs::copy_file(path + "-wal", dir.File("copy-wal"));
  }
  fs::rename(dir.File("copy"), path);
  fs::rename(dir.File("copy-wal"), path + "-wal");
  ASSERT_FALSE(fs::exists(path + "-shm"));
  ASSERT_GT(fs::file_size(path + "-wal"), 0u);
  const fs::perms rx = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(dir.path(), rx);
  const std::string report = RunChildThenKill([&](const ReportAndWait& reportAndWait) {
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) reportAndWait("cannot drop root");
    auto prefs = OpenSqlitePrefs(path, {});
    reportAndWait(std::to_string(prefs->GetInt("coins")) + " " + std::to_string(prefs->GetInt("classD1")) + " " +
                  std::to_string(prefs->GetFloat("volume")) + " " + std::to_string(prefs->GetInt("seed")));
  });
  fs::permissions(dir.path(), fs::perms::all);
  EXPECT_EQ(report, "70 1 0.250000 1");
  EXPECT_FALSE(fs::exists(path + "-shm"));
}

}  // namespace
}  // namespace fr
