/*
 * Draws a random code, flashes the matching buttons, then collects typed digits and compares them
 * with the code. wTimer and wStep serve both phases: they pace and count the flashes, then are
 * zeroed to time the typing and mark the next place. FixedUpdate alone ends the scene, when the
 * typing clock runs out.
 */
#include "scenes/code_door.h"

namespace fr {

void CodeDoor_Controller::Awake() {
  for (int& digit : rndCode) digit = engine().random().Range(0, 9);
}

void CodeDoor_Controller::Play(const ClipRef& clip) {
  if (auto* source = gameObject().Get<AudioSource>()) source->PlayOneShot(clip, 1.0f);
}

void CodeDoor_Controller::FixedUpdate() {
  ++wTimer;
  if (!codeShowed) {
    // Flashes fall on ticks 50, 100, 150, 200 and 250, and typing opens on tick 250.
    if (wTimer >= kFlashTicks && wStep <= kDigits - 1) {
      Play(interactClip);
      if (auto& anim = buttonInteractAnim[std::size_t(rndCode[std::size_t(wStep)])])
        anim->SetTrigger("interact");
      wTimer = 0;
      ++wStep;
    }
    // Typing opens on the tick of the last flash.
    if (wStep >= kDigits) {
      codeShowed = true;
      wTimer = 0;
      wStep = 0;
    }
    return;
  }
  if (wTimer > kTypingTicks && !decided_) {
    decided_ = true;
    if (codeWritten)
      manager->GameManager->EndScene();
    else
      manager->GameManager->EndGame();
  }
}

void CodeDoor_Controller::Writte_Value(int value) {
  if (!codeShowed || wStep > kDigits - 1 || codeWritten) return;
  Play(interactClip);
  writtenCode[std::size_t(wStep)] = value;
  writtenCodeString[std::size_t(wStep)] = std::to_string(value);
  ++wStep;
  Update_Display();
}

void CodeDoor_Controller::Writte_Code() {
  if (codeWritten) return;
  // An unfinished entry still holds -1 somewhere, so it fails here too and is wiped.
  if (writtenCode != rndCode) {
    Clear_Code();
    return;
  }
  Play(accessClip);
  codeWritten = true;
  if (displayText) {
    displayText->fontSize = 51;
    displayText->text = "Granted";
  }
  // The verdict needs wTimer above 400, so 81 ticks remain however early or late the code came.
  wTimer = kGrantedAt;
}

void CodeDoor_Controller::Clear_Code() {
  if (codeWritten) return;
  Play(deniedClip);
  writtenCode.fill(-1);
  writtenCodeString.fill("-");
  // During the flashes wStep counts them; zeroing it then would replay the code.
  if (codeShowed) wStep = 0;
  Update_Display();
}

void CodeDoor_Controller::Update_Display() {
  std::string shown;
  for (const std::string& s : writtenCodeString) shown += s;
  if (displayText) displayText->text = shown;
}

}  // namespace fr
