// Saves that a crash, a full disk, another program or a hand edit left in a
// strange state: the game opens each one with the real store, plays the menu
// and resumes the run at its checkpoint, says what it corrected in one line,
// and keeps the rest of the player's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "content/levels.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "platform/sqlite/sqlite_prefs.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "run/stored_values.h"
#include "run/story_manager.h"
#include "shop/shop_controller.h"

namespace fr {
namespace {

namespace fs = std::filesystem;

// A player's progress at a checkpoint: coins in the wallet, a tally not yet
// credited, settings, hats, a bleeding and the warhead's switches.
const std::map<std::string, int> kInts = {
    {keys::kCoins, 120},
    {keys::kGetedCoins, 30},
    {keys::kGetedCoinsSave, 30},
    {keys::kGameStarted, 1},
    {keys::kLanguageID, 2},
    {keys::kStartTypeID, 1},
    {keys::kFirstLaunch, 1},
    {keys::kIsGameStarted, 1},
    {"classD", 1},
    {"qor173", 0},
    {"qor096", 1},
    {"classD1", 1},
    {"qor0961", 1},
    {keys::kAlphaAccess, 1},
    {keys::kAlpha, 1},
    {keys::kAlphaLaunched, 0},
    {keys::kCodeSaved, 4},
    {keys::kGdpr, 1},
};
// A bleeding at count 2 with a limit of 9, and two illnesses that are not running: status -1 with
// limit 0. The values are small whole numbers, which a float holds exactly, so the test can
// compare them with plain equality after the round trip through the file.
const std::map<std::string, float> kFloats = {
    {keys::kBloodStatus, 2}, {keys::kMaxBlood, 9},       {keys::kColdStatus, -1},
    {keys::kMaxCold, 0},     {keys::kNuclearStatus, -1}, {keys::kMaxNuclear, 0},
};

// The root under which each case gets a numbered directory of its own. A build that defines
// FR_TEST_TMP chooses the place, otherwise the system's temporary directory is used.
std::string Dir() {
#ifdef FR_TEST_TMP
  return std::string(FR_TEST_TMP) + "/hostile_saves";
#else
  return (fs::temp_directory_path() / "fr_hostile_saves").string();
#endif
}

// Replaces the whole content. Binary mode keeps line ends in the bytes as they are, and the
// temporary stream closes at the end of the statement, so the damage is in the file before the
// store opens it.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated. Each byte is the
// low eight bits of one draw.
std::string Garbage(std::size_t n) {
  std::mt19937 rng(7);
  std::string s(n, '\0');
  for (char& c : s) c = char(rng() & 0xff);
  return s;
}

std::string Sql(const std::string& path, const std::string& sql) { return RunSqlOnFile(path, sql); }

// One row of the table: how to spoil a seeded save, and what the game must say and hold
// afterwards. The damage runs after the seeding store is gone and before the game opens the file.
struct Case {
  const char* name;
  std::function<void(const std::string& path)> damage;
  // Matched as a part of the line, so a row may leave out the rest. It quotes the value as it was
  // read, not as it was stored: coins of 99999999999 are reported as 2147483647.
  const char* says;  // in the one line of the recovery
  // The progress this case changes, as it reads after the recovery; every
  // other value of the checkpoint must read as it was stored.
  std::map<std::string, int> ints = {};
  // Empty by default, as are the ints, so a row names just what differs from the seeded values.
  std::map<std::string, float> floats = {};
  bool wholeFile = false;  // nothing of the file could be kept
};

// The text in `set` goes into the statement as it stands, so a row can change the kind and the
// value together or store NULL. UPDATE adds no row: the key must be among the seeded ones, or
// nothing is damaged.
std::string Update(const std::string& key, const std::string& set) {
  return "UPDATE prefs SET " + set + " WHERE key = '" + key + "'";
}

// Built once and returned by reference, because the test takes a case's number from its address in
// this vector. One damaged value may need several entries: with gameStarted 7 the tally of 30
// joins the 120 coins, so coins read 150 and getedCoins 0. The hat rows list the damaged number
// itself, since it stays in the store and is only reported.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // The file itself.
      {"garbage bytes",
       [](const std::string& p) { WriteFile(p, Garbage(9000)); },
       "moved it to",
       {},
       {},
       true},
      {"a truncated file",
       [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 3); },
       "moved it to",
       {},
       {},
       true},
      {"a file of another program",
       [](const std::string& p) {
         // The seeded file has to go first, or the new table would be added beside the preferences
         // and the file would still be a preference store.
         fs::remove(p);
         // A failed ASSERT here leaves only this lambda; the test itself goes on to open whatever
         // is at the path.
         ASSERT_EQ(Sql(p, "CREATE TABLE scores(name TEXT, points INTEGER)"), "");
       },
       "not a preference store",
       {},
       {},
       true},
      {"a picture in its place",
       [](const std::string& p) { WriteFile(p, std::string("\x89PNG\r\n\x1a\n", 8) + Garbage(500)); },
       "moved it to",
       {},
       {},
       true},
      {"a directory in its place",
       [](const std::string& p) {
         // A directory cannot be made while a file holds the name.
         fs::remove(p);
         fs::create_directory(p);
       },
       "is not a regular file",
       {},
       {},
       true},
      // Values of the wrong type.
      {"a float under an int key",
       [](const std::string& p) { Sql(p, Update("coins", "kind = 1, value = 120.5")); },
       "coins 120.5 is out of range: read as 120",
       {{"coins", 120}}},
      {"text under a key",
       [](const std::string& p) { Sql(p, Update("coins", "value = 'plenty'")); },
       "coins holds text",
       {{"coins", 0}}},
      {"bytes under a key",
       [](const std::string& p) { Sql(p, Update("getedCoins", "value = x'0102'")); },
       "getedCoins holds bytes",
       {{"getedCoins", 0}}},
      // Ids out of their range.
      {"language 42",
       [](const std::string& p) { Sql(p, Update("LanguageID", "value = 42")); },
       "LanguageID 42 is out of range",
       {{"LanguageID", 8}}},
      {"start type 5",
       [](const std::string& p) { Sql(p, Update("StartTypeID", "value = 5")); },
       "StartTypeID 5 is out of range",
       {{"StartTypeID", 1}}},
      {"hat of classD 9",
       [](const std::string& p) { Sql(p, Update("classD", "value = 9")); },
       "classD 9 is not a hat",
       {{"classD", 9}}},
      {"hat of qor173 -2",
       [](const std::string& p) { Sql(p, Update("qor173", "value = -2")); },
       "qor173 -2 is not a hat",
       {{"qor173", -2}}},
      {"hat of qor096 99",
       [](const std::string& p) { Sql(p, Update("qor096", "value = 99")); },
       "qor096 99 is not a hat",
       {{"qor096", 99}}},
      // A run state the game never writes settles the run it stood for:
      // its tally reaches the wallet once.
      {"gameStarted 7",
       [](const std::string& p) { Sql(p, Update("gameStarted", "value = 7")); },
       "gameStarted 7 is out of range",
       {{"gameStarted", 0}, {"coins", 150}, {"getedCoins", 0}}},
      {"warhead launched 7",
       [](const std::string& p) { Sql(p, Update("alphaLaunched", "value = 7")); },
       "alphaLaunched 7 is out of range",
       {{"alphaLaunched", 1}}},
      {"warhead switch -3",
       [](const std::string& p) { Sql(p, Update("alpha", "value = -3")); },
       "alpha -3 is out of range",
       {{"alpha", 0}}},
      {"warhead access 2",
       [](const std::string& p) { Sql(p, Update("alphaAccess", "value = 2")); },
       "alphaAccess 2 is out of range",
       {{"alphaAccess", 1}}},
      // Coins and tallies.
      {"negative coins",
       [](const std::string& p) { Sql(p, Update("coins", "value = -50")); },
       "coins -50 is out of range: read as 0",
       {{"coins", 0}}},
      {"coins at the int limit",
       [](const std::string& p) { Sql(p, Update("coins", "value = 2147483647")); },
       "coins 2147483647 is out of range",
       {{"coins", kMaxStoredCoins}}},
      {"coins past the int limit",
       [](const std::string& p) { Sql(p, Update("coins", "value = 99999999999")); },
       "coins 2147483647 is out of range",
       {{"coins", kMaxStoredCoins}}},
      {"negative tally",
       [](const std::string& p) { Sql(p, Update("getedCoins", "value = -1")); },
       "getedCoins -1 is out of range: read as 0",
       {{"getedCoins", 0}}},
      {"tally at the int limit",
       [](const std::string& p) { Sql(p, Update("getedCoins", "value = 2147483647")); },
       "getedCoins 2147483647 is out of range",
       {{"getedCoins", kMaxStoredCoins}}},
      // Condition values.
      {"NaN bleeding",
       [](const std::string& p) { Sql(p, Update("BloodStatus", "value = NULL")); },
       "BloodStatus nan is not a condition: read as -1",
       {},
       {{"BloodStatus", -1}}},
      {"infinite bleeding",
       [](const std::string& p) { Sql(p, Update("BloodStatus", "value = 9e999")); },
       "BloodStatus inf is not a condition",
       {},
       // Past the bleeding's limit of 9: one scene end left.
       {{"BloodStatus", 8}}},
      {"NaN limit of a running bleeding",
       [](const std::string& p) { Sql(p, Update("MaxBlood", "value = NULL")); },
       "MaxBlood nan is no count the affliction draws: read as 12",
       {},
       {{"MaxBlood", 12}}},
      {"limit past the bleeding's range",
       [](const std::string& p) { Sql(p, Update("MaxBlood", "value = 1e30")); },
       "MaxBlood 1e+30 is no count the affliction draws: read as 12",
       {},
       {{"MaxBlood", 12}}},
      {"minus infinite limit with no illness",
       [](const std::string& p) { Sql(p, Update("MaxCold", "value = -9e999")); },
       "MaxCold -inf is no count: read as 0",
       {},
       {{"MaxCold", 0}}},
  };
  return cases;
}

