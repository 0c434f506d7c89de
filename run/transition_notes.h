// What the transition's cover says while it hides the facility: the run's
// tally so far (rooms seen, coins collected) and one hint, a different one
// at each transition, in the player's language.
#pragma once

#include <string>
#include <vector>

#include "lang/language.h"
#include "platform/engine.h"

namespace fr {

class GameManager;

class TransitionNotes : public Behaviour {
 public:
  Ref<GameManager> director;
  Obj cover;  // shown while the transition covers the screen
  Ref<Text> tallyText;
  Ref<Text> hintText;
  // Per language; "{rooms}" and "{coins}" stand for the figures.
  PerLanguage tallyFormat;
  std::vector<PerLanguage> hints;

  int roomsSeen = 0;  // scenes shown since the level loaded
  int hintIndex = 0;  // the hint the next cover shows

  // Kept up to date every frame, so the cover says the right thing on the
  // very frame it comes up; the texts are made again only when a figure or
  // the hint changes, or as the cover comes up (the language is read then).
  void Update() override;

 private:
  void Write();

  Obj lastScene_;
  bool wasCovered_ = false;
  bool written_ = false;
  int writtenRooms_ = 0, writtenCoins_ = 0, writtenHint_ = 0;
};

}  // namespace fr
