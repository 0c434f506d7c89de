// The player's condition on the director's fixture level: afflictions that
// run out over scene ends, cures, icons, tints, banner messages, and the
// checkpoint values in the store.
#include "player/player_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "platform/sqlite/sqlite_prefs.h"
#include "run/keys.h"
#include "tests/run/director_fixture.h"

namespace fr {
namespace {

// The director's level with the condition's widgets hung under
// "PlayerStatus" and its director wired, as the game level's content does.
struct Condition {
  explicit Condition(std::uint64_t seed = 1, std::unique_ptr<Prefs> prefs = nullptr)
      : d(seed, std::move(prefs)) {
    d.Load();
    Engine& e = *d.engine;
    Object& root = *e.Find("PlayerStatus");
    stats = root.Get<PlayerStats>();
    auto image = [&](const char* name) {
      auto& im = e.Create(name, &root).Add<Image>();
      im.color = {1, 1, 1, 0};
      return &im;
    };
    auto icon = [&](const char* name) {
      Object& o = e.Create(name, &root);
      o.SetActive(false);
      return &o;
    };
    blood = image("BloodImage");
    cold = image("ColdImage");
    nuclear = image("NuclearImage");
    bloodIcon = icon("BloodIcon");
    cold1 = icon("ColdIcon1");
    cold2 = icon("ColdIcon2");
    nuclearIcon = icon("NuclearIcon");
    Object& banner = e.Create("Banner", &root);
    text = &banner.Add<Text>();
    text->text = "before";
    anim = &banner.Add<Animator>();
    auto ctl = std::make_shared<AnimController>();
    ctl->params = {{AnimController::Param::Type::Trigger, "ChangeStatus", 0}};
    ctl->states = {{"Idle", nullptr, 1}};
    anim->controller = ctl;

    stats->BloodImage = blood->ref(blood);
    stats->ColdImage = cold->ref(cold);
    stats->NuclearImage = nuclear->ref(nuclear);
    stats->BloodIcon = bloodIcon->ref();
    stats->ColdIcon1 = cold1->ref();
    stats->ColdIcon2 = cold2->ref();
    stats->NuclearIcon = nuclearIcon->ref();
    stats->ChangeText = text->ref(text);
    stats->ChangeAnim = anim->ref(anim);
    GameManager& gm = d.gm();
    stats->GameManager = gm.ref(&gm);
  }

  bool dead() const { return d.gm().IsDead; }
  // Whether the banner was asked to play since the last look; clears it.
  bool bannerFired() const {
    const bool fired = anim->GetBool("ChangeStatus");
    anim->ResetTrigger("ChangeStatus");
    return fired;
  }
  // Shown flags of BloodIcon, ColdIcon1, ColdIcon2.
  std::array<bool, 3> icons() const {
    return {bloodIcon->activeSelf(), cold1->activeSelf(), cold2->activeSelf()};
  }
  // Death screens shown so far (each EndGame writes this line; nothing else
  // does while scenes are ended by hand through CheckStatus).
  long deaths() const {
    const auto& lines = d.engine->logLines();
    return std::count(lines.begin(), lines.end(), "Ads must show");
  }
  void Language(int id) const { d.engine->prefs().SetInt(keys::kLanguageID, id); }

