// What the shop's buttons show of where the player is in it: an arrow at the
// end of its list is greyed (a press there only buzzes), and the wear button
// says so when the browsed hat is the one the figure wears already.
#pragma once

#include "platform/engine.h"

namespace fr {

class Shop_controller;

class ShopLook : public Behaviour {
 public:
  Ref<Shop_controller> shop;
  Ref<Image> characterLeft, characterRight, hatLeft, hatRight;
  Ref<Image> wearButton;
  Ref<Text> wearLabel;
  Color live{1, 1, 1, 1};        // an arrow that steps, a hat to put on
  Color spent{0.4f, 0.4f, 0.4f, 0.6f};  // an arrow at its end, the hat worn

  void Update() override;
  // Whether the browsed hat is the one its figure wears.
  bool BrowsedIsWorn() const;
};

}  // namespace fr
