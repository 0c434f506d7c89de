// The transition as the player sees it: the cover is there on the very
// frame a scene ends (no glimpse of an empty facility), and it tells the
// run's tally and a hint that changes from one transition to the next, in
// the player's language.
#include <gtest/gtest.h>

#include "content/rooms.h"
#include "run/keys.h"
#include "run/transition_notes.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

using test::Game;

struct Cover {
  explicit Cover(const Game& g)
      : object(g.engine->Find("Transition")->Find("Cover")),
        notes(g.engine->Find("Transition")->Get<TransitionNotes>()) {}
  bool shown() const { return object->activeSelf(); }
  float alpha() const { return object->Get<Image>()->color.a; }
  std::string tally() const { return object->Find("Tally")->Get<Text>()->text; }
  std::string hint() const { return object->Find("Hint")->Get<Text>()->text; }
  Object* object;
  TransitionNotes* notes;
};

TEST(Transition, TheCoverIsWholeOnTheFrameTheSceneEndsAndTellsTheTally) {
  Game g(31);
  g.Frames(2);
  ASSERT_EQ(g.scene()->name, "StartScene");
  Cover cover(g);
  EXPECT_FALSE(cover.shown());
  g.TapOn(*g.scene()->Find(rooms::kProp));
  int frames = 0;
  while (g.scene() && frames++ < 900) g.Frames(1);
  ASSERT_FALSE(g.scene()) << "the start scene should end";
  // The frame that removed the scene is drawn with the cover whole.
  EXPECT_TRUE(cover.shown());
  EXPECT_FLOAT_EQ(cover.alpha(), 1.0f);
  std::string error;
  const std::string path = std::string(FR_TEST_TMP) + "/transition-first-frame.png";
  ASSERT_TRUE(RenderToPNG(*g.engine, path, error)) << error;
  PixelImage img;
  ASSERT_TRUE(ReadPNG(path, img, error)) << error;
  for (auto [x, y] : {std::pair{40, 40}, {1240, 680}, {300, 360}}) {
    const std::uint8_t* p = img.At(x, y);
    EXPECT_LT(p[0] + p[1] + p[2], 40) << x << "," << y << ": the cover's black, not the scene's floor";
  }

  EXPECT_EQ(cover.tally(), "Rooms so far: 1    Coins this run: 0");
  const std::string first = cover.hint();
  EXPECT_FALSE(first.empty());
  // Uncovered, a new scene; when it ends the cover counts it and has
  // another hint.
  ASSERT_TRUE(g.NextSceneWithin(600));
  EXPECT_FALSE(cover.shown());
  g.gm().getedCoins = 3;
  g.gm().EndScene();
  g.Frames(1);
  EXPECT_TRUE(cover.shown());
  EXPECT_EQ(cover.tally(), "Rooms so far: 2    Coins this run: 3");
  EXPECT_NE(cover.hint(), first);
  EXPECT_FALSE(cover.hint().empty());
}

TEST(Transition, TheCoverSpeaksThePlayersLanguage) {
  auto store = std::make_unique<MemoryPrefs>();
  store->SetInt(keys::kFirstLaunch, 1);  // a save the game has run on
  store->SetInt(keys::kLanguageID, 3);
  store->SetInt(keys::kIsGameStarted, 1);  // the first transition starts at once
  Game g(5, std::move(store));
  g.Frames(30);
  Cover cover(g);
  ASSERT_TRUE(cover.shown());
  EXPECT_EQ(cover.tally(), "") << "no room seen yet, nothing to count";
  EXPECT_EQ(cover.hint(), cover.notes->hints[0][3]);
}

}  // namespace
}  // namespace fr