// True for a line that begins with "prefs:" or has "stored " anywhere in it. A new wording of a
// correction must keep to one of these forms, or the test will not count it.
bool IsRecoveryLine(const std::string& line) {
  return line.rfind("prefs:", 0) == 0 || line.find("stored ") != std::string::npos;
}

// Searches depth first from the roots without asking whether an object is active, so a panel that
// is still hidden is found too. Returns null when nothing matches.
Object* FindWith(Engine& e, const std::function<bool(Object&)>& match) {
  std::vector<Object*> stack;
  for (auto& r : e.roots()) stack.push_back(r.get());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (match(*o)) return o;
    for (auto& c : o->children()) stack.push_back(c.get());
  }
  return nullptr;
}

TEST(HostileSaves, EachIsRecoveredWithOneLineAndTheRestOfTheProgressKept) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The case's index names its directory, so the first case works in "/0" and no two cases share
    // a file.
    const std::string dir = Dir() + "/" + std::to_string(&c - Cases().data());
    // Clears what an earlier run left, which may include old saves that were moved aside.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = dir + "/prefs.db";
    {
      // The block ends this store's life before the damage is done, so two owners never work on
      // the file at once.
      auto seed = OpenSqlitePrefs(path, nullptr);
      for (const auto& [k, v] : kInts) seed->SetInt(k, v);
      for (const auto& [k, v] : kFloats) seed->SetFloat(k, v);
    }
    c.damage(path);

    // Declared before the services and the engine, which log into it by reference, so it outlives
    // them.
    std::vector<std::string> lines;
    auto log = [&](const std::string& l) { lines.push_back(l); };
    Services s = MakeHeadlessServices(3, "English");
    s.physics = MakeBox2DPhysics();
    s.ads = std::make_unique<AdsSdk>(AdsSdk::Options{AdsMode::Never});
    // Opens the damaged file, so a line about the file itself can come before there is an engine.
    s.prefs = OpenSqlitePrefs(path, log);
    // The store and the engine write to the same list, so a correction reported by both would be
    // counted twice.
    s.logSink = log;
    Engine e(std::move(s));
    RegisterLevels(e);

    // The menu with its settings, and the shop opened once.
    e.LoadLevelNow("Menu");
    for (int i = 0; i < 3; ++i) e.StepFrame();
    Object* shop = FindWith(e, [](Object& o) { return o.Get<Shop_controller>() != nullptr; });
    ASSERT_NE(shop, nullptr);
    // An object shows only when its parents are active as well, so the whole chain up to the root
    // is switched on.
    for (Object* o = shop; o; o = o->parent()) o->SetActive(true);
    for (int i = 0; i < 3; ++i) e.StepFrame();
    // The run resumes at its checkpoint.
    e.LoadLevelNow("SampleScene");
    for (int i = 0; i < 5; ++i) e.StepFrame();

    std::vector<std::string> recovery;
    for (const std::string& l : lines)
      if (IsRecoveryLine(l)) recovery.push_back(l);
    // Exactly one line over both levels: a value read by the menu and again by the game must not
    // be reported twice. It is an ASSERT because the next check reads the first element.
    ASSERT_EQ(recovery.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(recovery[0].find(c.says), std::string::npos) << recovery[0];

    Prefs& p = e.prefs();
    if (c.wholeFile) {
      // Nothing to keep: a fresh progress that plays, and the old file
      // still there to be looked at.
      EXPECT_EQ(p.GetInt(keys::kCoins), 0);
      // Only the directory case may leave a directory at the path. The std::string makes this a
      // comparison of text rather than of pointers.
      EXPECT_EQ(fs::is_directory(path), std::string(c.says) == "is not a regular file");
      // Saving goes on with a new file in the other whole-file cases, but must be reported as off
      // while a directory holds the path.
      EXPECT_EQ(p.status().saving, !fs::is_directory(path));
      continue;
    }
    EXPECT_TRUE(p.status().saving);
    // Goes through all seeded keys, not just the damaged one, which is what proves the rest was
    // kept. With negative coins, for example, coins must read 0 while getedCoins still reads 30.
    for (const auto& [k, stored] : kInts) {
      const auto fixed = c.ints.find(k);
      EXPECT_EQ(p.GetInt(k), fixed == c.ints.end() ? stored : fixed->second) << k;
    }
    for (const auto& [k, stored] : kFloats) {
      const auto fixed = c.floats.find(k);
      const float want = fixed == c.floats.end() ? stored : fixed->second;
      // NaN is not equal to itself, so an expected NaN needs its own check.
      if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(p.GetFloat(k))) << k;
      } else {
        EXPECT_EQ(p.GetFloat(k), want) << k;
      }
    }
    // What the resumed run holds.
    auto* gm = e.Find("GameManager")->Get<GameManager>();
    // A row that changes gameStarted settles the run, so there is none to resume and these checks
    // do not apply.
    if (c.ints.count(keys::kGameStarted) == 0) {
      EXPECT_TRUE(gm->isStarted);
      // Compared with the store rather than with the seeded 30, because the tally rows correct it:
      // a stored -1 must be 0 in both places.
      EXPECT_EQ(gm->getedCoins, p.GetInt(keys::kGetedCoins));
    }
  }
}

}  // namespace
}  // namespace fr
