// The player's condition. For now the player is never bleeding, ill or
// irradiated, so nothing advances at a scene end and nothing is saved.
#pragma once

#include "platform/engine.h"

namespace fr {

class PlayerStats : public Behaviour {
 public:
  // Called by the director at every scene end, after the scene is removed.
  void CheckStatus() {}
  // The checkpoint: the condition written and read back.
  void Save_Stats() {}
  void Load_Stats() {}
};

}  // namespace fr
