// The player's body in the minigames: a bump sound on every collision.
#pragma once

#include "platform/engine.h"

namespace fr {

class playerCollider : public Behaviour {
 public:
  ClipRef beep;

  void Awake() override;
  void OnCollisionEnter2D(Collider2D& other) override;

 private:
  AudioSource* audioSource = nullptr;
};

}  // namespace fr
