// The code door: five of its ten buttons flash one after another, and the
// player has a limited time to type the same five digits.
#pragma once

#include <array>
#include <string>

#include "platform/engine.h"
#include "run/get_manager.h"

namespace fr {

class CodeDoor_Controller : public Behaviour {
 public:
  static constexpr int kDigits = 5;
  // Fixed ticks between two flashes, and the time to type once shown.
  static constexpr int kFlashTicks = 50;
  static constexpr int kTypingTicks = 400;
  // After "Granted" the door waits this long (from 320 to past 400).
  static constexpr int kGrantedAt = 320;

  std::array<int, kDigits> rndCode{};
  // A place not typed yet holds -1, so it never matches a code digit.
  std::array<int, kDigits> writtenCode{-1, -1, -1, -1, -1};
  std::array<std::string, kDigits> writtenCodeString{};
  std::array<Ref<Animator>, 10> buttonInteractAnim{};
  bool codeShowed = false;
  bool codeWritten = false;
  int wTimer = 0;
  int wStep = 0;
  Ref<Text> displayText;
  ClipRef interactClip, deniedClip, accessClip;
  Ref<::fr::GetManager> manager;
  // Set once the door has opened or killed: the scene goes at the end of
  // the frame, and a slow frame may carry several fixed ticks.
  bool decided_ = false;

  void Awake() override;
  void FixedUpdate() override;

  void Writte_Value(int value);
  void Writte_Code();
  void Clear_Code();
  void Update_Display();

 private:
  void Play(const ClipRef& clip);
};

}  // namespace fr
