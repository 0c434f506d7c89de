// The qor-106 chase and the pocket dimension, over real contacts.
#include "scenes/qor106.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/scenes/scene_fixture.h"

namespace fr {
namespace {

using test::SceneRig;

// A trigger body of one unit that something may walk into.
Object& Body(SceneRig& s, const std::string& name, const std::string& tag, float x, float y) {
  Object& o = s.engine().Create(name, s.root);
  o.tag = tag;
  s.PlaceAt(o, x, y);
  // The collider is a trigger one unit wide, so a body placed at 3 covers 2.5 to 3.5.
  o.Add<BoxCollider2D>(Vec2{kMinigameUnit, kMinigameUnit}, true);
  return o;
}

TEST(qor106mgAI, ComesStraightAtThePlayerFacingThem) {
  struct Case {
    float playerX;
    // Degrees about y of the child Look: 180 with the player to the right, 0 to the left.
    float facing;
  };
  for (const Case& c : {Case{10, 180}, Case{-10, 0}}) {
    SCOPED_TRACE(c.playerX);
    SceneRig s;
    s.PlaceAt(*s.player, c.playerX, 0);
    Object& q = s.engine().Create("qor106", s.root);
    Object& look = s.engine().Create("Look", &q);
    auto& ai = q.Add<qor106mgAI>();
    ai.player = s.player->ref();
    ai.ObjectToRotate = look.ref();
    ai.speed = 1.5f;
    // 50 ticks of 0.02 s at 1.5 units a second cover 1.5 units, which leaves the player, 10 away,
    // out of reach.
    s.Frames(50);  // one second
    EXPECT_NEAR(q.position().x / kMinigameUnit, c.playerX > 0 ? 1.5f : -1.5f, 1e-3);
    EXPECT_NEAR(q.position().y, 0, 1e-3);
    EXPECT_EQ(look.eulerAngles().y, c.facing);
  }
}

// What qor-106's touch does: the player is caught, anything else beeps.
TEST(qor106die, CatchesThePlayerAndBeepsAtAnythingElse) {
  for (bool drags : {false, true}) {
    SCOPED_TRACE(drags ? "qor106goPD" : "qor106die");
    SceneRig s;
    s.PlaceAt(*s.player, 10, 0);
    Body(s, "wall", "Untagged", 3, 0);
    Object& q = Body(s, "qor106", "Enemy", 0, 0);
    std::vector<Obj> walls;
    for (int i = 0; i < 4; ++i) {
      Object& w = s.engine().Create("walls" + std::to_string(i), s.root);
      w.SetActive(false);
      walls.push_back(w.ref());
    }
    TemplateRef pd = MakeTemplate("pocket", [](Object&) {});
    // qor106goPD derives from qor106die, so the shared fields are filled once through the base
    // pointer, whichever script is under test.
    qor106die* touch = nullptr;
    if (drags) {
      auto& t = q.Add<qor106goPD>();
      t.Scene = pd;
      touch = &t;
    } else {
      touch = &q.Add<qor106die>();
    }
    touch->walls = walls;
    touch->beep = test::Clip("beep");
    touch->GetManager = s.manager();
    s.Frames(1);
    int shown = 0;
    for (auto& w : walls) shown += w->activeSelf();
    EXPECT_EQ(shown, 1);
    // Moved through the wall: a beep and nothing more.
    for (int x = 1; x <= 4; ++x) {
      // Steps of one unit, so that the wall at 3 is not jumped over. The beep comes on entering
      // it, hence one beep in four moves.
      s.PlaceAt(q, float(x), 0);
      s.Frames(1);
    }
    EXPECT_EQ(s.Sounds(), (std::vector<std::string>{"beep"}));
    EXPECT_EQ(s.Take(), SceneRig::None);
    s.PlaceAt(q, 10, 0);
    s.Frames(1);
    if (drags) {
      EXPECT_EQ(s.Take(), SceneRig::Started);
      // Being dragged off is not a death: the pocket template is handed on as the next scene and
      // the view is on cam2.
      EXPECT_EQ(s.gm().SpawnPrefabNS, pd);
      EXPECT_TRUE(s.gm().cam2->activeSelf());
    } else {
      EXPECT_EQ(s.Take(), SceneRig::Died);
    }
  }
}

TEST(qor106die, ASecureSceneShowsNoObstacles) {
  SceneRig s;
  Object& q = s.engine().Create("qor106", s.root);
  Object& w = s.engine().Create("walls0", s.root);
  w.SetActive(false);
  auto& touch = q.Add<qor106die>();
  // The same wall fills all four places, so whichever index were drawn, showing an obstacle would
  // activate it; the check does not depend on chance.
  touch.walls = {w.ref(), w.ref(), w.ref(), w.ref()};
  touch.isSecure = true;
  s.Frames(1);
  EXPECT_FALSE(w.activeSelf());
}

TEST(qor106minigame, TheExitEndsTheChaseAndTheHintFollowsItsFlags) {
  struct Case {
    bool isPD, isNot106;
    int lang;
    std::string hint;
  };
  // The hint is replaced only with both flags off and a language that has a text: 9 has none, so
  // the label stays. The exit works in every case.
  const Case cases[] = {{false, false, 0, "Avoid qor-106"},
                        {false, false, 4, "qor-106 vermeiden"},
                        {false, false, 9, "as set"},
                        {true, false, 0, "as set"},
                        {false, true, 3, "as set"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint + " " + std::to_string(c.lang));
    SceneRig s;
    s.engine().prefs().SetInt("LanguageID", c.lang);
    s.PlaceAt(*s.player, 10, 0);
    Object& exit = Body(s, "Exit", "Finish", 0, 0);
    auto& label = s.engine().Create("Hint", s.root).Add<Text>();
    label.text = "as set";
    auto& e = exit.Add<qor106minigame>();
    e.iText = label.ref(&label);
    e.isPD = c.isPD;
    e.isNot106 = c.isNot106;
    e.GetManager = s.manager();
    s.Frames(2);
    EXPECT_EQ(label.text, c.hint);
    EXPECT_EQ(s.Take(), SceneRig::None);
    s.PlaceAt(*s.player, 0, 0);
    s.Frames(2);
    EXPECT_EQ(s.Take(), SceneRig::Survived);
  }
}

TEST(PDExit, ShowsTheMinigameViewAndEachOutcomeComesAboutAThirdOfTheTime) {
  SceneRig s(11);
  TemplateRef again = MakeTemplate("pocket", [](Object&) {});
  std::map<SceneRig::Outcome, int> seen;
  const int kTouches = 3000;
  for (int i = 0; i < kTouches; ++i) {
    // The previous round left cam2 on; going back to the standard view makes the new exit switch
    // it itself.
    s.gm().SetCamera("Standard");
    Object& o = s.engine().Create("Exit", s.root);
    auto& exit = o.Add<PDExit>();
    exit.GetManager = s.manager();
    exit.Scene = again;
    s.engine().Settle();
    ASSERT_TRUE(s.gm().cam2->activeSelf());
    // Called directly, so 3000 touches need no physics frames; Take then clears the result for the
    // next round.
    exit.OnTriggerEnter2D(*s.player->Get<Collider2D>());
    const SceneRig::Outcome out = s.Take();
    ++seen[out];
    if (out == SceneRig::Started) {
      ASSERT_EQ(s.gm().SpawnPrefabNS, again);
    }
    s.engine().Destroy(&o);
  }
  EXPECT_EQ(seen[SceneRig::None], 0);
  // Of 3000 touches about 1000 go to each outcome, and 0.04 allows 880 to 1120. The fixed seed
  // makes the counts repeatable.
  for (auto o : {SceneRig::Died, SceneRig::Survived, SceneRig::Started})
    EXPECT_NEAR(double(seen[o]) / kTouches, 1.0 / 3, 0.04) << o;
}

}  // namespace
}  // namespace fr
