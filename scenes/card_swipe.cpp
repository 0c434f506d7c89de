#include "scenes/card_swipe.h"

namespace fr {

namespace {

constexpr float kSwipeFar = 0.8f;    // the card must pass beyond this
constexpr int kRefusalQuiet = 50;    // ticks between two refusal sounds
constexpr int kAcceptedTicks = 150;  // the door opens, then the scene ends

}  // namespace

void CardSwipe::Play(const ClipRef& clip) {
  if (auto* source = gameObject().Get<AudioSource>()) source->PlayOneShot(clip, 0.7f);
}

void CardSwipe::FixedUpdate() {
  if (isCard) {
    ++timer;
    if (slider) status = slider->value;
  }
  if (sTimer > 0) --sTimer;
  if (slider && slider->value >= 1) CardUp();
  if (isEnd) {
    if (++timer == kAcceptedTicks) GetManager->EndScene();
  } else {
    if (++dieTimer == kTimeLimit) GetManager->EndGame();
  }
}

void CardSwipe::CardDown() {
  if (!isEnd) isCard = true;
}

void CardSwipe::CardUp() {
  if (isEnd) return;
  isCard = false;
  if (status > kSwipeFar && min < timer && timer < max) {
    Play(y);
    isEnd = true;
  } else if (sTimer <= 0) {
    Play(n);
    sTimer = kRefusalQuiet;
  }
  timer = 0;
  if (slider) slider->value = 0;
}

}  // namespace fr
