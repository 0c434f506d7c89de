// The wire box: of three wires, one opens the door and the other two jam
// it for good.
#pragma once

#include <array>

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class Wire_cut : public Behaviour {
 public:
  // The wire that opens the door.
  static constexpr int kOpeningWire = 2;
  // Fixed ticks to choose a wire.
  static constexpr int kTimeLimit = 600;

  std::array<Obj, 3> wires{};
  std::array<Obj, 3> cutedWires{};
  int wireNumber = 0;
  bool isCuted = false;
  int timer = 0;
  Ref<Text> sceneText;
  ClipRef cutClip, openClip, blockClip;
  Ref<::fr::GetManager> manager;
  // Set once the box has opened the door or killed: the scene goes at the
  // end of the frame, and a slow frame may carry several fixed ticks.
  bool decided_ = false;

  void FixedUpdate() override;
  void Cut_Wire(int wire);

 private:
  void Play(const ClipRef& clip);
};

}  // namespace fr
