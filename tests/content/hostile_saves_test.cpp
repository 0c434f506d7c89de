// Saves that a crash, a full disk, another program or a hand edit left in a
// strange state: the game opens each one with the real store, plays the menu
// and resumes the run at its checkpoint, says what it corrected in one line,
// and keeps the rest of the player's progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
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

struct Case {
  const char* name;
  std::function<void(const std::string& path)> damage;
  const char* says;  // in the one line of the recovery; none for a value read as it was
  // The progress this case changes, as it reads after the recovery; every
  // other value of the checkpoint must read as it was stored.
  std::map<std::string, int> ints = {};
  std::map<std::string, float> floats = {};
  bool wholeFile = false;  // nothing of the file could be kept
  std::function<void(Engine&)> also = {};  // what else the resumed run must show
};

// The text in `set` goes into the statement as it stands, so a row can change the kind and the
// value together or store NULL. UPDATE adds no row: the key must be among the seeded ones, or
// nothing is damaged.
std::string Update(const std::string& key, const std::string& set) {
  return "UPDATE prefs SET " + set + " WHERE key = '" + key + "'";
}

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
         fs::remove(p);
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
         fs::remove(p);
         fs::create_directory(p);
       },
       "is not a regular file",
       {},
       {},
       true},
      // Values of the wrong type.
      // Values of the other type: read as a number of the key's type, with a
      // line only when the number had to change, and stored back.
      {"a fraction under an int key",
       [](const std::string& p) { Sql(p, Update("coins", "kind = 1, value = 120.5")); },
       "coins 120.5 is not a whole number: read as 120",
       {{"coins", 120}}},
      {"a whole float under the language",
       [](const std::string& p) { Sql(p, Update("LanguageID", "kind = 1, value = 2.0")); },
       nullptr},
      {"a fraction under the start type",
       [](const std::string& p) { Sql(p, Update("StartTypeID", "kind = 1, value = 1.5")); },
       "StartTypeID 1.5 is not a whole number: read as 1"},
      {"a float out of the list under the ads row",
       [](const std::string& p) { Sql(p, "INSERT INTO prefs VALUES('AdID', 1, 3.0)"); },
       "AdID 3 is out of range: read as 0",
       {{"AdID", 0}}},
      {"a float under a worn hat",
       [](const std::string& p) { Sql(p, Update("qor096", "kind = 1, value = 1.0")); },
       nullptr},
      {"a bought hat held as a float",
       [](const std::string& p) { Sql(p, Update("classD1", "kind = 1, value = 1.0")); },
       nullptr},
      {"an int under a running condition",
       [](const std::string& p) { Sql(p, Update("BloodStatus", "kind = 0, value = 2")); },
       nullptr},
      {"an int -1 under a condition that is not running",
       [](const std::string& p) { Sql(p, Update("ColdStatus", "kind = 0, value = -1")); },
       nullptr,
       {},
       {},
       false,
       [](Engine& e) { EXPECT_EQ(e.Find("PlayerStatus")->Get<PlayerStats>()->ColdStatus, -1); }},
      // A hat is owned when its key holds exactly 1.
      {"an owned hat of 5",
       [](const std::string& p) { Sql(p, Update("qor0961", "value = 5")); },
       "qor0961 5 is out of range: read as 0",
       {{"qor0961", 0}}},
      {"an owned hat of -1",
       [](const std::string& p) { Sql(p, "INSERT INTO prefs VALUES('qor1731', 0, -1)"); },
       "qor1731 -1 is out of range: read as 0"},
      // An older or damaged checkpoint without the condition: nothing runs.
      {"no condition at the checkpoint",
       [](const std::string& p) {
         Sql(p, "DELETE FROM prefs WHERE key IN ('BloodStatus', 'ColdStatus', 'NuclearStatus', 'MaxBlood', "
                "'MaxCold', 'MaxNuclear')");
       },
       nullptr,
       {},
       {{"BloodStatus", 0}, {"MaxBlood", 0}, {"ColdStatus", 0}, {"MaxCold", 0}, {"NuclearStatus", 0},
        {"MaxNuclear", 0}},
       false,
       [](Engine& e) {
         auto* ps = e.Find("PlayerStatus")->Get<PlayerStats>();
         EXPECT_EQ(ps->BloodStatus, -1);
         EXPECT_EQ(ps->ColdStatus, -1);
         EXPECT_EQ(ps->NuclearStatus, -1);
       }},
      // A running affliction whose limit was lost: taken as not running.
      {"a running condition without its limit",
       [](const std::string& p) { Sql(p, "DELETE FROM prefs WHERE key = 'MaxBlood'"); },
       "MaxBlood is missing for a running affliction",
       {},
       {{"BloodStatus", -1}, {"MaxBlood", 0}},
       false,
       [](Engine& e) { EXPECT_EQ(e.Find("PlayerStatus")->Get<PlayerStats>()->BloodStatus, -1); }},
      {"text under a key",
       [](const std::string& p) { Sql(p, Update("coins", "value = 'plenty'")); },
       "stored coins holds text, not a number: read as 0",
       {{"coins", 0}}},
      {"bytes under a key",
       [](const std::string& p) { Sql(p, Update("getedCoins", "value = x'0102'")); },
       "getedCoins holds bytes",
       {{"getedCoins", 0}}},
      // Ids out of their range: a settings row reads as its list's first
      // value, a hat as the first hat.
      {"language 12",
       [](const std::string& p) { Sql(p, Update("LanguageID", "value = 12")); },
       "LanguageID 12 is out of range: read as 0",
       {{"LanguageID", 0}}},
      {"start type 5",
       [](const std::string& p) { Sql(p, Update("StartTypeID", "value = 5")); },
       "StartTypeID 5 is out of range: read as 0",
       {{"StartTypeID", 0}}},
      {"hat of classD 9",
       [](const std::string& p) { Sql(p, Update("classD", "value = 9")); },
       "classD 9 is out of range: read as 0",
       {{"classD", 0}}},
      {"hat of qor173 -2",
       [](const std::string& p) { Sql(p, Update("qor173", "value = -2")); },
       "qor173 -2 is out of range: read as 0",
       {{"qor173", 0}}},
      {"hat of qor096 2",
       [](const std::string& p) { Sql(p, Update("qor096", "value = 2")); },
       "qor096 2 is out of range: read as 0",
       {{"qor096", 0}}},
      // A run state the game never writes settles the run it stood for:
      // its tally reaches the wallet once.
      {"gameStarted 7",
       [](const std::string& p) { Sql(p, Update("gameStarted", "value = 7")); },
       "gameStarted 7 is out of range",
       {{"gameStarted", 0}, {"coins", 150}, {"getedCoins", 0}}},
      // A warhead switch is on when it holds 1, off otherwise.
      {"warhead launched 7",
       [](const std::string& p) { Sql(p, Update("alphaLaunched", "value = 7")); },
       "alphaLaunched 7 is out of range: read as 0",
       {{"alphaLaunched", 0}}},
      {"warhead switch -3",
       [](const std::string& p) { Sql(p, Update("alpha", "value = -3")); },
       "alpha -3 is out of range: read as 0",
       {{"alpha", 0}}},
      {"warhead access 2",
       [](const std::string& p) { Sql(p, Update("alphaAccess", "value = 2")); },
       "alphaAccess 2 is out of range: read as 0",
       {{"alphaAccess", 0}}},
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

