// The settings screen: three rows (language, initial scene, advertisement),
// each stepped with two arrows within its list and stored at once. It also
// picks the language at the very first launch and sets the menu's start and
// exit prompts in the current language.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace fr {

class settings_controller : public Behaviour {
 public:
  // Arrow and row colours.
  static constexpr Color kArrowOn{0.2f, 0.2f, 0.2f, 1};
  static constexpr Color kArrowOff{0.3f, 0.3f, 0.3f, 0.5f};
  static constexpr Color kRowUsed{0.53f, 0.52f, 0.51f, 0.58f};
  static constexpr Color kRowOther{0.53f, 0.52f, 0.51f, 0.39f};

  int languageID = 0;
  std::vector<std::string> languageName;  // nine, by language id
  ClipRef beep, beep2;
  int startTypeID = 0;
  std::vector<std::string> startTypeName = std::vector<std::string>(2);
  int adID = 0;
  std::vector<std::string> adName = std::vector<std::string>(2);
  Ref<Text> parametrText, parametr1Text, parametr2Text;
  Ref<Text> paramName1Text, paramName2Text, paramName3Text;
  Ref<Text> exitText, gameStartText;
  Ref<Image> left1, left2, left3, right1, right2, right3;
  Ref<Image> option1, option2, option3;
  Obj gdprObject;

  void Awake() override;
  void Start() override;

  // 0 steps left, anything else right.
  void Parametr1(int side);
  void Parametr2(int side);
  void Parametr3(int side);
  void AdsSettings();
  void Update_Text();
  void Sterted_Transperency();

 private:
  struct Row {
    int* value;
    const std::vector<std::string>* list;
    const char* key;
    Ref<Image>*left, *right, *background;
    Ref<Text>* label;
  };
  Row RowOf(int k);
  void Step(int k, int side);
  void ColourArrows(const Row& r);
  void Play(const ClipRef& clip);
  AudioSource* audioSource = nullptr;
};

}  // namespace fr
