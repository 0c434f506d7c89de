// The first-run hints: a short word on the gift frame, the slots, the bag
// and the bin, each shown once ever, when the thing first matters (the
// first gift, the first item in a slot, the first time the slots are put
// away, the first drag that brings up the bin). One at a time; the next
// press anywhere puts it away, and the press still reaches the game. The
// plates never catch the pointer, so a hint never stands in the way. A hint
// belongs to the scene it came up in: it goes with that scene, and it stands
// where it covers none of what the player needs in sight: the figure, the
// scene's prompt, what can be pressed or dropped on (in the scene and on
// the HUD), the scene's words and clues, and the gift frame (run/in_sight.h).
#pragma once

#include <array>
#include <vector>

#include "platform/engine.h"
#include "run/hud_aside.h"

namespace fr {

class GameManager;
class inventoryController;

class FirstHints : public Behaviour {
 public:
  enum Hint { Gift, Slots, Bag, Bin, kCount };
  // The plates by hint, hidden until their moment (content places them
  // beside what they point at). Where no gap is wide enough a plate
  // stands narrower and taller.
  std::array<Obj, kCount> plates{};
  // Where each plate may stand (canvas points, the first preferred): it takes
  // the first that leaves all that in sight, else the clear place nearest
  // the first, else the one that covers least.
  std::array<std::vector<Vec2>, kCount> spots{};
  // The HUD, whose buttons, slots and words a plate leaves free.
  Obj hud;
  Ref<inventoryController> inventory;
  Ref<GameManager> director;

  // Whether hint `h` has been shown, in this run or an earlier one.
  bool Seen(Hint h) const;
  // The hint on show, or kCount when none is.
  Hint showing() const { return showing_; }
  // Puts the hint on show away.
  void Dismiss();

  void Start() override;
  void Update() override;

 private:
  bool Matters(Hint h) const;
  // Whether a scene is on show for a hint to speak over.
  bool SceneOnShow() const;
  // Moves the plate on show to a spot that leaves the scene in sight.
  void Place();

  Hint showing_ = kCount;
  // Each plate's size as the content made it.
  std::array<Vec2, kCount> ownSize_{};
  // What the scene showed (the boxes to leave in sight) at the last search
  // for a place.
  std::vector<float> searched_;
  // The scene the hint on show came up in.
  Obj scene_;
  mutable SpeaksAlone speaksAlone_;
  // The seen bits, read from the store once at the start (the store is a
  // database, and the hints look every frame).
  int seen_ = 0;
  // Frames since the hint on show last looked for what it covers.
  int sinceLook_ = 0;
  // A press that was down when the hint came up is not its dismissal.
  bool pressWasDown_ = false;
};

}  // namespace fr
