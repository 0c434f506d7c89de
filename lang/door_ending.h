// The door ending: the player is outside, in the snow or in the desert, and
// the outcome is told in four lines like a typewriter.
#pragma once

#include <string>
#include <vector>

#include "lang/translation_table.h"
#include "platform/engine.h"

namespace fr {

// Chooses the outside the player finds behind the door.
class DoorEd_controller : public Behaviour {
 public:
  static constexpr int kSnow = 0;
  static constexpr int kDesert = 1;

  int doorEdType = kSnow;
  Obj winter;
  Obj send;

  void Awake() override;
};

class Doors_textcontroller : public Behaviour {
 public:
  static constexpr int kLastLine = 3;

  Ref<DoorEd_controller> dEd_controller;
  // Its length bounds how far the narrative steps.
  std::vector<std::string> text1Ru;
  std::vector<std::string> text2Ru;
  ClipRef writte_machine;
  Ref<AudioSource> audioSource;
  // (language id, outside, line) -> line
  TranslationTable<int, int, int> TranslaitedText;
  Ref<Text> textToChange;

  Doors_textcontroller();
  void Awake() override;
  void Start() override;
  void NextText();
  int line() const { return currentText; }

 private:
  void Show();
  int currentText = 0;
};

}  // namespace fr
