// The death screen tells what killed the player: every scene of the game
// level that can end the run has its own line, never the line for an
// unknown cause.
#include <gtest/gtest.h>

#include "content/chases.h"
#include "content/gates.h"
#include "player/die_effects.h"
#include "run/get_manager.h"
#include "run/scene_catalogue.h"
#include "scenes/card_swipe.h"
#include "scenes/code_door.h"
#include "scenes/coffe_controller.h"
#include "scenes/controll096.h"
#include "scenes/controll173.h"
#include "scenes/controll409.h"
#include "scenes/corridor_controller.h"
#include "scenes/energy_controller.h"
#include "scenes/gas_controller.h"
#include "scenes/goven_controller.h"
#include "scenes/qor012.h"
#include "scenes/qor106.h"
#include "scenes/secure_minigame.h"
#include "scenes/stalker_navigation.h"
#include "scenes/tesla_gate.h"
#include "scenes/wire_cut.h"
#include "tests/content/game_fixture.h"

namespace fr {
namespace {

// The behaviours that end the run themselves (the afflictions name their
// own cause). qor-106's drag takes the player to its pocket dimension.
bool CanKill(const Object& scene) {
  const qor106die* touch = scene.GetInChildren<qor106die>();
  if (touch && !dynamic_cast<const qor106goPD*>(touch)) return true;
  return scene.GetInChildren<qor012die>() || scene.GetInChildren<controll096>() ||
         scene.GetInChildren<controll409>() || scene.GetInChildren<GasController>() ||
         scene.GetInChildren<Energy_controller>() || scene.GetInChildren<Goven_Controller>() ||
         scene.GetInChildren<Coffe_controller>() || scene.GetInChildren<Corridor_controller>() ||
         scene.GetInChildren<ColliderKiller>() || scene.GetInChildren<CodeDoor_Controller>() ||
         scene.GetInChildren<CardSwipe>() || scene.GetInChildren<Wire_cut>() ||
         scene.GetInChildren<PDExit>() || scene.GetInChildren<Navigation049>() ||
         scene.GetInChildren<Navigation173>() || scene.GetInChildren<controll173>() ||
         scene.GetInChildren<StrikeTrigger>() || scene.GetInChildren<SecureGuard>();
}

TEST(DeathCauses, EveryDeadlySceneOfTheGameSaysWhatKilled) {
  test::Game g(5);
  const DieEffects& die = *g.gm().die;
  std::vector<TemplateRef> scenes;
  for (const SceneEntry& e : LevelScenes(*g.engine)) scenes.push_back(e.scene);
  // Reached only from another scene.
  scenes.push_back(chases::PocketDimension());
  scenes.push_back(gates::GateBSequence());
  int deadly = 0;
  for (const TemplateRef& t : scenes) {
    Obj scene = g.engine->Instantiate(t);
    if (CanKill(*scene)) {
      ++deadly;
      EXPECT_TRUE(die.causeTexts.count(t->name)) << t->name << " kills but the death screen does not say how";
    }
    g.engine->Destroy(scene);
    g.Frames(1);
  }
  // The game's hazards, chases and puzzles are among them.
  EXPECT_GT(deadly, 15);
  for (const auto& [cause, texts] : die.causeTexts) EXPECT_EQ(texts.size(), 9u) << cause;
}

}  // namespace
}  // namespace fr