  test::Director d;
  PlayerStats* stats = nullptr;
  Image *blood = nullptr, *cold = nullptr, *nuclear = nullptr;
  Object *bloodIcon = nullptr, *cold1 = nullptr, *cold2 = nullptr, *nuclearIcon = nullptr;
  Text* text = nullptr;
  Animator* anim = nullptr;
};

struct Affliction {
  const char* name;
  std::function<void(PlayerStats&)> give;
  float PlayerStats::*status;
  float PlayerStats::*max;
  int lo, hi;
};

const Affliction kAfflictions[] = {
    {"bleeding", [](PlayerStats& s) { s.SetBlood(); }, &PlayerStats::BloodStatus, &PlayerStats::MaxBlood, 7,
     12},
    {"illness", [](PlayerStats& s) { s.SetCold(); }, &PlayerStats::ColdStatus, &PlayerStats::MaxCold, 10, 19},
    {"radiation", [](PlayerStats& s) { s.SetNuclear(); }, &PlayerStats::NuclearStatus,
     &PlayerStats::MaxNuclear, 2, 3},
};

// Given during a scene, an affliction with maximum m kills at the m-th scene
// end after it, not one earlier, through the director's own scene ends.
TEST(PlayerStats, AfflictionKillsAtTheMthSceneEnd) {
  std::set<int> radiationMaxima;
  for (const Affliction& a : kAfflictions) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(a.name) + " seed " + std::to_string(seed));
      Condition c(seed);
      c.d.Ticks(5);  // a scene is on show
      a.give(*c.stats);
      EXPECT_EQ(c.stats->*a.status, 0);
      const int m = int(c.stats->*a.max);
      ASSERT_GE(m, a.lo);
      ASSERT_LE(m, a.hi);
      if (a.lo == 2) radiationMaxima.insert(m);
      for (int end = 1; end <= m; ++end) {
        ASSERT_FALSE(c.dead()) << "dead before scene end " << end;
        c.d.gm().EndScene();
        EXPECT_EQ(c.stats->*a.status, end);
        if (end < m) c.d.Ticks(252);
      }
      EXPECT_TRUE(c.dead());
    }
  }
  // A maximum of 2 (the shortest radiation) was among the runs above.
  EXPECT_TRUE(radiationMaxima.count(2));
}

// Each new affliction draws its lethal count from its whole inclusive range.
TEST(PlayerStats, MaximaCoverTheirWholeRanges) {
  Condition c(3);
  for (const Affliction& a : kAfflictions) {
    SCOPED_TRACE(a.name);
    std::set<float> seen;
    for (int i = 0; i < 300; ++i) {
      c.stats->*a.status = -1;  // as after a cure
      a.give(*c.stats);
      seen.insert(c.stats->*a.max);
    }
    std::set<float> expected;
    for (int v = a.lo; v <= a.hi; ++v) expected.insert(float(v));
    EXPECT_EQ(seen, expected);
  }
  EXPECT_FALSE(c.dead());
}

TEST(PlayerStats, BleedingOrIllnessGivenAgainKillsAtOnce) {
  for (int which : {0, 1}) {
    Condition c;
    c.stats->ChangeStatus(1, which);
    c.stats->CheckStatus();
    const float status = which == 0 ? c.stats->BloodStatus : c.stats->ColdStatus;
    const float max = which == 0 ? c.stats->MaxBlood : c.stats->MaxCold;
    c.bannerFired();
    c.text->text = "before";
    ASSERT_FALSE(c.dead());
    c.stats->ChangeStatus(1, which);
    EXPECT_TRUE(c.dead()) << which;
    EXPECT_EQ(c.deaths(), 1);
    // The fatal second wound starts nothing new.
    EXPECT_EQ(which == 0 ? c.stats->BloodStatus : c.stats->ColdStatus, status);
    EXPECT_EQ(which == 0 ? c.stats->MaxBlood : c.stats->MaxCold, max);
    EXPECT_EQ(c.text->text, "before");
    EXPECT_FALSE(c.bannerFired());
  }
}

// Radiation given again restarts instead of killing.
TEST(PlayerStats, RadiationGivenAgainStartsAfresh) {
  Condition c;
  c.stats->SetNuclear();
  c.stats->CheckStatus();
  ASSERT_EQ(c.stats->NuclearStatus, 1);
  c.stats->SetNuclear();
  EXPECT_EQ(c.stats->NuclearStatus, 0);
  EXPECT_FALSE(c.dead());
}

TEST(PlayerStats, CuresShowTheirMessageWhetherOrNotTheAfflictionWasActive) {
  struct Case {
    int type, which;
    const char* message;
  };
  const Case cases[] = {
      {0, 0, "You cured the bleeding"},
      {0, 1, "You are cured"},
      {2, 1, "You are cured"},  // the coffee scene's drink
  };
  for (const Case& k : cases) {
    for (bool active : {true, false}) {
      SCOPED_TRACE(std::to_string(k.type) + "," + std::to_string(k.which) +
                   (active ? " active" : " inactive"));
      Condition c;
      if (active) {
        c.stats->ChangeStatus(1, k.which);
        c.stats->CheckStatus();
      }
      Image* tint = k.which == 0 ? c.blood : c.cold;
      tint->color = {9, 9, 9, 0.5f};
      c.bannerFired();
      c.stats->ChangeStatus(k.type, k.which);
      EXPECT_EQ(c.text->text, k.message);
      EXPECT_TRUE(c.bannerFired());
      EXPECT_EQ(k.which == 0 ? c.stats->BloodStatus : c.stats->ColdStatus, -1);
      EXPECT_EQ(tint->color, (Color{9, 9, 9, 0}));
      EXPECT_EQ(c.icons(), (std::array<bool, 3>{false, false, false}));
      // A cured affliction no longer counts scene ends.
      for (int i = 0; i < 25; ++i) c.stats->CheckStatus();
      EXPECT_FALSE(c.dead());
    }
  }
}

