// The menu level and the game level played together headless, the way a
// player goes through them, and the menu's screens drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/death_screen.h"
#include "content/hud.h"
#include "items/inventory_controller.h"
#include "content/levels.h"
#include "content/menu.h"
#include "content/rooms.h"
#include "lang/language.h"
#include "platform/box2d/box2d_physics.h"
#include "platform/headless/headless.h"
#include "player/die_effects.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/get_manager.h"
#include "run/keys.h"
#include "run/menu_interfaces.h"
#include "shop/shop_controller.h"

namespace fr {
namespace {

// Both levels on a headless engine with real contacts and a quick ads
// network that fills.
struct Player {
  explicit Player(std::uint64_t seed, const std::string& device = "English") {
    Services s = MakeHeadlessServices(seed, device);
    s.physics = MakeBox2DPhysics();
    s.ads = std::make_unique<AdsSdk>(AdsSdk::Options{AdsMode::Fill, 0.5f, 1.0f, 0.5f});
    engine = std::make_unique<Engine>(std::move(s));
    RegisterLevels(*engine);
  }
  void Frames(int n) const {
    for (int i = 0; i < n; ++i) engine->StepFrame();
  }
  // An object by a path whose first name may lie anywhere in the level.
  Object* Find(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : "";
    std::vector<Object*> stack;
    for (auto& r : engine->roots()) stack.push_back(r.get());
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      if (o->name == first) return rest.empty() ? o : o->Find(rest);
      for (auto& c : o->children()) stack.push_back(c.get());
    }
    return nullptr;
  }
  // Taps the middle of a shown object, as a finger would.
  void Tap(Object* o) const {
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->activeInHierarchy()) << o->name;
    engine->Tap(o->position().xy());
    Frames(2);
  }
  // Watches the ad on show to its end and closes it.
  void WatchAd() const {
    ASSERT_TRUE(engine->ads().Showing());
    Frames(70);
    engine->Tap(AdsSdk::CloseControl());
    Frames(2);
    ASSERT_FALSE(engine->ads().Showing());
  }
  void CloseAnyAd() const {
    if (!engine->ads().Showing()) return;
    WatchAd();
  }
  GameManager& gm() const { return *engine->Find("GameManager")->Get<GameManager>(); }
  Prefs& prefs() const { return engine->prefs(); }
  std::unique_ptr<Engine> engine;
};

// The game level up to the first death past the break scene, with a tally.
// Whether the death screen offered a revival is the result.
bool ToDeathPastTheCheckpoint(Player& p) {
  if (p.gm().CurrentSceneObject && p.gm().CurrentSceneObject->name == "StartScene") {
    // A first game: the player pulls the lever of the cell.
    p.Tap(p.gm().CurrentSceneObject->Find(rooms::kProp));
    p.Frames(420);
  }
  p.gm().StartSceneNS(p.gm().ScenePrefab1[GameManager::kBreakScene]);
  p.Frames(400);
  EXPECT_EQ(p.gm().CurrentSceneObject->name, "BreakScene");
  p.prefs().SetInt(keys::kGetedCoins, 5);  // what the run collected on the way
  p.gm().getedCoins = 5;
  p.Tap(p.gm().CurrentSceneObject->Find(rooms::kContinue));
  EXPECT_EQ(p.prefs().GetInt(keys::kGameStarted), 2);
  p.Frames(400);
  p.gm().EndGame();  // a hazard kills the player
  p.Frames(1);
  p.CloseAnyAd();  // the death's interstitial
  return p.Find("DeathUI/RevivalOffer")->activeInHierarchy();
}

