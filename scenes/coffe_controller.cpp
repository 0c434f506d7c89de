/*
 * Spells a randomly chosen drink on the display and applies its effect when it is served.
 * Click_Rnd only marks a press; Update waits out the letter delay, then AddLetter either appends
 * one character or hands over to Serve. The clicked flag blocks further presses until that delay
 * ends, and goEnd blocks them for good, leaving the idle clock to run.
 */
#include "scenes/coffe_controller.h"

#include "player/player_stats.h"
#include "scenes/facility_helpers.h"

namespace fr {

namespace {

// Drink names may be in any of the game's languages: a "character" is a
// whole UTF-8 sequence, never a byte of one, so the display never shows
// half a letter.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int Characters(const std::string& s) {
  int n = 0;
  for (char c : s) n += Continues(c) ? 0 : 1;
  return n;
}

// Counts lead bytes up to index, then takes the continuation bytes that follow: in "Чай", with two
// bytes a letter, index 1 gives i = 2 and j = 4. An index past the end gives an empty string.
std::string Character(const std::string& s, int index) {
  std::size_t i = 0;
  for (int k = 0; i < s.size(); ++i)
    if (!Continues(s[i]) && k++ == index) break;
  std::size_t j = i + 1;
  while (j < s.size() && Continues(s[j])) ++j;
  return i < s.size() ? s.substr(i, j - i) : std::string();
}

}  // namespace

void Coffe_controller::Awake() {
  Expose("Click_Rnd", [this] { Click_Rnd(); });
  Obj status = engine().Find("PlayerStatus");
  stats = RefOf<PlayerStats>(status.get());
}

void Coffe_controller::Start() {
  rndDrink = engine().random().Range(0, int(drinkString.size()) - 1);
  maxStep = Characters(drinkString[std::size_t(rndDrink)]);
}

void Coffe_controller::Click_Rnd() {
  if (clicked || goEnd) return;
  if (coffeAnim) coffeAnim->SetInteger("rnd", engine().random().Range(1, 5));
  clicked = true;
}

void Coffe_controller::Update() {
  ++mainTimer;
  if (clicked) {
    // Held at zero during the delay, so a press restarts the full idle wait.
    mainTimer = 0;
    if (++toAddTimer >= kLetterDelay) {
      scenes::PlayOnce(gameObject(), clickClip, 1.0f);
      AddLetter();
      clicked = false;
      toAddTimer = 0;
    }
  }
  if (mainTimer > kIdleEnd) manager->EndScene();
}

void Coffe_controller::AddLetter() {
  // With three letters, presses one to three append them and the fourth serves.
  if (currentStep >= maxStep) {
    Serve();
    return;
  }
  if (enteredText) enteredText->text += Character(drinkString[std::size_t(rndDrink)], currentStep);
  ++currentStep;
}

void Coffe_controller::Serve() {
  if (enteredText) enteredText->text.clear();
  // A drink without a clip is served silently; its effect still applies.
  if (std::size_t(rndDrink) < drinkClip.size())
    scenes::PlayOnce(gameObject(), drinkClip[std::size_t(rndDrink)], 1.0f);
  goEnd = true;
  switch (rndDrink) {
    case kDeadly:
      manager->EndGame();
      break;
    case kSickening:
      if (stats) stats->SetCold();
      break;
    case kCuring:
      if (stats) stats->ChangeStatus(2, 1);
      break;
    case kCutting:
      if (stats) stats->SetBlood();
      break;
    default:
      break;
  }
}

void Hand_to_zero::Awake() {
  Expose("Set_Zero", [this] { Set_Zero(); });
}

void Hand_to_zero::Set_Zero() {
  if (coffe_anim) coffe_anim->SetInteger("rnd", 0);
}

}  // namespace fr
