/*
 * Moves the object one step per frame toward pos012, or toward posEnd while the timer set by a tap
 * runs; the two trigger classes turn a touch of the tagged player into the end of the run or of
 * the scene.
 */
#include "scenes/qor012.h"

#include "scenes/facility_helpers.h"

namespace fr {

void qor012::Awake() {
  Expose("goEnd", [this] { goEnd(); });
}

void qor012::Start() {
  if (playerAnim) playerAnim->SetBool("isWalking", true);
}

void qor012::Update() {
  if (timer <= 0) {
    if (pos012) scenes::StepToward(gameObject(), pos012->position(), speed);
    // Past the room's middle the dragged figure looks away from qor-012.
    if (PlayerObject) scenes::Mirror(PlayerSprite.get(), PlayerObject->position().x >= 2.5f);
  } else {
    scenes::Mirror(PlayerSprite.get(), true);
    // Ten updates pass here after a tap before the pull resumes.
    timer -= 1;
    if (posEnd) scenes::StepToward(gameObject(), posEnd->position(), speedToEnd);
  }
}

void qor012die::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().tag == "Player") GetManager->EndGame();
}

void qor012win::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject().tag == "Player") GetManager->EndScene();
}

}  // namespace fr
