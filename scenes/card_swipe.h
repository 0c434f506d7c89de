// The card reader: the player swipes a card along the reader's slider, not
// too fast and not too slow, before the time runs out.
#pragma once

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class CardSwipe : public Behaviour {
 public:
  // A valid swipe lasts strictly between these, in fixed ticks (content).
  int min = 0;
  int max = 0;
  // Fixed ticks to swipe before the door gives up on the player.
  static constexpr int kTimeLimit = 700;
  int timer = 0;
  int dieTimer = 0;
  int sTimer = 0;
  float status = 0;
  bool isCard = false;
  bool isEnd = false;
  Ref<Slider> slider;
  ClipRef y, n;
  Ref<::fr::GetManager> GetManager;

  void FixedUpdate() override;
  // The finger went down on the card.
  void CardDown();
  // The finger let go of the card, or the card reached the end.
  void CardUp();

 private:
  void Play(const ClipRef& clip);
};

}  // namespace fr
