// The power distribution room: three levers move power between the door and
// another consumer. The door opens at 0.86; either side dropping below 0.3
// overloads and resets the room; the player has 550 fixed ticks.
#pragma once

#include <array>

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class Energy_controller : public Behaviour {
 public:
  ClipRef shockClip;
  ClipRef openClip;
  ClipRef clickClip;
  Ref<AudioSource> audioSource;  // sounds play on the object's own source
  // The levers' animations by on-screen lever, and the same by power line.
  std::array<Ref<Animator>, 3> turnAnimDF;
  std::array<Ref<Animator>, 3> turnAnim;
  Ref<Slider> doorSlider;
  Ref<Slider> otherSlider;
  float doorValue = 0;
  float otherValue = 0;
  // The power amount of each line.
  std::array<float, 3> ZN{};
  float MAX = 0;
  float MIN = 0;
  float defaultDoor = 0;
  float defaultOther = 0;
  // The power line of each on-screen lever.
  std::array<int, 3> valuesNumbers{};
  std::array<int, 3> isLeftST{};
  std::array<int, 3> isLeftDF{};
  // Current position of each line: 1 left, 0 right.
  std::array<int, 3> isLeft{};
  std::array<Ref<Text>, 3> numberText;
  // Shown when the door opens.
  Obj end;
  Ref<GetManager> manager;
  // Fixed ticks since creation; 500 once the door is open.
  int timer = 0;
  bool isAccess = false;
  Ref<Animator> shockAnim;

  static constexpr float kOpens = 0.86f;
  static constexpr float kOverload = 0.3f;
  static constexpr int kTimeLimit = 550;
  static constexpr int kOpenedAt = 500;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  // A lever by its on-screen number 0..2.
  void Turn_Energy(int number);
  // The overload: everything back to where it started, with a shock.
  void Back_Default();

 private:
  // The scene is decided: it ends once, even when a slow frame runs more
  // fixed ticks before the scene is removed at the frame's end.
  bool decided_ = false;

  // One set-up of the room: lever mapping, amounts, starting positions.
  void Draw();
  // Whether some order of the levers opens the door of this set-up.
  bool CanOpen() const;
  void MapAnimations();
  void ShowValues();
};

}  // namespace fr
