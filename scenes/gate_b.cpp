/*
 * Handles the entrance to gate B and the ending behind it. GateBEnterance counts frames with its
 * target active and inactive separately, each count leading to its own exit. GateB_Nuclear exposes
 * its steps by name and picks the ending from the story's alpha.
 */
#include "scenes/gate_b.h"

#include "player/player_stats.h"
#include "run/game_manager.h"
#include "run/story_manager.h"

namespace fr {

void GateBEnterance::Update() {
  if (Iteracted && Iteracted->activeInHierarchy()) {
    interacted = true;
    // Neither count is reset: a player who stepped back goes on from there.
    if (++timer1 == kEnterFrames) {
      Story = GetManager->GameManager->StoryManager;
      ++Story->Story1Status;
      GetManager->GameManager->StartSceneNS(NextScene);
    }
    return;
  }
  interacted = false;
  if (++timer == kPassByFrames) GetManager->GameManager->EndScene();
}

void GateB_Nuclear::Awake() {
  gameManager = RefOf<GameManager>(engine().Find("GameManager").get());
  if (gameManager) storyManager = gameManager->StoryManager;
  status = RefOf<PlayerStats>(engine().Find("PlayerStatus").get());
  Expose("StartNuclear", [this] { StartNuclear(); });
  Expose("EdNuclear", [this] { EdNuclear(); });
  Expose("ActivateObjectNoEx", [this] { ActivateObjectNoEx(); });
  Expose("ActivateObjectEx", [this] { ActivateObjectEx(); });
}

void GateB_Nuclear::StartNuclear() {
  if (storyManager->alpha == 1 && status) status->SetNuclear();
}

void GateB_Nuclear::EdNuclear() {
  if (status) status->EdNuclear();
  // An alpha of 1 gives ending 2 with its object and animation; other values give ending 3 and
  // show nothing from here.
  if (storyManager->alpha == 1) {
    ActivateObjectEx();
    storyManager->endingID = 2;
    if (edAnim) edAnim->SetTrigger("ToB2");
  } else {
    storyManager->endingID = 3;
  }
}

void GateB_Nuclear::ActivateObjectNoEx() {
  if (objectToActivateNoEx) objectToActivateNoEx->SetActive(true);
}

void GateB_Nuclear::ActivateObjectEx() {
  if (objectToActivateEx) objectToActivateEx->SetActive(true);
}

}  // namespace fr
