// The player's condition: bleeding, an illness and radiation, each a count
// of scene ends that kills at a maximum drawn when it begins; shown as
// three tints, up to three icons and a banner when something changes.
#pragma once

#include "platform/engine.h"
#include "run/stored_values.h"

namespace fr {

class GameManager;
class TextSet;

class PlayerStats : public Behaviour {
 public:
  Ref<Image> BloodImage;
  Ref<Image> ColdImage;
  Ref<Image> NuclearImage;
  Obj BloodIcon;
  Obj ColdIcon1;
  Obj ColdIcon2;
  Obj NuclearIcon;
  float BloodStatus = -1;
  float ColdStatus = -1;
  float NuclearStatus = -1;
  float MaxCold = 0;
  float MaxBlood = 0;
  float MaxNuclear = 0;
  Ref<Animator> ChangeAnim;
  Ref<::fr::GameManager> GameManager;
  Ref<Text> ChangeText;

  // ChangeType 1 gives an affliction, any other value cures one; ToChange 0
  // is the bleeding, 1 the illness.
  void ChangeStatus(int ChangeType, int ToChange);
  void SetBlood() { ChangeStatus(1, 0); }
  void SetCold() { ChangeStatus(1, 1); }
  void SetNuclear();
  void EdNuclear();
  // At every scene end: the counts grow, and a count at its maximum kills.
  void CheckStatus();
  void Save_Stats();
  void Load_Stats();
  void UpdateStatus();
  void UpdateIcons();

 private:
  // Tints `image` with the colour at the share `status / max` of the way
  // to death.
  static void Tint(Image* image, Color colour, float status, float max);
  static void ClearTint(Image* image);
  static void Show(const Obj& o, bool shown);
  // Sets the banner's message and plays it.
  void Announce(const TextSet& message);
  // `cause` tells the death screen which affliction it was.
  void Die(const char* cause);
};

// The condition the checkpoint stored, each affliction read into the range
// its limit is drawn from.
struct StoredCondition {
  Affliction blood, cold, nuclear;
};
StoredCondition ReadStoredCondition(Engine& engine);

}  // namespace fr
