// The drink machine: whatever key is pressed, the display spells out the
// drink the machine chose, one letter per press; the press after the last
// letter serves it, and some drinks do something to the player.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class PlayerStats;

class Coffe_controller : public Behaviour {
 public:
  // The drinks by index; what a drink does is fixed by its index.
  std::vector<std::string> drinkString;
  std::vector<ClipRef> drinkClip;
  int rndDrink = 0;
  int maxStep = 0;
  int currentStep = 0;
  Ref<Text> enteredText;
  // Int "rnd": the key the hand presses, 0 at rest.
  Ref<Animator> coffeAnim;
  ClipRef clickClip;
  bool clicked = false;
  bool goEnd = false;
  // Frame ticks idle, and of the delay between a press and its letter.
  int mainTimer = 0;
  int toAddTimer = 0;
  Ref<GetManager> manager;
  Ref<PlayerStats> stats;

  // Drinks whose index means something.
  static constexpr int kDeadly = 0;
  static constexpr int kSickening = 3;
  static constexpr int kCuring = 4;
  static constexpr int kCutting = 6;
  static constexpr int kLetterDelay = 20;
  static constexpr int kIdleEnd = 300;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Click_Rnd();

 private:
  void AddLetter();
  void Serve();
};

// On the drink machine's hand: the end of a key press puts it back to rest.
class Hand_to_zero : public Behaviour {
 public:
  Ref<Animator> coffe_anim;
  void Awake() override;
  void Set_Zero();
};

}  // namespace fr
