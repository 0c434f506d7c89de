// A death plays out before the death screen settles, on every death of a run.
#include <gtest/gtest.h>

#include "content/death_screen.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

TEST(DeathAnimation, FlashesAndBringsTheSkullInOnEachShowingThenSettles) {
  test::Game g(3);
  g.Frames(300);
  Object& screen = *g.engine->Find("DeathCanvas")->Find(death::kScreen);
  const Animator& anim = *screen.Get<Animator>();
  for (int death = 1; death <= 2; ++death) {
    g.gm().EndGame();
    g.Frames(1);
    ASSERT_TRUE(screen.activeInHierarchy()) << death;
    EXPECT_EQ(anim.state(), "Dying") << death;
    EXPECT_GT(screen.Find("DeathFlash")->Get<Image>()->color.a, 0.5f) << death;
    EXPECT_LT(screen.Find("Skull")->localScale.x, 0.1f) << death;
    g.Frames(90);
    EXPECT_EQ(anim.state(), "Settled") << death;
    EXPECT_FLOAT_EQ(screen.Find("DeathFlash")->Get<Image>()->color.a, 0);
    EXPECT_FLOAT_EQ(screen.Find("DeathFigure")->Get<Image>()->color.a, 0);
    EXPECT_FLOAT_EQ(screen.Find("Skull")->localScale.x, 1);
    // Back from the dead, the way a revival hides the screen.
    g.gm().IsDead = false;
    screen.SetActive(false);
    g.Frames(2);
  }
}

}  // namespace
}  // namespace fr
