// The hat a figure wears, as chosen in the shop: read once when the figure
// is created. Hat_initialize dresses a figure of a scene, Hat_Initialize_MG
// one of a minigame (a picture on the canvas); both show it the same way.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {

class Hat_initialize : public Behaviour {
 public:
  // "classD", "qor173" or "qor096".
  std::string characterID;
  // By hat number.
  std::vector<ArtRef> hatSprite;

  void Start() override;
};

class Hat_Initialize_MG : public Hat_initialize {};

}  // namespace fr