TEST(MenuScenario, AFreshPlayerStartsDiesIsRevivedDiesAgainAndFindsTheTallyInTheWallet) {
  // A seed whose first death past the checkpoint offers the revival.
  std::uint64_t seed = 1;
  for (;; ++seed) {
    Player probe(seed);
    probe.engine->LoadLevelNow("SampleScene");
    probe.Frames(2);
    if (ToDeathPastTheCheckpoint(probe)) break;
    ASSERT_LT(seed, 40u);
  }
  Player p(seed);
  ASSERT_TRUE(p.engine->LoadLevelNow("Menu"));
  p.Frames(2);
  // A fresh store: the consent panel asks first.
  ASSERT_TRUE(p.Find(menu::kConsent)->activeSelf());
  p.Tap(p.Find("ConsentPanel/No"));
  EXPECT_EQ(p.prefs().GetInt(keys::kGdpr), 2);
  EXPECT_EQ(p.Find("StartButton/Label")->Get<Text>()->text, "Click to start game");
  p.Tap(p.Find(menu::kStart));
  EXPECT_EQ(p.Find("StartButton/Label")->Get<Text>()->text, "Loading...");
  p.Frames(60);
  ASSERT_EQ(p.engine->levelName(), "SampleScene");
  p.Frames(2);

  ASSERT_TRUE(ToDeathPastTheCheckpoint(p));
  EXPECT_EQ(p.Find("DeathUI/Tally")->Get<Text>()->text, "5");
  p.Tap(p.Find("DeathUI/RevivalOffer/Watch"));
  p.WatchAd();
  p.Frames(2);
  EXPECT_FALSE(p.gm().IsDead);
  EXPECT_EQ(p.prefs().GetInt(keys::kGetedCoins), 5);  // the tally is kept
  EXPECT_EQ(p.prefs().GetInt(keys::kCoins), 0);
  p.Frames(400);
  ASSERT_EQ(p.gm().CurrentSceneObject->name, "BreakScene");

  p.Tap(p.gm().CurrentSceneObject->Find(rooms::kContinue));
  p.Frames(400);
  p.gm().EndGame();
  p.Frames(1);
  p.CloseAnyAd();
  EXPECT_EQ(p.prefs().GetInt(keys::kCoins), 0);  // an offer was made: the buttons settle
  if (p.Find("DeathUI/RevivalOffer")->activeInHierarchy()) p.Tap(p.Find("DeathUI/RevivalOffer/Decline"));
  p.Tap(p.Find("DeathUI/ToMenu"));
  p.Frames(60);
  ASSERT_EQ(p.engine->levelName(), "Menu");
  p.Frames(2);
  p.Tap(p.Find(menu::kShopButton));
  EXPECT_EQ(p.Find("ShopPanel/Money")->Get<Text>()->text, "5");
  EXPECT_EQ(p.prefs().GetInt(keys::kCoins), 5);
  EXPECT_EQ(p.prefs().GetInt(keys::kGetedCoins), 0);
}

TEST(MenuLevel, TheShopButtonTwiceLeavesThePanelAsItWasAndTheBackKeyIsTheExitPrompt) {
  Player p(3);
  p.prefs().SetInt(keys::kGdpr, 1);
  p.engine->LoadLevelNow("Menu");
  p.Frames(2);
  auto& sounds = static_cast<RecordingAudio&>(p.engine->audio()).played;
  sounds.clear();
  p.Tap(p.Find(menu::kShopButton));
  EXPECT_TRUE(p.Find(menu::kShop)->activeSelf());
  p.Tap(p.Find("ShopPanel/Close"));
  EXPECT_FALSE(p.Find(menu::kShop)->activeSelf());
  EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [](auto& s) { return s.clip == "menu_action"; }), 2);
  p.engine->KeyDown(Key::Back);
  p.Frames(1);
  ASSERT_TRUE(p.Find(menu::kExit)->activeSelf());
  EXPECT_EQ(p.Find("ExitPrompt/Quit/Label")->Get<Text>()->text, "Press to exit");
  p.Tap(p.Find("ExitPrompt/Quit"));
  EXPECT_TRUE(p.engine->quitRequested());
}

