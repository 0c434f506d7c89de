// The scene bridge and the small scene behaviours, in scenes the director
// spawns, with real trigger contacts.
#include <gtest/gtest.h>

#include "run/keys.h"
#include "tests/run/director_fixture.h"

namespace fr {
namespace {

using test::Director;

// A scene with a killer trigger at the origin and a figure beside it.
TemplateRef KillerScene(const std::string& figureTag) {
  // The template only stores this lambda. The tag is captured by value because the scene is built
  // later, when the director spawns it.
  return MakeTemplate("killer", [figureTag](Object& root) {
    auto& bridge = root.Add<GetManager>();
    Object& killer = root.engine().Create("Killer", &root);
    killer.Add<BoxCollider2D>(Vec2{100, 100}, true);
    killer.Add<ColliderKiller>().GetManager = bridge.ref(&bridge);
    Object& figure = root.engine().Create("Figure", &root);
    figure.tag = figureTag;
    // 400 units keep the figure clear of the killer's box at the origin. Moving it to x = 20 later
    // makes the two overlap.
    figure.localPosition = {400, 0};
    figure.Add<BoxCollider2D>(Vec2{40, 80}, true);
  });
}

TEST(ColliderKiller, OnlyAFigureTaggedExactlyPlayerDies) {
  struct Case {
    const char* tag;
    bool dies;
  };
  // Besides the exact tag, the cases differ from it by one letter's case, by a trailing space or
  // entirely, so a comparison that ignores case or trims would fail here.
  for (const Case& c : {Case{"Player", true}, Case{"player", false}, Case{"Player ", false}, Case{"Item", false},
                        Case{"", false}}) {
    SCOPED_TRACE(std::string("tag '") + c.tag + "'");
    Director d(1, nullptr, /*physics=*/true);
    // Written before Load, as in the other tests here that bring on a scene of their own. The
    // StartGame test leaves it out and finds the scene "start" after one tick.
    d.engine->prefs().SetInt(keys::kIsGameStarted, 1);
    d.Load();
    d.gm().StartSceneNS(KillerScene(c.tag));
    d.Ticks(252);
    ASSERT_EQ(d.scene(), "killer");
    d.Ticks(5);
    EXPECT_FALSE(d.gm().IsDead);  // not touching yet
    d.gm().CurrentSceneObject->Find("Figure")->localPosition = {20, 0};
    d.Ticks(5);
    EXPECT_EQ(d.gm().IsDead, c.dies);
  }
}

// Language 3 picks the fourth string, "zh", since the index counts from 0. With iTextBool false
// the label keeps the text it was built with.
TEST(GetManager, FindsTheDirectorAndSetsItsLabelOnlyWhenAsked) {
  for (bool asked : {false, true}) {
    Director d;
    d.engine->prefs().SetInt(keys::kLanguageID, 3);
    d.Load();
    auto scene = MakeTemplate("labelled", [asked](Object& root) {
      Object& label = root.engine().Create("Info", &root);
      label.Add<Text>().text = "as built";
      auto& bridge = root.Add<GetManager>();
      bridge.iTextBool = asked;
      bridge.iText = RefOf<Text>(&label);
      bridge.translationString = {"en", "ru", "pl", "zh", "de", "fr", "it", "es", "pt"};
    });
    // Instantiated directly and not through StartSceneNS, so the bridge has to find the director
    // by itself: nothing in the test assigns its GameManager.
    Obj s = d.engine->Instantiate(scene);
    EXPECT_EQ(s->Get<GetManager>()->GameManager.get(), &d.gm());
    EXPECT_EQ(s->Find("Info")->Get<Text>()->text, asked ? "zh" : "as built");
  }
}

TEST(GetManager, StartGameAloneOnlyMarksTheStartSceneAsPassed) {
  Director d;
  d.Load();
  d.Ticks(1);
  ASSERT_EQ(d.scene(), "start");
  d.gm().CurrentSceneObject->Get<GetManager>()->StartGame();
  // 300 ticks is longer than the 252 a scene change takes in the other tests, so a change set off
  // by StartGame would have shown by now.
  d.Ticks(300);
  EXPECT_TRUE(d.gm().isStarted);
  EXPECT_EQ(d.scene(), "start");  // still on show
  EXPECT_FALSE(d.engine->prefs().HasKey(keys::kIsGameStarted));
}

TEST(TestInteractScene, CountsOnlyWhileInteractedIsShown) {
  Director d;
  d.engine->prefs().SetInt(keys::kIsGameStarted, 1);
  d.Load();
  auto scene = MakeTemplate("interact", [](Object& root) {
    root.Add<GetManager>();
    Object& done = root.engine().Create("Done", &root);
    done.SetActive(false);
    root.Add<TestInteractScene>().Interacted = done.ref();
  });
  d.gm().StartSceneNS(scene);
  d.Ticks(252);
  ASSERT_EQ(d.scene(), "interact");
  Object& done = *d.gm().CurrentSceneObject->Find("Done");
  auto& t = *d.gm().CurrentSceneObject->Get<TestInteractScene>();
  // The timer starts at 150 and stands still while "Done" is hidden. It then runs 100 frames down
  // to 50, holds through the next hidden stretch, and reaches 0 after 50 more shown frames with
  // the scene still up.
  d.Ticks(100);
  EXPECT_EQ(t.timer, 150);
  done.SetActive(true);
  d.Ticks(100);
  done.SetActive(false);
  d.Ticks(100);
  EXPECT_EQ(t.timer, 50);  // paused where it stopped
  done.SetActive(true);
  d.Ticks(50);
  EXPECT_EQ(d.scene(), "interact");
  d.Ticks(1);  // the 151st frame with it shown ends the scene
  EXPECT_FALSE(d.gm().CurrentSceneObject);
  EXPECT_FALSE(d.gm().IsScene);
}

TEST(ActivateObjectFunc, ShowsItsObjectWhenAnAnimationEventCallsIt) {
  Director d;
  d.Load();
  Object& holder = d.engine->Create("holder");
  Object& target = d.engine->Create("target");
  target.SetActive(false);
  holder.Add<ActivateObjectFunc>().objectToActivate = target.ref();
  d.engine->Settle();
  // The method is looked up by its name as a string, so both the result of the call and its effect
  // on the target are checked.
  EXPECT_TRUE(holder.SendMessage("ActivateObject"));
  EXPECT_TRUE(target.activeSelf());
}

}  // namespace
}  // namespace fr
