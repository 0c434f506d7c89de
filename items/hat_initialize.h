// The hat a figure wears, as chosen in the shop: read when the figure is
// created (and again by `Refresh`, where a figure stays on screen while the
// shop changes its hat, as the menu's does). Hat_initialize dresses a figure of a scene, Hat_Initialize_MG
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
  // Shows the hat stored for the character now.
  void Refresh();
};

class Hat_Initialize_MG : public Hat_initialize {};

}  // namespace fr
