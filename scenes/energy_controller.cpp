/*
 * Runs a puzzle of three levers that shift power between a door and its other side. Start draws
 * rooms until CanOpen finds a way through one, then shows its starting values. Turn_Energy moves a
 * lever, goes back to the start on an overload and opens the door once it has enough; FixedUpdate
 * ends the scene by that result when time is up. Levers are numbered by place, and valuesNumbers
 * turns a place into the line that indexes ZN, isLeft and turnAnim.
 */
#include "scenes/energy_controller.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/facility_helpers.h"

namespace fr {

void Energy_controller::Awake() {
  for (int k = 0; k < 3; ++k) Expose("Turn_Energy" + std::to_string(k), [this, k] { Turn_Energy(k); });
  Expose("Back_Default", [this] { Back_Default(); });
}

void Energy_controller::Start() {
  // About one draw in eighteen leaves no order of the levers that opens the
  // door (a certain death): such a room is drawn again.
  do Draw();
  while (!CanOpen());
  doorValue = defaultDoor;
  otherValue = defaultOther;
  ShowValues();
  MapAnimations();
  // The figure is cut off, not rounded: a line worth 0.576 shows 57.
  for (std::size_t k = 0; k < 3; ++k)
    if (numberText[k]) numberText[k]->text = std::to_string(int(ZN[std::size_t(valuesNumbers[k])] * 100));
}

void Energy_controller::Draw() {
  Random& rnd = engine().random();
  valuesNumbers[0] = rnd.Range(0, 2);
  do valuesNumbers[1] = rnd.Range(0, 2);
  while (valuesNumbers[1] == valuesNumbers[0]);
  do valuesNumbers[2] = rnd.Range(0, 2);
  while (valuesNumbers[2] == valuesNumbers[0] || valuesNumbers[2] == valuesNumbers[1]);

  // Drawn so that line 1 then line 0 brings the door up without starving the
  // other side, while line 0 first starves it.
  MAX = rnd.Range(0.64f, 1.0f);
  MIN = rnd.Range(0.16f, 0.28f);
  ZN[0] = ((MAX - 1) + 1) - MIN;
  ZN[1] = (0.3f - MIN) + rnd.Range(0.03f, 0.09f);
  defaultOther = MAX;
  defaultDoor = (ZN[1] + 0.3f) + rnd.Range(0.11f, 0.15f);
  ZN[2] = rnd.Range(0.15f, 0.8f);

  isLeftST[std::size_t(valuesNumbers[0])] = 1;
  isLeftST[std::size_t(valuesNumbers[1])] = 0;
  isLeftST[std::size_t(valuesNumbers[2])] = rnd.Range(0, 1);
  for (std::size_t k = 0; k < 3; ++k) isLeft[k] = isLeftST[std::size_t(valuesNumbers[k])];
  isLeftDF = isLeft;
}

bool Energy_controller::CanOpen() const {
  // Every lever position the player can reach from the start, each lever
  // worked as Turn_Energy works it, an overload going back to the start.
  struct State {
    std::array<int, 3> left;
    float door, other;
  };
  std::vector<State> seen{{isLeftDF, defaultDoor, defaultOther}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      // A copy, since push_back below may move the elements of seen.
      State s = seen[i];
      const float moved = s.left[j] != 0 ? ZN[j] : -ZN[j];
      s.door += moved;
      s.other -= moved;
      s.left[j] = s.left[j] != 0 ? 0 : 1;
      if (s.door < kOverload || s.other < kOverload) continue;  // back to the start
      if (s.door >= kOpens) return true;
      // The positions alone identify a state, because a lever adds or takes back one fixed amount;
      // the search therefore ends after at most eight states.
      const bool known =
          std::any_of(seen.begin(), seen.end(), [&](const State& k) { return k.left == s.left; });
      if (!known) seen.push_back(s);
    }
  }
  return false;
}

void Energy_controller::MapAnimations() {
  for (std::size_t k = 0; k < 3; ++k) turnAnim[std::size_t(valuesNumbers[k])] = turnAnimDF[k];
  // The animator's bool is the reverse of the field: it is true when isLeft is 0, that is, when
  // the next turn takes power from the door.
  for (std::size_t j = 0; j < 3; ++j)
    if (turnAnim[j]) turnAnim[j]->SetBool("isLeft", isLeft[j] == 0);
}

void Energy_controller::ShowValues() {
  if (doorSlider) doorSlider->SetValue(doorValue);
  if (otherSlider) otherSlider->SetValue(otherValue);
}

void Energy_controller::Turn_Energy(int number) {
  if (isAccess) return;
  scenes::PlayOnce(gameObject(), clickClip, 1.0f);
  const std::size_t j = std::size_t(valuesNumbers[std::size_t(number)]);
  if (isLeft[j] != 0) {
    doorValue += ZN[j];
    otherValue -= ZN[j];
    isLeft[j] = 0;
    if (turnAnim[j]) turnAnim[j]->SetBool("isLeft", true);
  } else {
    doorValue -= ZN[j];
    otherValue += ZN[j];
    isLeft[j] = 1;
    if (turnAnim[j]) turnAnim[j]->SetBool("isLeft", false);
  }
  ShowValues();
  // The overload is settled first: it resets doorValue, so a turn that starves the other side does
  // not open the door with the power it gained.
  if (doorValue < kOverload || otherValue < kOverload) Back_Default();
  if (doorValue >= kOpens) {
    scenes::PlayOnce(gameObject(), openClip, 1.0f);
    isAccess = true;
    scenes::Show(end, true);
    timer = kOpenedAt;
  }
}

void Energy_controller::Back_Default() {
  doorValue = defaultDoor;
  otherValue = defaultOther;
  isLeft = isLeftDF;
  MapAnimations();
  ShowValues();
  if (shockAnim) shockAnim->SetTrigger("shock");
  scenes::PlayOnce(gameObject(), shockClip, 1.0f);
}

void Energy_controller::FixedUpdate() {
  if (++timer <= kTimeLimit || decided_) return;
  decided_ = true;
  if (isAccess)
    manager->EndScene();
  else
    manager->EndGame();
}

}  // namespace fr