TEST(MenuLevel, TheShopShowsWhatIsWornWhereItsArrowsEndAndWhenNoAdIsReady) {
  Player p(7);
  p.prefs().SetInt(keys::kGdpr, 1);
  p.prefs().SetInt("classD1", 1);  // the Christmas cap is owned, not worn
  p.engine->LoadLevelNow("Menu");
  p.Frames(2);
  p.Tap(p.Find(menu::kShopButton));
  const std::string shop = std::string(menu::kShop) + "/";
  auto tint = [&](const char* arrow) { return p.Find(shop + arrow)->Get<Image>()->color; };
  auto wear = [&] { return p.Find(shop + "Wear/Label")->Get<Text>()->text; };
  auto hat = [&](const std::string& path) { return p.Find(path)->Get<Image>()->art->name; };
  const Color spent = tint("CharacterLeft");
  // At the first figure and its first hat: the two left arrows are spent.
  EXPECT_EQ(tint("HatLeft"), spent);
  EXPECT_NE(tint("CharacterRight"), spent);
  EXPECT_NE(tint("HatRight"), spent);
  EXPECT_EQ(wear(), "Worn") << "no hat is what the figure wears now";
  p.Tap(p.Find(shop + "HatRight"));
  EXPECT_EQ(wear(), "Wear");
  EXPECT_NE(tint("HatLeft"), spent);
  p.Tap(p.Find(shop + "Wear"));
  EXPECT_EQ(wear(), "Worn");
  p.Tap(p.Find(shop + "HatRight"));
  EXPECT_EQ(tint("HatRight"), spent) << "the last of Class D's hats";

  // No ad has loaded yet: "Watch" says so, and a later one plays.
  p.Tap(p.Find(shop + "Buy"));
  ASSERT_TRUE(p.Find(shop + "RewardOffer")->activeInHierarchy());
  p.Tap(p.Find(shop + "RewardOffer/Watch"));
  EXPECT_FALSE(p.engine->ads().Showing());
  EXPECT_TRUE(p.Find(shop + "RewardOffer/NoAd")->activeInHierarchy());
  p.Frames(90);
  p.Tap(p.Find(shop + "RewardOffer/Watch"));
  EXPECT_FALSE(p.Find(shop + "RewardOffer/NoAd")->activeInHierarchy());
  p.WatchAd();
  EXPECT_EQ(p.prefs().GetInt(keys::kCoins), 20);
  // After the ad the shop still shows the hat that was on show.
  EXPECT_EQ(hat(shop + "Figure0/Hat"), "menu_hat_black");

  // Back in the menu, the figure wears the cap put on in the shop.
  p.Tap(p.Find(shop + "Close"));
  EXPECT_EQ(hat("MenuCanvas/Subject/Hat"), "menu_hat_christmas");
}

TEST(MenuLevel, TheShopAndTheSettingsMayBeOpenAtOnce) {
  // Each button toggles its own panel, whichever other panel is open: no
  // panel's shade takes the other's button.
  Player p(3);
  p.prefs().SetInt(keys::kGdpr, 1);
  p.engine->LoadLevelNow("Menu");
  p.Frames(2);
  auto open = [&] {
    return std::pair{p.Find(menu::kShop)->activeSelf(), p.Find(menu::kSettings)->activeSelf()};
  };
  // The one opened last is drawn over the other (and takes the taps).
  auto onTop = [&] {
    return p.Find(menu::kShop)->siblingIndex() > p.Find(menu::kSettings)->siblingIndex() ? menu::kShop
                                                                                         : menu::kSettings;
  };
  p.Tap(p.Find(menu::kShopButton));
  EXPECT_EQ(open(), std::pair(true, false));
  p.Tap(p.Find(menu::kSettingsButton));
  EXPECT_EQ(open(), std::pair(true, true));
  EXPECT_STREQ(onTop(), menu::kSettings);
  p.Tap(p.Find(menu::kShopButton));
  EXPECT_EQ(open(), std::pair(false, true));
  p.Tap(p.Find(menu::kShopButton));
  EXPECT_EQ(open(), std::pair(true, true));
  EXPECT_STREQ(onTop(), menu::kShop);
  p.Tap(p.Find(menu::kSettingsButton));
  EXPECT_EQ(open(), std::pair(true, false));
  // The panels' own controls still work beside the buttons, and the rest
  // of the menu stays covered.
  p.Tap(p.Find("ShopPanel/Close"));
  EXPECT_EQ(open(), std::pair(false, false));
  p.Tap(p.Find(menu::kSettingsButton));
  p.Tap(p.Find(menu::kStart));
  p.Frames(60);
  EXPECT_EQ(p.engine->levelName(), "Menu");
}