TEST(PlayerStats, UnknownAfflictionOnlyRefreshesTheIcons) {
  for (auto [type, which] : {std::pair{1, 2}, std::pair{0, 5}, std::pair{1, -1}}) {
    SCOPED_TRACE(std::to_string(type) + "," + std::to_string(which));
    Condition c;
    c.stats->BloodStatus = 3;
    c.stats->MaxBlood = 9;
    c.stats->ColdStatus = 1;
    c.stats->MaxCold = 12;
    c.blood->color = {1, 2, 3, 0.25f};
    c.cold1->SetActive(true);  // stale: the illness belongs in slot two
    c.stats->ChangeStatus(type, which);
    EXPECT_EQ(c.icons(), (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(c.stats->BloodStatus, 3);
    EXPECT_EQ(c.stats->MaxBlood, 9);
    EXPECT_EQ(c.stats->ColdStatus, 1);
    EXPECT_EQ(c.stats->MaxCold, 12);
    EXPECT_EQ(c.blood->color, (Color{1, 2, 3, 0.25f}));
    EXPECT_EQ(c.text->text, "before");
    EXPECT_FALSE(c.bannerFired());
    EXPECT_FALSE(c.dead());
  }
}

TEST(PlayerStats, IllnessIconMovesToSlotOneWhenTheBleedingIsCured) {
  Condition c;
  c.nuclearIcon->SetActive(true);
  using Icons = std::array<bool, 3>;  // BloodIcon, ColdIcon1, ColdIcon2
  c.stats->SetCold();
  EXPECT_EQ(c.icons(), (Icons{false, true, false}));
  c.stats->SetBlood();
  EXPECT_EQ(c.icons(), (Icons{true, false, true}));
  c.stats->CheckStatus();
  EXPECT_EQ(c.icons(), (Icons{true, false, true}));
  c.stats->ChangeStatus(0, 0);
  EXPECT_EQ(c.icons(), (Icons{false, true, false}));
  c.stats->ChangeStatus(0, 1);
  EXPECT_EQ(c.icons(), (Icons{false, false, false}));
  // The radiation icon is not theirs to touch.
  EXPECT_TRUE(c.nuclearIcon->activeSelf());
}

TEST(PlayerStats, RadiationStartsWithABannerAndEndsSilentlyForGood) {
  Condition c;
  c.stats->SetNuclear();
  EXPECT_EQ(c.text->text, "Warhead launched!");
  EXPECT_TRUE(c.bannerFired());
  EXPECT_TRUE(c.nuclearIcon->activeSelf());
  EXPECT_EQ(c.stats->NuclearStatus, 0);
  c.stats->CheckStatus();
  ASSERT_GT(c.nuclear->color.a, 0);

  c.text->text = "before";
  c.stats->EdNuclear();
  EXPECT_EQ(c.stats->NuclearStatus, -1);
  EXPECT_EQ(c.stats->MaxNuclear, 0);
  EXPECT_FALSE(c.nuclearIcon->activeSelf());
  EXPECT_EQ(c.nuclear->color.a, 0);
  EXPECT_EQ(c.text->text, "before");
  EXPECT_FALSE(c.bannerFired());
  // A maximum of 0 never meets the inactive -1: scene ends come and go.
  for (int i = 0; i < 10; ++i) c.stats->CheckStatus();
  EXPECT_FALSE(c.dead());
  EXPECT_EQ(c.stats->NuclearStatus, -1);
  EXPECT_FALSE(c.nuclearIcon->activeSelf());
  // Only a new launch brings it back.
  c.stats->SetNuclear();
  EXPECT_EQ(c.stats->NuclearStatus, 0);
  EXPECT_TRUE(c.nuclearIcon->activeSelf());
}

TEST(PlayerStats, TintsShowTheShareOfTheWayToDeath) {
  Condition c;
  c.stats->SetBlood();
  c.stats->SetCold();
  c.stats->SetNuclear();
  c.stats->MaxBlood = 8;
  c.stats->MaxCold = 16;
  c.stats->MaxNuclear = 3;
  c.stats->CheckStatus();
  c.stats->CheckStatus();
  EXPECT_EQ(c.blood->color, (Color{96, 0, 0, 2.0f / 8}));
  EXPECT_EQ(c.cold->color, (Color{66, 96, 0, 2.0f / 16}));
  EXPECT_EQ(c.nuclear->color, (Color{125, 116, 0, 2.0f / 3}));
  // An inactive affliction's tint is left as it was by the scene end.
  c.stats->ChangeStatus(0, 0);
  c.stats->CheckStatus();
  EXPECT_EQ(c.blood->color, (Color{96, 0, 0, 0}));
  EXPECT_EQ(c.cold->color, (Color{66, 96, 0, 3.0f / 16}));
}

TEST(PlayerStats, MessagesFollowTheStoredLanguage) {
  struct Case {
    int language;
    std::function<void(PlayerStats&)> act;
    const char* expected;
  };
  const Case cases[] = {
      {0, [](PlayerStats& s) { s.SetCold(); }, "You are sick with something"},
      {1, [](PlayerStats& s) { s.SetBlood(); }, "У вас кровотечение"},
      {3, [](PlayerStats& s) { s.SetCold(); }, "你得了什么病。"},
      {4, [](PlayerStats& s) { s.ChangeStatus(0, 0); }, "Sie haben die Blutung geheilt"},
      {5, [](PlayerStats& s) { s.SetNuclear(); }, "Ogive lancée !"},
      {7, [](PlayerStats& s) { s.SetNuclear(); }, "¡Objeción lanzada!"},
      {8, [](PlayerStats& s) { s.ChangeStatus(2, 1); }, "Está curado"},
  };
  for (const Case& k : cases) {
    Condition c;
    c.Language(k.language);
    k.act(*c.stats);
    EXPECT_EQ(c.text->text, k.expected) << k.language;
  }
}

// With a language id the game does not know, the banner keeps its text and
// everything else still happens.
TEST(PlayerStats, UnknownLanguageLeavesTheMessageAlone) {
  for (int id : {9, -1}) {
    Condition c;
    c.Language(id);
    c.stats->SetBlood();
    EXPECT_EQ(c.text->text, "before");
    EXPECT_TRUE(c.bannerFired());
    EXPECT_EQ(c.stats->BloodStatus, 0);
    EXPECT_TRUE(c.bloodIcon->activeSelf());
    c.stats->ChangeStatus(0, 0);
    EXPECT_EQ(c.text->text, "before");
    EXPECT_TRUE(c.bannerFired());
    EXPECT_EQ(c.stats->BloodStatus, -1);
  }
}

// Running out of two afflictions at one scene end is one death, not two
// death screens with two revival rolls.
TEST(PlayerStats, TwoAfflictionsRunningOutTogetherKillOnce) {
  Condition c;
  c.stats->SetBlood();
  c.stats->SetNuclear();
  c.stats->SetCold();
  c.stats->BloodStatus = c.stats->MaxBlood - 1;
  c.stats->NuclearStatus = c.stats->MaxNuclear - 1;
  c.stats->ColdStatus = c.stats->MaxCold - 1;
  c.stats->CheckStatus();
  EXPECT_TRUE(c.dead());
  EXPECT_EQ(c.deaths(), 1);
}

std::string TmpPath(const std::string& name) {
  std::filesystem::create_directories(FR_TEST_TMP);
  const std::string path = std::string(FR_TEST_TMP) + "/" + name;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  return path;
}

// The checkpoint's six values outlive the level and the process, and
// loading them redraws the condition, all but the radiation icon.
TEST(PlayerStats, CheckpointRoundTripsThroughTheStore) {
  const std::string path = TmpPath("player_stats_checkpoint.db");
  {
    Condition c(1, OpenSqlitePrefs(path, nullptr));
    c.stats->BloodStatus = 4;
    c.stats->MaxBlood = 10;
    c.stats->ColdStatus = -1;
    c.stats->MaxCold = 13;
    c.stats->NuclearStatus = 1;
    c.stats->MaxNuclear = 2;
    c.stats->Save_Stats();
    Prefs& p = c.d.engine->prefs();
    EXPECT_EQ(p.GetFloat(keys::kBloodStatus), 4);
    EXPECT_EQ(p.GetFloat(keys::kMaxBlood), 10);
    EXPECT_EQ(p.GetFloat(keys::kColdStatus), -1);
    EXPECT_EQ(p.GetFloat(keys::kMaxCold), 13);
    EXPECT_EQ(p.GetFloat(keys::kNuclearStatus), 1);
    EXPECT_EQ(p.GetFloat(keys::kMaxNuclear), 2);
  }
  Condition c(1, OpenSqlitePrefs(path, nullptr));
  c.cold1->SetActive(true);  // stale icons from before the load
  c.stats->Load_Stats();
  EXPECT_EQ(c.stats->BloodStatus, 4);
  EXPECT_EQ(c.stats->MaxBlood, 10);
  EXPECT_EQ(c.stats->ColdStatus, -1);
  EXPECT_EQ(c.stats->MaxCold, 13);
  EXPECT_EQ(c.stats->NuclearStatus, 1);
  EXPECT_EQ(c.stats->MaxNuclear, 2);
  EXPECT_EQ(c.blood->color, (Color{96, 0, 0, 4.0f / 10}));
  EXPECT_EQ(c.cold->color, (Color{66, 96, 0, -1.0f / 13}));  // below 0: not drawn
  EXPECT_EQ(c.nuclear->color, (Color{125, 116, 0, 1.0f / 2}));
  EXPECT_EQ(c.icons(), (std::array<bool, 3>{true, false, false}));
  EXPECT_FALSE(c.nuclearIcon->activeSelf());
  // The loaded radiation runs on from where it stood.
  c.stats->CheckStatus();
  EXPECT_TRUE(c.dead());
}

// A store edited by hand (a huge maximum, a NaN, the zeros of a store that
// never saw a checkpoint) loads without harm: every tint stays a number, and
// a count that can never meet its maximum never kills.
// A checkpoint edited or damaged so that running afflictions could never
// run out: their limits are read into the ranges they are drawn from, so
// the tints stay drawable and the afflictions kill again.
TEST(PlayerStats, OddStoredValuesLoadSafely) {
  const std::string path = TmpPath("player_stats_odd.db");
  {
    Condition c(1, OpenSqlitePrefs(path, nullptr));
    c.stats->Save_Stats();
  }
  const std::string sql = "UPDATE prefs SET value = 1e30 WHERE key = '" + std::string(keys::kMaxBlood) +
                          "'; UPDATE prefs SET value = 0 WHERE key = '" + keys::kBloodStatus +
                          "'; UPDATE prefs SET value = NULL WHERE key = '" + keys::kMaxCold +
                          "'; UPDATE prefs SET value = 0 WHERE key = '" + keys::kColdStatus +
                          "'; UPDATE prefs SET value = 0 WHERE key IN ('" + keys::kNuclearStatus + "', '" +
                          keys::kMaxNuclear + "');";
  ASSERT_EQ(RunSqlOnFile(path, sql), "");
  Condition c(1, OpenSqlitePrefs(path, nullptr));
  c.stats->Load_Stats();
  EXPECT_EQ(c.stats->MaxBlood, 12);
  EXPECT_EQ(c.stats->MaxCold, 19);
  EXPECT_EQ(c.stats->MaxNuclear, 2);
  for (Image* tint : {c.blood, c.cold, c.nuclear}) {
    EXPECT_TRUE(std::isfinite(tint->color.a));
    EXPECT_GE(tint->color.a, 0);
    EXPECT_LE(tint->color.a, 1);
  }
  // The radiation, with the shortest limit, kills at its second scene end.
  c.stats->CheckStatus();
  EXPECT_FALSE(c.dead());
  c.stats->CheckStatus();
  EXPECT_TRUE(c.dead());
}

}  // namespace
}  // namespace fr
