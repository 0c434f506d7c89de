// The shop: three figures, each with its hats; browse them, buy the shown
// hat with coins, wear an owned one. Ownership, worn hats, the wallet and
// the count of openings live in the store; the browsing state lives here
// and starts afresh each time the shop object is created.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "lang/translation_table.h"
#include "platform/engine.h"

namespace fr {

class Shop_controller : public Behaviour {
 public:
  // The tables are filled here.
  Shop_controller();

  std::vector<Obj> characterObject;       // one figure per character id
  std::vector<Ref<Image>> imageToChange;  // the hat on each figure
  std::vector<ArtRef> hatSpriteClassD, hatSpriteQOR173, hatSpriteQOR096;
  std::vector<int> characterHatAmount;  // 3, 3, 2
  std::vector<int> hatStatus = std::vector<int>(3, 0);
  std::vector<int> currentHatID;
  int currentCharacterID = 0;
  Obj buyObject;
  Obj setObject;
  Ref<Text> cost;
  Ref<Text> setText;
  int characterPage = 0;
  std::vector<int> hatPage = std::vector<int>(3, 0);
  Ref<Text> characterNameTextUI, hatNameTextUI, hatDescriptionTextUI, moneyText;
  ClipRef kasa, beepBad, beepNeut, beepGood;
  std::vector<std::string> characterNameText = {"classD", "qor173", "qor096"};
  Obj reward;
  std::string currentStatus;
  std::vector<std::string> hatClassDNameText, hatClassDDescriptionText, hatQOR173NameText,
      hatQOR173DescriptionText, hatQOR096NameText, hatQOR096DescriptionText;

  // Price by (character id, hat id).
  std::map<std::tuple<int, int>, int> itemCost;
  std::map<int, std::string> idToName;
  TranslationTable<int, std::string, int> TranslaitedTextCharName;
  TranslationTable<int, int, std::string, int> TranslaitedText;

  void Awake() override;
  void Start() override;

  void SetUpTranslation();
  // 1 steps left, 0 right; anything else is refused.
  void changeCharacter(int isLeft);
  void changeHat(int isLeft);
  void BuyHat();
  void SetHat();
  void CheckStatus();
  void UpdateMoney();
  void AddCoins();
  void Rewarded_advice();
  void Rewarded_close();

 private:
  void RefreshLabels();
  void RefreshHatLabels();
  void SetBrowsed();
  void SwitchFigures();
  void ShowHat(int character);
  const std::vector<ArtRef>& HatSprites(int character) const;
  int Price() const;
  void Play(const ClipRef& clip);
  AudioSource* audioSource = nullptr;
};

}  // namespace fr
