#include "player/player_stats.h"

#include <cmath>

#include "lang/language.h"
#include "run/game_manager.h"
#include "run/keys.h"
#include "run/stored_values.h"

namespace fr {

namespace {

// The counts at which each affliction kills are drawn from these.
struct Limits {
  int lo, hi;
};
constexpr Limits kBloodLimits{7, 12}, kColdLimits{10, 19}, kNuclearLimits{2, 3};

// The tints run from clear to these colours; the renderer clamps the
// channels above 1, so they read as a saturated red, green and yellow.
constexpr Color kBloodColour{96, 0, 0, 0};
constexpr Color kColdColour{66, 96, 0, 0};
constexpr Color kNuclearColour{125, 116, 0, 0};

const TextSet kBleedingBegins{
    "You're bleeding", "У вас кровотечение", "Ty krwawisz",     "你在流血",       "Sie bluten",
    "Vous saignez",    "Stai sanguinando",   "Estás sangrando", "Está a sangrar",
};
const TextSet kIllnessBegins{
    "You are sick with something",  "Вы чем-то заболели",
    "Jesteś na coś chory",          "你得了什么病。",
    "Sie sind an etwas erkrankt",   "Vous êtes malade de quelque chose",
    "Lei è malato di qualcosa",     "Estás enfermo de algo",
    "Está doente com alguma coisa",
};
const TextSet kIllnessCured{
    "You are cured",   "Вы вылечились", "Jesteś wyleczony", "你被治愈了",  "Sie sind geheilt",
    "Vous êtes guéri", "Sei guarito",   "Estás curado",     "Está curado",
};
const TextSet kBleedingCured{
    "You cured the bleeding", "Вы вылечили кровотечение",      "Wyleczyłeś krwawienie",
    "你已经治愈了出血",       "Sie haben die Blutung geheilt", "Vous avez soigné l'hémorragie",
    "Hai curato l'emorragia", "Has curado la hemorragia",      "Curou a hemorragia",
};
const TextSet kRadiationBegins{
    "Warhead launched!", "Боеголовка запущена!",  "Głowica bojowa wystrzelona!",
    "弹头发射!",         "Sprengkopf gestartet!", "Ogive lancée !",
    "Testata lanciata!", "¡Objeción lanzada!",    "Lançada ogiva!",
};

constexpr int kBleeding = 0;
constexpr int kIllness = 1;
constexpr int kGive = 1;

}  // namespace

void PlayerStats::ChangeStatus(int ChangeType, int ToChange) {
  Random& rnd = engine().random();
  if (ChangeType == kGive) {
    if (ToChange == kBleeding) {
      if (BloodStatus == -1) {
        Announce(kBleedingBegins);
        MaxBlood = float(rnd.Range(kBloodLimits.lo, kBloodLimits.hi));
        BloodStatus = 0;
      } else {
        Die("bleeding");  // a second wound while bleeding is fatal
      }
    } else if (ToChange == kIllness) {
      if (ColdStatus == -1) {
        Announce(kIllnessBegins);
        MaxCold = float(rnd.Range(kColdLimits.lo, kColdLimits.hi));
        ColdStatus = 0;
      } else {
        Die("illness");
      }
    }
  } else if (ToChange == kIllness) {
    // A remedy always tells the player it worked, ill or not.
    Announce(kIllnessCured);
    ClearTint(ColdImage.get());
    ColdStatus = -1;
  } else if (ToChange == kBleeding) {
    Announce(kBleedingCured);
    ClearTint(BloodImage.get());
    BloodStatus = -1;
  }
  UpdateIcons();
}

void PlayerStats::SetNuclear() {
  Announce(kRadiationBegins);
  MaxNuclear = float(engine().random().Range(kNuclearLimits.lo, kNuclearLimits.hi));
  NuclearStatus = 0;
  Show(NuclearIcon, true);
}

void PlayerStats::EdNuclear() {
  MaxNuclear = 0;
  NuclearStatus = -1;
  Show(NuclearIcon, false);
  ClearTint(NuclearImage.get());
}

void PlayerStats::CheckStatus() {
  if (BloodStatus >= 0) {
    BloodStatus += 1;
    Tint(BloodImage.get(), kBloodColour, BloodStatus, MaxBlood);
  }
  if (ColdStatus >= 0) {
    ColdStatus += 1;
    Tint(ColdImage.get(), kColdColour, ColdStatus, MaxCold);
  }
  if (NuclearStatus >= 0) {
    NuclearStatus += 1;
    Tint(NuclearImage.get(), kNuclearColour, NuclearStatus, MaxNuclear);
  }
  // Statuses and maxima are whole numbers, so equality is exact. Two
  // afflictions running out at the same scene end are still one death: the
  // director must not show the death screen (and roll the revival) twice.
  if (NuclearStatus == MaxNuclear || BloodStatus == MaxBlood || ColdStatus == MaxCold)
    Die(NuclearStatus == MaxNuclear ? "radiation" : BloodStatus == MaxBlood ? "bleeding" : "illness");
  UpdateIcons();
}

void PlayerStats::Save_Stats() {
  Prefs& p = engine().prefs();
  p.SetFloat(keys::kBloodStatus, BloodStatus);
  p.SetFloat(keys::kColdStatus, ColdStatus);
  p.SetFloat(keys::kNuclearStatus, NuclearStatus);
  p.SetFloat(keys::kMaxBlood, MaxBlood);
  p.SetFloat(keys::kMaxCold, MaxCold);
  p.SetFloat(keys::kMaxNuclear, MaxNuclear);
}

StoredCondition ReadStoredCondition(Engine& engine) {
  return {ReadAffliction(engine, keys::kBloodStatus, keys::kMaxBlood, kBloodLimits.lo, kBloodLimits.hi),
          ReadAffliction(engine, keys::kColdStatus, keys::kMaxCold, kColdLimits.lo, kColdLimits.hi),
          ReadAffliction(engine, keys::kNuclearStatus, keys::kMaxNuclear, kNuclearLimits.lo, kNuclearLimits.hi)};
}

void PlayerStats::Load_Stats() {
  const auto [blood, cold, nuclear] = ReadStoredCondition(engine());
  BloodStatus = blood.status;
  MaxBlood = blood.limit;
  ColdStatus = cold.status;
  MaxCold = cold.limit;
  NuclearStatus = nuclear.status;
  MaxNuclear = nuclear.limit;
  UpdateStatus();
}

void PlayerStats::UpdateStatus() {
  Tint(BloodImage.get(), kBloodColour, BloodStatus, MaxBlood);
  Tint(ColdImage.get(), kColdColour, ColdStatus, MaxCold);
  Tint(NuclearImage.get(), kNuclearColour, NuclearStatus, MaxNuclear);
  UpdateIcons();
}

void PlayerStats::UpdateIcons() {
  const bool bleeding = BloodStatus != -1;
  const bool ill = ColdStatus != -1;
  // The bleeding icon owns the first slot; the illness icon takes the
  // second while it is there and the first otherwise.
  Show(BloodIcon, bleeding);
  Show(ColdIcon2, bleeding && ill);
  Show(ColdIcon1, !bleeding && ill);
}

void PlayerStats::Tint(Image* image, Color colour, float status, float max) {
  if (!image) return;
  float alpha = status / max;
  // A checkpoint with a maximum of 0, or a value mangled in the store, gives
  // 0/0 or an infinity; show what such a share means rather than handing
  // the renderer a NaN, which it cannot turn into a pixel.
  if (std::isnan(alpha)) alpha = 0;
  if (std::isinf(alpha)) alpha = alpha > 0 ? 1 : 0;
  colour.a = alpha;
  image->color = colour;
}

void PlayerStats::ClearTint(Image* image) {
  if (image) image->color.a = 0;
}

void PlayerStats::Show(const Obj& o, bool shown) {
  if (o) o->SetActive(shown);
}

void PlayerStats::Announce(const TextSet& message) {
  SetText(engine().prefs(), ChangeText.get(), message);
  if (ChangeAnim) ChangeAnim->SetTrigger("ChangeStatus");
}

void PlayerStats::Die(const char* cause) {
  if (!GameManager) return;
  GameManager->deathCause = cause;
  GameManager->EndGame();
}

}  // namespace fr
