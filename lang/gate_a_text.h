// The gate A endings: the player reaches the surface, and one of three
// outcomes is told in four lines like a typewriter.
#pragma once

#include <string>
#include <vector>

#include "lang/translation_table.h"
#include "platform/engine.h"

namespace fr {

class GateAtext_changer : public Behaviour {
 public:
  static constexpr int kLastLine = 3;
  static constexpr int kEndings = 3;

  // Its length bounds how far the narrative steps.
  std::vector<std::string> textRu;
  // Which outcome this ending scene tells: 0, 1 or 2 (2: the warhead).
  int currentEnding = 0;
  // (language id, ending, line) -> line
  TranslationTable<int, int, int> TranslaitedText;
  ClipRef writte_machine;
  Ref<AudioSource> audioSource;
  Ref<Text> textToChange;

  GateAtext_changer();
  void Awake() override;
  void Start() override;
  void NextText();
  int line() const { return currentText; }

 private:
  void Show();
  int currentText = 0;
};

}  // namespace fr
