// The first-run hints: each comes up once, when its thing first matters,
// goes at the next press, and is never shown again, not after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/endings.h"
#include "content/gates.h"
#include "content/hud.h"
#include "content/terminal.h"
#include "run/clue.h"
#include "run/first_hints.h"
#include "run/hud_aside.h"
#include "run/keys.h"
#include "run/scene_catalogue.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

struct Hints {
  explicit Hints(const test::Game& game) : g(game), h(*g.engine->Find("HintCanvas")->Get<FirstHints>()) {}
  bool On(FirstHints::Hint which) const {
    return h.showing() == which && h.plates[std::size_t(which)]->activeInHierarchy();
  }
  // A press and a release on an empty stretch of the screen.
  void Press() const {
    g.engine->PointerDown({0, 120});
    g.Frames(1);
    g.engine->PointerUp({0, 120});
    g.Frames(1);
  }
  const test::Game& g;
  FirstHints& h;
};

TEST(FirstHints, EachComesUpWhenItsThingFirstMattersOnceAndGoesAtAPress) {
  auto store = std::make_unique<MemoryPrefs>();
  MemoryPrefs* prefs = store.get();
  test::Game g(4, std::move(store));
  g.Frames(300);
  Hints hints(g);
  EXPECT_EQ(hints.h.showing(), FirstHints::kCount) << "nothing found yet, nothing to say";

  inventoryController& inv = g.inventory();
  inv.GiveItem(inv.GetObjectID());
  g.Frames(2);
  ASSERT_TRUE(hints.On(FirstHints::Gift));
  EXPECT_TRUE(hints.h.Seen(FirstHints::Gift));
  // Another matter waits while one hint is up, and the press puts it away.
  inv.AddItem(inv.GetObjectID());
  g.Frames(30);
  EXPECT_TRUE(hints.On(FirstHints::Gift));
  hints.Press();
  EXPECT_FALSE(hints.h.plates[FirstHints::Gift]->activeSelf());
  g.Frames(1);
  ASSERT_TRUE(hints.On(FirstHints::Slots));
  hints.Press();
  g.Frames(1);
  inv.close();
  g.Frames(2);
  ASSERT_TRUE(hints.On(FirstHints::Bag));
  hints.Press();
  // A second gift, slots open and shut again: nothing is said twice.
  inv.open();
  inv.GiveItem(inv.GetObjectID());
  inv.close();
  g.Frames(10);
  EXPECT_EQ(hints.h.showing(), FirstHints::kCount);

  // A new start on the same store: what was seen stays seen.
  const int seen = prefs->GetInt(keys::kHintsSeen);
  auto again = std::make_unique<MemoryPrefs>();
  again->SetInt(keys::kHintsSeen, seen);
  test::Game next(4, std::move(again));
  next.Frames(300);
  Hints later(next);
  next.inventory().GiveItem(next.inventory().GetObjectID());
  next.inventory().AddItem(next.inventory().GetObjectID());
  next.Frames(2);
  EXPECT_EQ(later.h.showing(), FirstHints::kCount);
  EXPECT_FALSE(later.h.Seen(FirstHints::Bin)) << "no drag yet: the bin's hint is still to come";
}

// A game on the level's first scene, no hint seen yet, no item on hand.
struct Fresh : test::Game {
  explicit Fresh(std::uint64_t seed) : test::Game(seed) {
    engine->prefs().SetInt(keys::kIsGameStarted, 1);
    engine->LoadLevelNow("SampleScene");
    EXPECT_TRUE(NextSceneWithin(400));
  }
  Object& Bag() const { return *engine->Find("UI")->Find(hud::kBag); }
};

bool AnyPlateShown(const FirstHints& h) {
  for (const Obj& p : h.plates)
    if (p && p->activeInHierarchy()) return true;
  return false;
}

TEST(FirstHints, TheBagAndEveryHintStepAsideWhileAnEndingOrQor079sTerminalSpeaks) {
  const TemplateRef speakers[] = {terminal::Dialog(), endings::GateAEnding(0), endings::GateAEnding(2),
                                  endings::DoorEnding(), gates::GateBSequence()};
  for (const TemplateRef& t : speakers) {
    SCOPED_TRACE(t->name);
    Fresh g(5);
    Hints hints(g);
    ASSERT_TRUE(g.Bag().activeInHierarchy());
    g.gm().StartSceneNS(t);
    ASSERT_TRUE(g.NextSceneWithin(400));
    // What would bring a hint up: the slots put away, a find in the frame.
    g.inventory().close();
    g.inventory().GiveItem(g.inventory().GetObjectID());
    for (int i = 0; i < 60 * 25 && g.scene() && g.scene()->name == t->name; ++i) {
      g.Frames(1);
      ASSERT_FALSE(g.Bag().activeInHierarchy()) << "frame " << i;
      ASSERT_FALSE(AnyPlateShown(hints.h)) << "frame " << i;
    }
    EXPECT_FALSE(hints.h.Seen(FirstHints::Bag)) << "a hint not shown is still to come";
    if (t->name == "Terminal079") {
      // After qor-079 has spoken the HUD is back, and so is the hint's chance.
      ASSERT_TRUE(g.NextSceneWithin(900));
      g.Frames(2);
      EXPECT_TRUE(g.Bag().activeInHierarchy());
      EXPECT_NE(hints.h.showing(), FirstHints::kCount);
    }
  }
}

