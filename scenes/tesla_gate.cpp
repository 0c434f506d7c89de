/*
 * Counts fixed ticks to sound a warning, switch the strike object on and begin the cycle again.
 * The same tick carries a walking player toward the exit. Awake exposes the two walking handlers
 * by name, and they set the flag that FixedUpdate reads. StrikeTrigger works apart from the timer
 * and goes by the tag of what it touches.
 */
#include "scenes/tesla_gate.h"

#include "platform/physics.h"

namespace fr {

void TeslaGateScene::Awake() {
  Expose("WalkingEnable", [this] { WalkingEnable(); });
  Expose("WalkingDisable", [this] { WalkingDisable(); });
}

void TeslaGateScene::Play(const ClipRef& clip) {
  audio = RefOf<AudioSource>(&gameObject());
  if (audio) audio->PlayOneShot(clip, 0.7f);
}

void TeslaGateScene::FixedUpdate() {
  if (timer < kCycle) {
    if (++timer == kWarningAt) Play(impact);
  } else {
    Play(impact1);
    if (StrikeObject) StrikeObject->SetActive(true);
    timer = 0;
  }
  // An active AfterStrike is the signal that the strike is over; it is switched off too, so the
  // signal can be given again.
  if (AfterStrike && AfterStrike->activeInHierarchy()) {
    if (StrikeObject) StrikeObject->SetActive(false);
    AfterStrike->SetActive(false);
  }
  if (isWalk && PlayerTransform && ExitPose) {
    const Vec3 from = PlayerTransform->position();
    const Vec3 d = ExitPose->position() - from;
    const float length = d.Length();
    // Dividing by length makes the step speed * deltaTime at any distance: speed 2, 0.02 s and
    // length 4 move 0.04. The check keeps a player standing on the exit from dividing by zero.
    if (length > 0.00001f) PlayerTransform->SetPosition(from + d * (speed * engine().deltaTime() / length));
  }
}

void TeslaGateScene::WalkingEnable() {
  if (anim) anim->SetBool("isWalking", true);
  isWalk = true;
}

void TeslaGateScene::WalkingDisable() {
  if (anim) anim->SetBool("isWalking", false);
  isWalk = false;
}

void StrikeTrigger::OnTriggerEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Strike")
    GetManager->GameManager->EndGame();
  else if (tag == "Finish")
    GetManager->GameManager->EndScene();
}

}  // namespace fr