TEST(MenuLevel, AlwaysInTheSettingsMakesTheNextGameBeginWithTheStartScene) {
  Player p(4);
  p.prefs().SetInt(keys::kGdpr, 1);
  p.prefs().SetInt(keys::kIsGameStarted, 1);  // the start scene was passed before
  p.engine->LoadLevelNow("Menu");
  p.Frames(2);
  p.Tap(p.Find(menu::kSettingsButton));
  p.Tap(p.Find("SettingsPanel/Row2/Right"));
  EXPECT_EQ(p.Find("SettingsPanel/Row2/Value")->Get<Text>()->text, "Always");
  p.Tap(p.Find("SettingsPanel/Done"));  // the menu comes back in the chosen language
  p.Frames(2);
  p.Tap(p.Find(menu::kStart));
  p.Frames(60);
  ASSERT_EQ(p.engine->levelName(), "SampleScene");
  p.Frames(2);
  EXPECT_EQ(p.engine->logLines().back(), "Started");
  ASSERT_TRUE(p.gm().CurrentSceneObject);
}

TEST(GameLevel, EscPausesTheFixedTicksAndThePanelGoesOnOrLeaves) {
  Player p(5);
  p.prefs().SetInt(keys::kIsGameStarted, 1);
  p.engine->LoadLevelNow("SampleScene");
  p.Frames(30);
  const int timer = p.gm().timer;
  p.engine->KeyDown(Key::Back);
  p.Frames(30);
  EXPECT_TRUE(p.Find(death::kPause)->activeSelf());
  EXPECT_EQ(p.gm().timer, timer);
  p.Tap(p.Find("PausePanel/Resume"));
  p.Frames(10);
  EXPECT_GT(p.gm().timer, timer);
  p.engine->KeyDown(Key::Back);
  p.Frames(1);
  p.Tap(p.Find("PausePanel/ToMenu"));
  p.Frames(60);
  EXPECT_EQ(p.engine->levelName(), "Menu");
}

TEST(GameLevel, ThePauseButtonOnScreenOpensTheSamePanelAsTheBackKey) {
  Player p(5);
  p.prefs().SetInt(keys::kIsGameStarted, 1);
  p.engine->LoadLevelNow("SampleScene");
  p.Frames(400);  // a scene on show
  Object* button = p.Find(hud::kPause);
  ASSERT_TRUE(button);
  // Small, in a top corner, clear of the gift frame and of the prompt's words.
  const Vec2 at = button->position().xy(), size = button->Get<Image>()->size;
  EXPECT_LE(size.x, 72.f);
  EXPECT_GT(at.y - size.y / 2, 250.f) << "in the top band";
  EXPECT_GE(std::abs(at.x) - size.x / 2, 580.f) << "beyond the prompt's box";
  p.gm().inventory->GiveItem(1);
  p.Frames(2);
  const Object& gift = *p.Find(hud::kGift);
  const Vec2 giftAt = gift.position().xy(), giftSize = gift.Get<Image>()->size;
  EXPECT_GT(at.y - size.y / 2, giftAt.y + giftSize.y / 2) << "above the gift frame";

  p.Tap(button);
  p.Frames(30);
  EXPECT_TRUE(p.Find(death::kPause)->activeSelf());
  EXPECT_TRUE(p.engine->paused());
  p.Tap(p.Find("PausePanel/Resume"));
  EXPECT_FALSE(p.engine->paused());
  EXPECT_FALSE(p.Find(death::kPause)->activeSelf());
  // Over the death screen it opens nothing: that screen has its own buttons.
  p.gm().EndGame();
  p.Frames(2);
  p.Find(hud::kPause)->Get<Button>()->onClick[0]();
  p.Frames(2);
  EXPECT_FALSE(p.Find(death::kPause)->activeSelf());
}

