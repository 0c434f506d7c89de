// The game level "SampleScene": the director and its story, the two
// cameras, the transition, the death screen, the player's condition and the
// inventory, with the pools of scenes.
#include "content/sample_scene.h"

#include "content/endings.h"
#include "content/first_hints.h"
#include "content/ads_config.h"
#include "content/ambience.h"
#include "content/death_screen.h"
#include "content/hud.h"
#include "content/kit.h"
#include "content/menu.h"
#include "content/rooms.h"
#include "content/story_line.h"
#include "content/transition_notes.h"
#include "items/inventory_controller.h"
#include "lang/language.h"
#include "player/die_effects.h"
#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/hud_aside.h"
#include "run/load_menu.h"
#include "run/saved_state.h"
#include "run/story_manager.h"
#include "shop/ads_controller.h"

namespace fr {

namespace {

using AC = AnimController;

// The transition covers the screen while "IsInter" is true: the cover is
// there at once on the frame the scene ends (the scene goes in that same
// frame, so a fade would show an empty facility first), the emblem and the
// run's notes fade in on it, the emblem pulses slowly while covered, and all
// of it fades back out.
void BuildTransition(Engine& e, Object& canvas, GameManager& gm) {
  Object& t = e.Create("Transition", &canvas);
  Object& cover = kit::Panel(t, "Cover", {0.02f, 0.02f, 0.03f, 0}, {0, 0}, {kDesignWidth, kDesignHeight});
  kit::Sprite(cover, "Emblem", "emblem", {0, 150}, {200, 200}).Get<Image>()->color.a = 0;
  BuildTransitionNotes(t, cover, gm);
  cover.SetActive(false);

  const Color black{0.02f, 0.02f, 0.03f, 1}, white{1, 1, 1, 1};
  auto in = std::make_shared<Clip>();
  in->name = "CoverIn";
  in->length = 0.45f;
  in->tracks = {kit::Show("Cover", {{0, true}}), kit::Fade("Cover", black, 1, 1, 0.3f),
                kit::Fade("Cover/Emblem", white, 0, 1, 0.3f, 0.15f),
                kit::Fade("Cover/Tally", kit::kAmber, 0, 1, 0.3f, 0.1f),
                kit::Fade("Cover/Hint", kit::kInk, 0, 1, 0.3f, 0.15f)};
  auto hold = std::make_shared<Clip>();
  hold->name = "Covered";
  hold->length = 2;
  hold->loop = true;
  hold->tracks = {{"Cover/Emblem",
                   Clip::Property::Scale,
                   {{0, {1, 1, 1, 0}}, {1, {1.06f, 1.06f, 1, 0}}, {2, {1, 1, 1, 0}}}}};
  auto out = std::make_shared<Clip>();
  out->name = "CoverOut";
  out->length = 0.45f;
  out->tracks = {kit::Fade("Cover", black, 1, 0, 0.4f), kit::Fade("Cover/Emblem", white, 1, 0, 0.25f),
                 kit::Fade("Cover/Tally", kit::kAmber, 1, 0, 0.25f), kit::Fade("Cover/Hint", kit::kInk, 1, 0, 0.25f),
                 kit::Show("Cover", {{0, true}, {0.45f, false}})};

  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Bool, "IsInter", 0}};
  ctl->states = {{"Open", nullptr, 1}, {"CoverIn", in, 1}, {"Covered", hold, 1}, {"CoverOut", out, 1}};
  const AC::Condition on{"IsInter", AC::Condition::Op::True}, off{"IsInter", AC::Condition::Op::False};
  ctl->transitions = {
      {"Open", "CoverIn", {on}, -1},      {"CoverIn", "Covered", {on}, 1},  {"CoverIn", "CoverOut", {off}, -1},
      {"Covered", "CoverOut", {off}, -1}, {"CoverOut", "CoverIn", {on}, -1}, {"CoverOut", "Open", {}, 1},
  };
  auto& anim = t.Add<Animator>();
  anim.controller = ctl;
  gm.InterAnimation = anim.ref(&anim);
}

}  // namespace

