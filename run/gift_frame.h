// The gift frame, where a find waits to be claimed, stands where it hides
// none of what the player needs to get through the scene: what can be
// pressed or dropped on, the words and the clues, in the scene and on the
// HUD (it may lie over the figure, who walks about). It has a few places,
// the first preferred: it takes the first that leaves all that in sight,
// else the one that hides least. While a find waits it keeps its place as
// long as that stays clear (a frame that hops about is hard to reach), and
// it never moves from under a finger that carries the find. Hidden, it takes
// its place afresh as each scene begins, so a find shows where that scene
// leaves it room.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace fr {

class GameManager;
class ItemDrag;

class GiftFrame : public Behaviour {
 public:
  // The gift panel, on the HUD's canvas.
  Obj frame;
  // Where it may stand, canvas points, the first preferred.
  std::vector<Vec2> spots;
  // The HUD, whose buttons, slots and words it leaves free.
  Obj hud;
  // The find's icon, which the player carries out of the frame.
  Ref<ItemDrag> find;
  Ref<GameManager> director;

  void Update() override;

 private:
  // What the scene and the HUD showed at the last search for a place,
  // while the frame was shown (a scene with no clear place is not searched
  // again until something in it moves).
  std::vector<float> searched_;
  // The scene it was last placed for while hidden, and how many more
  // frames it looks at that scene.
  Obj lookedAt_;
  int looks_ = 0;
  // Frames since it last looked, while shown.
  int sinceLook_ = 0;
};

}  // namespace fr