// A game started straight into the game level on a fresh save (--level,
// --scene) speaks the device's language from its first scene, as the menu
// would have chosen it; a save that has chosen keeps its choice.
TEST(GameLevel, AFreshSaveStartedInTheGameLevelSpeaksTheDevicesLanguage) {
  struct Case {
    const char* device;
    bool chosenBefore;
    const char* prompt;
  };
  for (const Case& c : {Case{"Russian", false, "Потяните рычаг, чтобы открыть камеру."},
                        Case{"Russian", true, "Pociągnij dźwignię, aby otworzyć celę."}}) {
    SCOPED_TRACE(c.chosenBefore);
    Player p(3, c.device);
    if (c.chosenBefore) {
      p.prefs().SetInt(keys::kFirstLaunch, 1);
      p.prefs().SetInt(keys::kLanguageID, kPolish);
    }
    p.engine->LoadLevelNow("SampleScene");
    p.Frames(2);
    // The scene's prompt, as its bridge set it.
    Object* scene = p.gm().CurrentSceneObject.get();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->name, "StartScene");
    EXPECT_EQ(scene->Get<GetManager>()->iText->text, c.prompt);
    const auto& log = p.engine->logLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Russian"), c.chosenBefore ? 0 : 1);
  }
}

TEST(GameLevel, TheDeathScreenSaysWhatKilledThePlayer) {
  struct Case {
    const char* how;
    int language;
    const char* says;
  };
  for (Case c :
       {Case{"bleeding", 0, "You bled to death"}, Case{"LaserGrid", 0, "Cut down by the laser grid"},
        Case{"LaserGrid", 1, "Разрезан лазерной сеткой"}, Case{"nothing", 0, "Lost in the facility"}}) {
    SCOPED_TRACE(c.how);
    Player p(6);
    p.prefs().SetInt(keys::kIsGameStarted, 1);
    p.prefs().SetInt(keys::kFirstLaunch, 1);  // a save the game has run on
    p.prefs().SetInt(keys::kLanguageID, c.language);
    p.engine->LoadLevelNow("SampleScene");
    p.Frames(400);
    if (std::string(c.how) == "bleeding") {
      p.gm().PlayerStats->SetBlood();
      p.gm().PlayerStats->SetBlood();  // a second wound while bleeding
    } else {
      if (std::string(c.how) == "LaserGrid") {
        for (auto& t : p.gm().ScenePrefab1)
          if (t->name == "LaserGrid") p.gm().StartSceneNS(t);
        p.Frames(320);
        ASSERT_EQ(p.gm().CurrentSceneObject->name, "LaserGrid");
      } else {
        p.gm().CurrentSceneObject = nullptr;
      }
      p.gm().EndGame();
    }
    p.Frames(2);
    EXPECT_EQ(p.Find("DeathUI/Cause")->Get<Text>()->text, c.says);
  }
}

// The menu's screens as PNGs, kept where FR_SCREENS_DIR says (to look at).
std::string ScreenPath(const std::string& name) {
  const char* dir = std::getenv("FR_SCREENS_DIR");
  const std::string folder = dir && *dir ? dir : FR_TEST_TMP;
  std::filesystem::create_directories(folder);
  return folder + "/" + name + ".png";
}

void Shoot(Player& p, const std::string& name) {
  std::string error;
  ASSERT_TRUE(RenderToPNG(*p.engine, ScreenPath(name), error)) << error;
}