void BuildSampleScene(Engine& e) {
  // First of all: the saved values, read as the game reads them.
  e.Create("SavedState").Add<SavedState>();
  // Then a game started straight into this level picks its language before
  // any label takes its text, as the menu does.
  e.Create("FirstLaunch").Add<FirstLaunchLanguage>();
  Object& cam1 = e.Create("Standard Camera");
  cam1.Add<Camera>();
  Object& cam2 = e.Create("Minigame Camera");
  auto& minigameView = cam2.Add<Camera>();
  minigameView.depth = 1;
  minigameView.zoom = 1.25f;
  cam2.SetActive(false);

  // Before the director: the inventory it brings up at the start is closed
  // again by a resumed run.
  Object& inventoryPanel = e.Create("Inventory");
  LoadMenu& toMenu = BuildToMenu(e, inventoryPanel);

  Object& gmo = e.Create("GameManager");
  gmo.Add<AudioSource>();
  auto& story = gmo.Add<StoryManager>();
  story_line::Fill(story);
  auto& ads = gmo.Add<Ads_controller>();
  auto& gm = gmo.Add<GameManager>();
  // The music and ambience, following the scene on show.
  BuildAmbience(gmo, gm);

  Object& ui = e.Create("UI");
  ui.Add<Canvas>().order = 10;
  Object& status = e.Create("PlayerStatus", &ui);
  auto& stats = status.Add<PlayerStats>();
  BuildConditionHud(status, stats, gm);
  Object& inv = e.Create("InventoryObj", &ui);
  auto& inventory = inv.Add<inventoryController>();
  inventoryPanel.SetParent(&ui);
  BuildInventoryHud(ui, inventoryPanel, inventory, stats, gm);
  // The first-run hints on the gift frame, the slots, the bag and the bin.
  BuildFirstHints(e, inventory, gm);

  Object& top = e.Create("TransitionCanvas");
  top.Add<Canvas>().order = 20;
  BuildTransition(e, top, gm);
  // Above the transition, which covers the scene behind it at a death.
  Object& deathCanvas = e.Create("DeathCanvas");
  deathCanvas.Add<Canvas>().order = 30;
  gm.ads = ads.ref(&ads);
  Object& death = BuildDeathScreen(deathCanvas, gm, toMenu);
  auto& die = *death.Get<DieEffects>();
  BuildPausePanel(deathCanvas, gm, toMenu);
  // A phone has no back key on screen: a small pause button in the top
  // right corner, above the gift frame, opens the same panel the back key
  // does (and, like it, not over the death screen).
  Object& pause = kit::Sprite(ui, hud::kPause, "hud_pause", hud::kPauseAt, {56, 56}, 0);
  pause.Add<Button>().onClick.push_back([back = deathCanvas.Get<KeyHandler>()->onBack] {
    if (back) back();
  });
  // Out of the way while a scene tells its story alone (the hints keep out
  // of such a scene by themselves).
  auto& aside = ui.Add<HudAsideKeeper>();
  aside.director = gm.ref(&gm);
  aside.parts = {ui.Find(hud::kBag)->ref(), pause.ref()};
  ads.manager = gm.ref(&gm);
  ads.beepGood = kit::Sound("menu_good");
  ads.kasa = kit::Sound("menu_kasa");
  // The ending screen, above the ending scene and the HUD.
  Object& endingCanvas = e.Create("EndingCanvas");
  endingCanvas.Add<Canvas>().order = 25;
  endings::BuildEndingScreen(endingCanvas, story);
  // Above everything, small in a corner: the word that progress cannot be
  // saved.
  Object& noticeCanvas = e.Create("NoticeCanvas");
  noticeCanvas.Add<Canvas>().order = 40;
  kit::CannotSaveNotice(noticeCanvas);

  gm.ScenePrefab1 = rooms::Pool1();
  gm.SceneType1 = rooms::Pool1Kinds();
  gm.ScenePrefab2 = rooms::Pool2();
  gm.SceneType2 = rooms::Pool2Kinds();
  gm.StartScenePrefab = rooms::StartScene();
  gm.sNavPrefab = rooms::Navigator(rooms::NavigatorOffers(gm.ScenePrefab2));
  gm.StoryManager = story.ref(&story);
  gm.PlayerStats = stats.ref(&stats);
  gm.ads = ads.ref(&ads);
  gm.die = die.ref(&die);
  gm.inventory = inventory.ref(&inventory);
  gm.cam1 = cam1.ref();
  gm.cam2 = cam2.ref();
  gm.DeathUI = death.ref();
  for (const char* name : {"end_minigame", "end_door", "end_clank", "end_hiss", "end_thud"})
    gm.end.push_back(kit::Sound(name));
}

namespace {

struct Level {
  const char* name;
  void (*build)(Engine&);
};
// The game level, and the menu, where the program starts.
const Level kLevels[] = {{"SampleScene", BuildSampleScene}, {"Menu", BuildMenu}};

}  // namespace

const std::vector<std::string>& LevelNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Level& l : kLevels) v.emplace_back(l.name);
    return v;
  }();
  return names;
}

void RegisterLevels(Engine& engine) {
  // The ads the menu shows.
  CurrentAdsSettings() = DefaultAdsSettings();
  for (const Level& l : kLevels) engine.RegisterLevel(l.name, l.build);
}

}  // namespace fr
