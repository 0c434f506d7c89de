// The first-run hints: a short word on the gift frame, the slots, the bag
// and the bin, each shown once ever, when the thing first matters (the
// first gift, the first item in a slot, the first time the slots are put
// away, the first drag that brings up the bin). One at a time; the next
// press anywhere puts it away, and the press still reaches the game. The
// plates never catch the pointer, so a hint never stands in the way.
#pragma once

#include <array>

#include "platform/engine.h"

namespace fr {

class inventoryController;

class FirstHints : public Behaviour {
 public:
  enum Hint { Gift, Slots, Bag, Bin, kCount };
  // The plates by hint, hidden until their moment (content places them
  // beside what they point at).
  std::array<Obj, kCount> plates{};
  Ref<inventoryController> inventory;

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

  Hint showing_ = kCount;
  // The seen bits, read from the store once at the start (the store is a
  // database, and the hints look every frame).
  int seen_ = 0;
  // A press that was down when the hint came up is not its dismissal.
  bool pressWasDown_ = false;
};

}  // namespace fr