TEST(MenuScreens, TheMenuSettingsInNineLanguagesShopConsentDeathAndATestAd) {
  const char* codes[9] = {"en", "ru", "pl", "zh", "de", "fr", "it", "es", "pt"};
  {
    Player p(7);
    p.prefs().SetInt(keys::kGdpr, 1);
    p.engine->LoadLevelNow("Menu");
    p.Frames(10);
    Shoot(p, "menu");
    p.engine->LoadLevelNow("Menu");
    p.Frames(2);
    p.Find("MenuButtons")->Get<Menu_Interfaces>();
    p.Tap(p.Find(menu::kSettingsButton));
    for (int l = 0; l < 9; ++l) {
      if (l) p.Tap(p.Find("SettingsPanel/Row1/Right"));
      p.Frames(3);
      Shoot(p, std::string("settings-") + codes[l]);
    }
  }
  for (int l : {0, 1}) {
    Player p(7);
    p.prefs().SetInt(keys::kGdpr, 1);
    p.prefs().SetInt(keys::kFirstLaunch, 1);
    p.prefs().SetInt(keys::kLanguageID, l);
    p.prefs().SetInt(keys::kCoins, 35);
    p.prefs().SetInt("classD1", 1);
    p.engine->LoadLevelNow("Menu");
    p.Frames(2);
    p.Tap(p.Find(menu::kShopButton));
    p.Tap(p.Find("ShopPanel/HatRight"));
    p.Tap(p.Find("ShopPanel/HatRight"));
    p.Frames(3);
    Shoot(p, std::string("shop-") + codes[l]);
  }
  {
    // The two anomalies, each in its first hat.
    Player p(7);
    p.prefs().SetInt(keys::kGdpr, 1);
    p.engine->LoadLevelNow("Menu");
    p.Frames(2);
    p.Tap(p.Find(menu::kShopButton));
    for (const char* figure : {"qor173", "qor096"}) {
      p.Tap(p.Find("ShopPanel/CharacterRight"));
      p.Tap(p.Find("ShopPanel/HatRight"));
      p.Frames(3);
      Shoot(p, std::string("shop-") + figure);
      p.Tap(p.Find("ShopPanel/HatLeft"));
    }
  }
  {
    Player p(7);
    p.engine->LoadLevelNow("Menu");
    p.Frames(3);
    Shoot(p, "consent");
  }
  {
    Player p(7, "Russian");
    p.engine->LoadLevelNow("Menu");
    p.Frames(3);
    Shoot(p, "consent-ru");
  }
  {
    // The death screen with the offer, then the revival's test ad.
    std::uint64_t seed = 1;
    for (;; ++seed) {
      Player probe(seed);
      probe.engine->LoadLevelNow("SampleScene");
      probe.Frames(2);
      if (ToDeathPastTheCheckpoint(probe)) break;
    }
    Player p(seed);
    p.engine->LoadLevelNow("SampleScene");
    p.Frames(2);
    ASSERT_TRUE(ToDeathPastTheCheckpoint(p));
    p.Frames(20);
    Shoot(p, "death-offer");
    p.Tap(p.Find("DeathUI/RevivalOffer/Watch"));
    p.Frames(20);
    Shoot(p, "test-ad");
  }
  {
    // The same death in German, whose texts are among the longest.
    std::uint64_t seed = 1;
    for (;; ++seed) {
      Player probe(seed);
      probe.engine->LoadLevelNow("SampleScene");
      probe.Frames(2);
      if (ToDeathPastTheCheckpoint(probe)) break;
    }
    // German chosen in the settings: the first launch has been seen, so the
    // device's language does not take its place.
    Player p(seed);
    p.prefs().SetInt(keys::kFirstLaunch, 1);
    p.prefs().SetInt(keys::kLanguageID, 4);
    p.engine->LoadLevelNow("SampleScene");
    p.Frames(2);
    ASSERT_TRUE(ToDeathPastTheCheckpoint(p));
    p.Frames(20);
    EXPECT_EQ(p.Find("DeathUI/Title")->Get<Text>()->text, "PROBAND ELIMINIERT");
    Shoot(p, "death-offer-de");
  }
}

}  // namespace
}  // namespace fr
