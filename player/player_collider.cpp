/*
 * Awake finds or adds the audio source, so a collision has only the clip to check.
 */
#include "player/player_collider.h"

namespace fr {

void playerCollider::Awake() {
  audioSource = gameObject().Get<AudioSource>();
  if (!audioSource) audioSource = &gameObject().Add<AudioSource>();
}

void playerCollider::OnCollisionEnter2D(Collider2D&) {
  if (beep) audioSource->PlayOneShot(beep, 0.7f);
}

}  // namespace fr
