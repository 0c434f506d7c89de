/*
 * Polls the door every frame: once Interacted is active, a delay runs down before the story
 * advances and NextScene starts; until then a second counter runs up to the scene's plain end.
 */
#include "scenes/enterence.h"

#include "lang/language.h"
#include "run/get_manager.h"
#include "run/story_manager.h"
#include "scenes/facility_helpers.h"

namespace fr {

namespace {

// The same words as on the terminal door.
const TextSet kLevel3 = {
    "Level 3", "Уровень 3", "Poziom 3", "三级", "Stufe 3", "Niveau 3", "Livello 3", "Nivel 3", "Nível 3",
};

}  // namespace

void Enterence::Awake() {
  Obj director = engine().Find("GameManager");
  Story = RefOf<StoryManager>(director.get());
}

void Enterence::Start() { SetText(engine().prefs(), textInteract.get(), kLevel3); }

void Enterence::Update() {
  GetManager* bridge = gameObject().Get<GetManager>();
  // Tested before the give-up count, so a door opened at the last moment still gets its whole
  // delay.
  if (scenes::ActiveInScene(Interacted)) {
    if (timer > 0) {
      --timer;
      return;
    }
    engine().Log("1");
    if (Story) ++Story->Story1Status;
    bridge->StartSceneNS(NextScene);
    return;
  }
  if (time >= kGiveUp) {
    engine().Log("2");
    bridge->EndScene();
  } else {
    ++time;
  }
}

}  // namespace fr
