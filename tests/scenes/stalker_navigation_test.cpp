// qor-049 and qor-173 over a small waypoint graph, and the eyes scene.
#include "scenes/stalker_navigation.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "scenes/controll173.h"
#include "tests/scenes/scene_fixture.h"

namespace fr {
namespace {

using test::SceneRig;

// Waypoints at points given in units; each lists its neighbours by index.
struct Graph {
  Object* layout;
  std::vector<Object*> points;

  Graph(SceneRig& s, const std::vector<Vec2>& at, const std::vector<std::vector<int>>& ways) {
    layout = &s.engine().Create("Walls", s.root);
    auto& list = layout->Add<PosArray>();
    for (std::size_t i = 0; i < at.size(); ++i) {
      Object& p = s.engine().Create("Point" + std::to_string(i), layout);
      s.PlaceAt(p, at[i].x, at[i].y);
      auto& info = p.Add<PointInfo>();
      info.PointID = int(i);
      info.PointPosition = p.ref();
      points.push_back(&p);
      list.PointInfo.push_back(info.ref(&info));
    }
    for (std::size_t i = 0; i < at.size(); ++i)
      for (std::size_t k = 0; k < ways[i].size(); ++k)
        points[i]->Get<PointInfo>()->WaysToMove[k] = points[std::size_t(ways[i][k])]->ref();
  }
  template <class Stalker>
  void Give(SceneRig& s, Stalker& st, int start) {
    st.Walls = {layout->ref()};
    st.CurrentPoint = start;
    st.PlayerTransform = s.player->ref();
    st.GetManager = s.manager();
    st.beep = test::Clip("beep");
    st.beep1 = test::Clip("beep1");
  }
};

TEST(Navigation173, EqualDistancesChooseTheLowerSlot) {
  // From point 0 both neighbours lie 5 units from the player; the one in
  // the lower slot wins, whichever it is.
  for (const std::vector<int>& slots : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
    SCOPED_TRACE(slots[0]);
    SceneRig s;
    Graph g(s, {{0, 0}, {-3, 4}, {3, 4}}, {slots, {0}, {0}});
    s.PlaceAt(*s.player, 0, 8);
    Object& statue = s.engine().Create("qor173", s.root);
    auto& nav = statue.Add<Navigation173>();
    g.Give(s, nav, 0);
    nav.player = s.player->ref();
    s.Frames(1);
    nav.MoveQor173();
    EXPECT_EQ(nav.CurrentPoint, slots[0]);
    EXPECT_EQ(statue.position(), g.points[std::size_t(slots[0])]->position());
    EXPECT_EQ(nav.MinID, -1);
  }
}

TEST(Navigation173, JumpsEveryNinetyTwoTicksAndKillsOnlyAtABlink) {
  SceneRig s;
  // A line of waypoints; the player waits at its far end, then comes close.
  Graph g(s, {{0, 0}, {3, 0}, {6, 0}, {9, 0}}, {{1}, {0, 2}, {1, 3}, {2}});
  s.PlaceAt(*s.player, 12, 0);
  Object& statue = s.engine().Create("qor173", s.root);
  s.PlaceAt(statue, 0, 0);
  Object& look = s.engine().Create("Look", &statue);
  Object& blink = s.engine().Create("Blink", s.root);
  blink.SetActive(false);
  Object& blinked = s.engine().Create("Blinked", s.root);
  Object& bar = s.engine().Create("Bar", s.root);
  auto& slider = bar.Add<Slider>();
  auto& nav = statue.Add<Navigation173>();
  g.Give(s, nav, 0);
  nav.player = s.player->ref();
  nav.ObjectToRotate = look.ref();
  nav.BlinkObject = blink.ref();
  nav.isBlinked = blinked.ref();
  nav.BlinkSlider = slider.ref(&slider);
  s.Frames(91);  // created, and its first 91 fixed ticks
  EXPECT_EQ(nav.CurrentPoint, 0);
  EXPECT_LT(slider.value, 0);
  EXPECT_GT(slider.value, -0.01f);
  s.Frames(1);  // the 92nd
  EXPECT_EQ(nav.CurrentPoint, 1);
  EXPECT_EQ(slider.value, 1);
  EXPECT_TRUE(blink.activeSelf());
  EXPECT_EQ(look.eulerAngles().y, 180);  // the player is to the right
  // The content ends the blink by hiding its marker: the overlay goes.
  blinked.SetActive(false);
  s.Frames(1);
  EXPECT_FALSE(blink.activeSelf());
  EXPECT_TRUE(blinked.activeSelf());
  // Standing 2 units from the statue between blinks harms no one...
  s.PlaceAt(*s.player, 5, 0);
  s.Frames(90);
  EXPECT_EQ(s.Take(), SceneRig::None);
  // ...until the next blink: the run ends and the statue still jumps.
  s.Frames(1);
  EXPECT_EQ(nav.CurrentPoint, 2);
  EXPECT_EQ(s.Take(), SceneRig::Died);
  EXPECT_EQ(s.Count("Player Dist: 2"), 1);
  EXPECT_EQ(s.Count("Min: 1"), 1);
  const auto sounds = s.Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "beep1"), 1);
}