// The whole game on the save at `path`, with no ads, its lines to `log`.
std::unique_ptr<Engine> GameOnSave(const std::string& path, const std::function<void(const std::string&)>& log) {
  Services s = MakeHeadlessServices(3, "English");
  s.physics = MakeBox2DPhysics();
  s.ads = std::make_unique<AdsSdk>(AdsSdk::Options{AdsMode::Never});
  s.prefs = OpenSqlitePrefs(path, log);
  s.logSink = log;
  auto e = std::make_unique<Engine>(std::move(s));
  RegisterLevels(*e);
  return e;
}

TEST(HostileSaves, EachIsRecoveredWithOneLineAndTheRestOfTheProgressKept) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string dir = Dir() + "/" + std::to_string(&c - Cases().data());
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = dir + "/prefs.db";
    {
      auto seed = OpenSqlitePrefs(path, nullptr);
      for (const auto& [k, v] : kInts) seed->SetInt(k, v);
      for (const auto& [k, v] : kFloats) seed->SetFloat(k, v);
    }
    c.damage(path);

    std::vector<std::string> lines;
    auto log = [&](const std::string& l) { lines.push_back(l); };
    const std::unique_ptr<Engine> game = GameOnSave(path, log);
    Engine& e = *game;

    // The menu with its settings, and the shop opened once.
    e.LoadLevelNow("Menu");
    for (int i = 0; i < 3; ++i) e.StepFrame();
    Object* shop = FindWith(e, [](Object& o) { return o.Get<Shop_controller>() != nullptr; });
    ASSERT_NE(shop, nullptr);
    for (Object* o = shop; o; o = o->parent()) o->SetActive(true);
    for (int i = 0; i < 3; ++i) e.StepFrame();
    // The run resumes at its checkpoint.
    e.LoadLevelNow("SampleScene");
    for (int i = 0; i < 5; ++i) e.StepFrame();

    std::vector<std::string> recovery;
    for (const std::string& l : lines)
      if (IsRecoveryLine(l)) recovery.push_back(l);
    if (!c.says) {
      EXPECT_TRUE(recovery.empty()) << ::testing::PrintToString(lines);
    } else {
      ASSERT_EQ(recovery.size(), 1u) << ::testing::PrintToString(lines);
      EXPECT_NE(recovery[0].find(c.says), std::string::npos) << recovery[0];
    }

    Prefs& p = e.prefs();
    if (c.wholeFile) {
      // Nothing to keep: a fresh progress that plays, and the old file
      // still there to be looked at.
      EXPECT_EQ(p.GetInt(keys::kCoins), 0);
      EXPECT_EQ(fs::is_directory(path), std::string(c.says) == "is not a regular file");
      EXPECT_EQ(p.status().saving, !fs::is_directory(path));
      continue;
    }
    EXPECT_TRUE(p.status().saving);
    for (const auto& [k, stored] : kInts) {
      const auto fixed = c.ints.find(k);
      EXPECT_EQ(p.GetInt(k), fixed == c.ints.end() ? stored : fixed->second) << k;
    }
    for (const auto& [k, stored] : kFloats) {
      const auto fixed = c.floats.find(k);
      const float want = fixed == c.floats.end() ? stored : fixed->second;
      if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(p.GetFloat(k))) << k;
      } else {
        EXPECT_EQ(p.GetFloat(k), want) << k;
      }
    }
    // Every value is held as its key's type: a whole float read as an int
    // key's number was stored back as an int.
    for (const auto& [k, stored] : kInts) EXPECT_NE(p.HeldAs(k), Prefs::Held::kFloat) << k;
    if (c.also) c.also(e);
    // What the resumed run holds.
    auto* gm = e.Find("GameManager")->Get<GameManager>();
    if (c.ints.count(keys::kGameStarted) == 0) {
      EXPECT_TRUE(gm->isStarted);
      EXPECT_EQ(gm->getedCoins, p.GetInt(keys::kGetedCoins));
    }
  }
}

