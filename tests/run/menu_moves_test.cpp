// The moves between the levels and the menu's panel buttons: the start
// button's fade, beep and loading text, the way back to the menu, and the
// shop and settings toggles.
#include <gtest/gtest.h>

#include "lang/settings_controller.h"
#include "platform/headless/headless.h"
#include "run/keys.h"
#include "run/load_menu.h"
#include "run/menu_interfaces.h"
#include "run/start_game.h"

namespace fr {
namespace {

std::shared_ptr<SoundClip> Clip(const char* name) {
  auto c = std::make_shared<SoundClip>();
  c->name = name;
  return c;
}

// An animator that only remembers its triggers.
Animator& Triggers(Object& o, std::vector<std::string> names) {
  // The controller has a parameter for each trigger name but just one state, with a null second
  // field and no transitions, so firing a trigger leads nowhere. The tests therefore send the
  // message that ends a fade themselves.
  auto ctl = std::make_shared<AnimController>();
  for (auto& n : names) ctl->params.push_back({AnimController::Param::Type::Trigger, n, 0});
  ctl->states = {{"Idle", nullptr, 1}};
  auto& a = o.Add<Animator>();
  a.controller = ctl;
  return a;
}

struct Levels {
  Engine e{MakeHeadlessServices(1)};
  // The cast is unchecked. It holds because the engine is built from the headless services, whose
  // audio is a RecordingAudio; other services here would make it undefined behaviour.
  RecordingAudio::Record& sounds() { return static_cast<RecordingAudio&>(e.audio()).played; }
};

TEST(StartGame, FadesBeepsShowsTheLoadingTextAndLoadsTheGameLevel) {
  struct Case {
    int language;
    const char* text;
  };
  // Language 12 expects "before", the text set while building the level: an id without a loading
  // text must leave the label as it was.
  for (Case c :
       {Case{0, "Loading..."}, Case{3, "正在加载..."}, Case{8, "Carregamento..."}, Case{12, "before"}}) {
    SCOPED_TRACE(c.language);
    // A new engine for each case keeps stored settings and recorded sounds apart, so exactly one
    // beep can be expected below.
    Levels l;
    l.e.prefs().SetInt(keys::kLanguageID, c.language);
    l.e.RegisterLevel("SampleScene", [](Engine&) {});
    l.e.RegisterLevel("Menu", [](Engine& e) {
      Object& o = e.Create("Start");
      auto& s = o.Add<StartGame>();
      s.beep = Clip("beep");
      auto& fade = Triggers(o, {"toBlack"});
      s.toBlack_anim = fade.ref(&fade);
      // The label is made a child of "Start" because the test later looks it up through that
      // object.
      auto& text = e.Create("Text", &o).Add<Text>();
      text.text = "before";
      s.startText = text.ref(&text);
    });
    l.e.LoadLevelNow("Menu");
    Object& o = *l.e.Find("Start");
    o.Get<StartGame>()->StartUp();
    EXPECT_EQ(o.Find("Text")->Get<Text>()->text, c.text);
    ASSERT_EQ(l.sounds().size(), 1u);
    EXPECT_FLOAT_EQ(l.sounds()[0].volume, 0.7f);
    // The fade's end: the trigger was "toBlack", and the level follows.
    EXPECT_TRUE(o.SendMessage("Load_menu"));
    // The level change is checked after a frame has been stepped, not straight after the message.
    l.e.StepFrame();
    EXPECT_EQ(l.e.levelName(), "SampleScene");
  }
}

TEST(LoadMenu, ShowsTheInventoryInTheGameLevelOnlyAndLeavesForTheMenu) {
  for (bool isMenu : {false, true}) {
    Levels l;
    l.e.RegisterLevel("Menu", [](Engine&) {});
    l.e.RegisterLevel("SampleScene", [isMenu](Engine& e) {
      Object& inv = e.Create("Inventory");
      // Hidden at first, so finding it active after the load shows that it was switched on.
      inv.SetActive(false);
      Object& o = e.Create("Back");
      auto& lm = o.Add<LoadMenu>();
      lm.inventoryObject = inv.ref();
      lm.isMenu = isMenu;
      // The trigger is spelled "ToBlack" here but "toBlack" for StartGame, so the two fades need
      // different names.
      auto& fade = Triggers(o, {"ToBlack"});
      lm.toBlack_anim = fade.ref(&fade);
    });
    l.e.LoadLevelNow("SampleScene");
    bool shown = false;
    for (auto& r : l.e.roots())
      if (r->name == "Inventory") shown = r->activeSelf();
    // With isMenu false the hidden inventory must have become active; with isMenu true it must
    // still be hidden.
    EXPECT_EQ(shown, !isMenu);
    l.e.Find("Back")->Get<LoadMenu>()->StartAnim();
    EXPECT_TRUE(l.e.Find("Back")->SendMessage("ClickToScene"));
    l.e.StepFrame();
    EXPECT_EQ(l.e.levelName(), "Menu");
  }
}

TEST(MenuInterfaces, EachButtonTogglesItsOwnPanelWithASound) {
  Levels l;
  l.e.RegisterLevel("Menu", [](Engine& e) {
    Object& shop = e.Create("Shop");
    // Both panels start hidden, so the first press opens and the second closes.
    shop.SetActive(false);
    Object& settings = e.Create("Settings");
    settings.SetActive(false);
    auto& sc = settings.Add<settings_controller>();
    Object& row1 = e.Create("Row1");
    auto& im = row1.Add<Image>();
    sc.option1 = im.ref(&im);
    Object& o = e.Create("Menu");
    auto& m = o.Add<Menu_Interfaces>();
    m.shopObject = shop.ref();
    m.settingsObject = settings.ref();
    m.actionFX = Clip("action");
    m.settings = sc.ref(&sc);
  });
  l.e.LoadLevelNow("Menu");
  Menu_Interfaces& m = *l.e.Find("Menu")->Get<Menu_Interfaces>();
  m.shopAction();
  EXPECT_TRUE(m.shopObject->activeSelf());
  m.shopAction();
  EXPECT_FALSE(m.shopObject->activeSelf());
  // Counted after two presses, one opening and one closing: each must play the sound.
  ASSERT_EQ(l.sounds().size(), 2u);
  for (auto& s : l.sounds()) EXPECT_FLOAT_EQ(s.volume, 1.0f);
  m.shopAction();
  m.settingsAction();  // both may be open at once
  EXPECT_TRUE(m.shopObject->activeSelf());
  EXPECT_TRUE(m.settingsObject->activeSelf());
  // No setting is stored in this test, so the row must show as used from the defaults once the
  // settings panel opens. Only the alpha is compared.
  const Color c = l.e.Find("Row1")->Get<Image>()->color;
  EXPECT_FLOAT_EQ(c.a, settings_controller::kRowUsed.a);
}

}  // namespace
}  // namespace fr