TEST(Navigation049, WalksItsWaypointsHuntsANearPlayerAndGoesBack) {
  SceneRig s;
  Graph g(s, {{0, 0}, {10, 0}, {0, 10}}, {{1, 2}, {0}, {0}});
  s.PlaceAt(*s.player, 20, 0);
  Object& stalker = s.engine().Create("qor049", s.root);
  s.PlaceAt(stalker, 0, 0);
  auto& nav = stalker.Add<Navigation049>();
  g.Give(s, nav, 0);
  nav.Speed = 2;
  s.Frames(1);
  // Created: it heads for the neighbour nearest the player.
  ASSERT_EQ(nav.CurrentPoint, 1);
  EXPECT_EQ(s.Count("MinID: 0"), 1);
  s.Frames(50);  // one second at 2 units per second
  EXPECT_NEAR(stalker.position().x / kMinigameUnit, 2, 0.05);
  // The player steps within 2.8 (off the line): it walks at them instead.
  s.PlaceAt(*s.player, 3, 2.5f);
  s.Frames(10);
  EXPECT_GT(stalker.position().y, 0.2f * kMinigameUnit);
  EXPECT_EQ(s.Take(), SceneRig::None);
  // The player gets away: it goes back to the same waypoint.
  s.PlaceAt(*s.player, 20, 20);
  const float y = stalker.position().y;
  s.Frames(10);
  EXPECT_EQ(nav.CurrentPoint, 1);
  EXPECT_LT(stalker.position().y, y);
  EXPECT_GT(stalker.position().x, 2 * kMinigameUnit);
  // At its waypoint with the player far away: a new target, no step.
  s.Frames(300);
  EXPECT_EQ(s.Count("MinID: 0"), 2);
  EXPECT_EQ(nav.CurrentPoint, 0);
  // Below one unit the run ends.
  Vec3 at = stalker.position();
  s.player->SetPosition({at.x + 0.9f * kMinigameUnit, at.y, 0});
  s.Frames(1);
  EXPECT_EQ(s.Take(), SceneRig::Died);
}

TEST(StepToward, NoMoveWithinAHundredThousandthOfAUnit) {
  // The stalkers' step: a target this close counts as reached, however the
  // minigame's unit is drawn.
  const struct {
    float apart;  // units
    bool moves;
  } cases[] = {{0, false}, {0.000004f, false}, {0.00001f, false}, {0.00003f, true}, {1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apart);
    const Vec3 from{1, 2, 0}, to = from + Vec3{c.apart * kMinigameUnit, 0, 0};
    const Vec3 stepped = StepToward(from, to, 2, 0.02f);
    EXPECT_EQ(stepped.x != from.x, c.moves);
    EXPECT_EQ(stepped.y, from.y);
  }
}

TEST(controll173, TheEyesOpenInTimeOrTheRunEnds) {
  struct Case {
    const char* name;
    int countdown;
    std::vector<int> touchesAt;  // after this many fixed ticks
    int endsAfter;               // on this fixed tick
    SceneRig::Outcome outcome;
  };
  const Case cases[] = {
      {"touched in time", 100, {10}, 10 + 201, SceneRig::Survived},
      {"a second touch changes nothing", 100, {10, 60}, 10 + 201, SceneRig::Survived},
      {"never touched", 100, {}, 101, SceneRig::Died},
      {"no time at all", 0, {}, 1, SceneRig::Died},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneRig s;
    auto& eyes = s.root->Add<controll173>();
    eyes.timer = c.countdown;
    eyes.manager = s.manager();
    auto& anim = s.root->Add<Animator>();
    eyes.anim = anim.ref(&anim);
    int frame = 0;  // frame 1 creates it and runs its first fixed tick
    SceneRig::Outcome seen = SceneRig::None;
    int endedAt = -1;
    while (frame < 400 && endedAt < 0) {
      for (int t : c.touchesAt)
        if (t == frame) s.root->SendMessage("open");
      s.Frames(1);
      ++frame;
      if ((seen = s.Take()) != SceneRig::None) endedAt = frame;
    }
    EXPECT_EQ(endedAt, c.endsAfter);
    EXPECT_EQ(seen, c.outcome);
    EXPECT_EQ(anim.GetBool("IsOpen"), !c.touchesAt.empty());
  }
}

TEST(controll173, ThePromptFollowsTheLanguage) {
  for (auto [lang, want] : {std::pair{0, "Touch to open eyes"}, {3, "触摸睁眼"}, {12, "as set"}}) {
    SceneRig s;
    s.engine().prefs().SetInt("LanguageID", lang);
    Object& o = s.engine().Create("Eyes", s.root);
    o.SetActive(false);
    auto& label = o.Add<Text>();
    label.text = "as set";
    auto& eyes = o.Add<controll173>();
    eyes.iText = label.ref(&label);
    o.SetActive(true);
    EXPECT_EQ(label.text, want);
  }
}

}  // namespace
}  // namespace fr