// Keys the game does not own (another version's, a tool's): read by no
// reading, said by no line, written by nothing, whatever they hold.
TEST(HostileSaves, KeysTheGameDoesNotOwnAreLeftAloneAndSilent) {
  const std::string dir = Dir() + "/unknown";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = dir + "/prefs.db";
  {
    auto seed = OpenSqlitePrefs(path, nullptr);
    for (const auto& [k, v] : kInts) seed->SetInt(k, v);
  }
  const std::string strangers =
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 19999) "
      "INSERT INTO prefs SELECT 'mod' || i, i % 2, CASE i % 4 WHEN 0 THEN 'text' WHEN 1 THEN x'00ff' "
      "WHEN 2 THEN -7 ELSE 1e300 END FROM n";
  ASSERT_EQ(Sql(path, strangers), "");
  std::vector<std::string> lines;
  {
    auto log = [&](const std::string& l) { lines.push_back(l); };
    const std::unique_ptr<Engine> game = GameOnSave(path, log);
    Engine& e = *game;
    e.LoadLevelNow("Menu");
    for (int i = 0; i < 3; ++i) e.StepFrame();
    e.LoadLevelNow("SampleScene");
    for (int i = 0; i < 5; ++i) e.StepFrame();
    EXPECT_EQ(e.prefs().GetInt(keys::kCoins), 120);
  }
  for (const std::string& l : lines) EXPECT_FALSE(IsRecoveryLine(l)) << l;
  // Each one still holds what it held.
  {
    auto db = OpenSqlitePrefs(path, nullptr);
    EXPECT_EQ(db->GetInt("mod2"), -7);
    EXPECT_EQ(db->NotANumber("mod0"), "text");
    EXPECT_EQ(db->NotANumber("mod1"), "bytes");
  }
}

}  // namespace
}  // namespace fr