struct Box {
  Vec2 low, high;
  bool Meets(const Box& o) const {
    return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
  }
};

Box Seen(const test::Game& g, const Object& o, Vec2 size);
Box Seen(const test::Game& g, const Object& o) { return Seen(g, o, o.Get<Graphic>()->size); }

Box Seen(const test::Game& g, const Object& o, Vec2 size) {
  const Vec2 at = g.Screen(o);
  bool canvas = false;
  for (const Object* p = &o; p; p = p->parent()) canvas = canvas || p->Get<Canvas>();
  const float zoom = canvas ? 1 : g.engine->ActiveCamera()->zoom;
  const Vec2 half{size.x * std::abs(o.localScale.x) * zoom / 2, size.y * std::abs(o.localScale.y) * zoom / 2};
  return {at - half, at + half};
}

// What a hint and the gift frame must leave in sight, kind by kind: whether
// `o` is one.
struct Keep {
  const char* kind;
  bool onHud;     // looked for on the HUD as well as in the scene
  bool overGift;  // kept in sight by the gift frame too (it may lie over the figure)
  std::function<bool(const Object& o, bool inFigure)> is;
};
const Keep kKeep[] = {
    {"the figure", false, false,
     [](const Object& o, bool inFigure) { return (inFigure || o.tag == "Player" || o.name == "Subject") && o.name != "Hat"; }},
    {"the prompt", false, true,
     [](const Object& o, bool) {
       return o.name == "Prompt" || o.name == "PromptBand" || o.name == "Hint" || o.name == "HintBand";
     }},
    {"a control", true, true,
     [](const Object& o, bool) {
       return o.Get<Button>() || o.Get<PointerHandler>() || o.Get<Slider>() || o.tag == "Interact" ||
              o.tag == "Garbage";
     }},
    {"a word", true, true, [](const Object& o, bool) { return o.Get<Text>() && !o.Get<Text>()->text.empty(); }},
    {"a clue", false, true,
     [](const Object& o, bool) {
       for (const Object* p = &o; p; p = p->parent())
         if (p->Get<Clue>()) return true;
       return false;
     }},
};

struct Kept {
  std::string what;
  Box box;
  bool overGift;  // the gift frame must leave it in sight as well
};

void MustStayInSight(const test::Game& g, const Object& o, bool hud, bool inFigure, bool inGift,
                     std::vector<Kept>& out) {
  if (!o.activeSelf()) return;
  inFigure = inFigure || o.tag == "Player" || o.name == "Subject";
  inGift = inGift || (hud && o.name == hud::kGift);
  for (const Keep& k : kKeep) {
    if ((hud && !k.onHud) || !k.is(o, inFigure)) continue;
    Box box;
    if (o.Get<Graphic>()) {
      box = Seen(g, o);
    } else if (const auto* h = o.Get<PointerHandler>(); h && h->size.x > 0) {
      box = Seen(g, o, h->size);
    } else if (const auto* slider = o.Get<Slider>()) {
      box = Seen(g, o, slider->size);
    } else if (const auto* area = o.Get<Collider2D>(); area && (o.tag == "Interact" || o.tag == "Garbage")) {
      box = Seen(g, o, area->size);
    } else {
      break;
    }
    // A tap anywhere on the screen goes through a plate as well.
    const bool anywhere = box.high.x - box.low.x >= kDesignWidth && box.high.y - box.low.y >= kDesignHeight;
    if (!anywhere || std::string(k.kind) != "a control")
      out.push_back({std::string(k.kind) + " " + o.name, box, k.overGift && !inGift});
    break;
  }
  for (const auto& c : o.children()) MustStayInSight(g, *c, hud, inFigure, inGift, out);
}

// Wherever it comes up, a hint covers none of what the player needs in sight:
// the figure, the prompt, what can be pressed or dropped on, the words (the
// HUD's too) and the scene's clues. Nor does the gift frame, while a find
// waits in it, but for the figure.
TEST(FirstHints, EachHintAndTheGiftFrameLeaveInSightWhatThePlayerNeedsInEveryScene) {
  test::Game probe(2);
  probe.Frames(2);
  for (const SceneEntry& entry : LevelScenes(*probe.engine)) {
    if (entry.where.rfind("ending", 0) == 0) continue;  // the HUD steps aside there
    SCOPED_TRACE(entry.name);
    Fresh g(2);
    std::string error;
    ASSERT_TRUE(ShowScene(*g.engine, entry.name, error)) << error;
    g.Frames(3);
    if (!g.scene() || g.scene()->Get<HudAside>()) continue;
    Hints hints(g);
    inventoryController& inv = g.inventory();
    // Each hint's moment in turn; the hint is put away before the next. The
    // find of the first waits in the gift frame through them all.
    const std::function<void()> moments[] = {
        [&] { inv.GiveItem(1); },
        [&] {
          inv.open();
          inv.AddItem(1);
        },
        [&] { inv.Garbage1->SetActive(true); },
        [&] {
          inv.Garbage1->SetActive(false);
          inv.close();
        }};
    for (const auto& moment : moments) {
      moment();
      g.Frames(2);
      const FirstHints::Hint on = hints.h.showing();
      if (on == FirstHints::kCount) continue;  // the scene ended meanwhile
      std::vector<Kept> keep;
      MustStayInSight(g, *g.scene(), false, false, false, keep);
      MustStayInSight(g, *g.engine->Find("UI"), true, false, false, keep);
      const Box plate = Seen(g, *hints.h.plates[std::size_t(on)]);
      const Object& gift = *g.engine->Find("UI")->Find(hud::kGift);
      ASSERT_TRUE(gift.activeInHierarchy());
      const Box frame = Seen(g, gift);
      for (const Kept& k : keep) {
        EXPECT_FALSE(plate.Meets(k.box)) << "hint " << on << " covers " << k.what;
        if (k.overGift) {
          EXPECT_FALSE(frame.Meets(k.box)) << "the gift frame covers " << k.what;
        }
      }
      hints.h.Dismiss();
    }
  }
}

// The gift frame moves only for what it would hide: it keeps a place that
// stays clear, holds still under a finger that carries the find, and, once
// the find is claimed, goes back to its first place.
TEST(FirstHints, TheGiftFrameStepsAsideOnlyForWhatItWouldHide) {
  Fresh g(6);
  const Object& frame = *g.engine->Find("UI")->Find(hud::kGift);
  auto at = [&] { return g.Screen(frame); };
  g.inventory().GiveItem(1);
  g.Frames(2);
  ASSERT_EQ(at(), hud::kGiftSpots[0]);
  // A word comes up where it stands.
  Object& word = g.engine->Create("Word", g.scene());
  auto& words = word.Add<Text>();
  words.text = "Read me";
  words.size = {120, 40};
  auto put = [&](Vec2 screen) {
    const Camera& cam = *g.engine->ActiveCamera();
    word.SetPosition(Vec3{screen.x / cam.zoom, screen.y / cam.zoom, 0} + cam.gameObject().position());
    ASSERT_EQ(g.Screen(word), screen);
  };
  put(hud::kGiftSpots[0]);
  g.Frames(10);  // it looks a few times a second
  const Vec2 aside = at();
  EXPECT_EQ(aside, hud::kGiftSpots[1]);
  // Gone again: the frame stays where the player saw it go.
  word.SetActive(false);
  g.Frames(10);
  EXPECT_EQ(at(), aside);
  // The find in hand: a word under the frame does not move it then.
  g.engine->PointerDown(g.Gift());
  g.Frames(1);
  g.engine->PointerMove(g.Gift() + Vec2{0, -60});
  g.Frames(2);
  word.SetActive(true);
  put(aside);
  g.Frames(10);
  EXPECT_EQ(at(), aside) << "moved from under the finger";
  g.engine->PointerUp(g.Gift());
  g.Frames(10);
  EXPECT_NE(at(), aside);
  EXPECT_EQ(g.inventory().ItemIn(items::kGiftSlot), 1) << "the find went back into its frame";
  // Claimed, the frame is put away; a find in the next scene shows at the
  // first place that scene leaves clear.
  word.SetActive(false);
  g.DragFromTo(g.Gift(), hud::SlotAt(0));
  ASSERT_FALSE(frame.activeSelf());
  std::string error;
  ASSERT_TRUE(ShowScene(*g.engine, "WireBox", error)) << error;
  g.Frames(2);
  g.inventory().GiveItem(2);
  EXPECT_EQ(at(), hud::kGiftSpots[0]);
}

TEST(FirstHints, AHintGoesWithTheSceneItCameUpIn) {
  Fresh g(3);
  Hints hints(g);
  g.inventory().Garbage1->SetActive(true);
  g.Frames(2);
  ASSERT_EQ(hints.h.showing(), FirstHints::Bin);
  g.inventory().Garbage1->SetActive(false);
  g.gm().EndScene();
  g.Frames(1);
  EXPECT_EQ(hints.h.showing(), FirstHints::kCount);
  EXPECT_FALSE(AnyPlateShown(hints.h));
  // Nor does one come up over the transition's cover.
  g.inventory().GiveItem(1);
  g.Frames(20);
  EXPECT_FALSE(AnyPlateShown(hints.h));
  ASSERT_TRUE(g.NextSceneWithin(400));
  EXPECT_EQ(hints.h.showing(), FirstHints::Gift);
}

}  // namespace
}  // namespace fr
