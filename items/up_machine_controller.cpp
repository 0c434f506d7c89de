/*
 * Takes an item through four statuses, from the drop to the refined gift and the end of the scene.
 * FixedUpdate polls the scene objects and sliders and calls NextStep, which raises the status,
 * restarts the timer and switches the controls and the title. The input side writes UpgradeItemID
 * first and then shows an object, which the controller reads as its signal to start. The timer
 * serves both the refining and the leaving, and it rests while a mode is chosen or a gift waits.
 */
#include "items/up_machine_controller.h"

#include <array>
#include <initializer_list>

#include "items/inventory_controller.h"
#include "items/item_drag.h"
#include "items/item_helpers.h"
#include "items/item_ids.h"
#include "lang/language.h"
#include "run/get_manager.h"

namespace fr {

namespace {

constexpr float kVolume = 0.7f;
constexpr int kRefineTicks = 50;
// The timer is put to this value when the result is handed over, which leaves 700 - 500 = 200
// counted ticks before the scene ends. A machine that gets no item counts from 0 and has the full
// 700.
constexpr int kDoneTicks = 500;
constexpr int kEndTicks = 700;

// The three text sets list their languages in the same order, so a new language needs its entry at
// the same place in each.
const TextSet kDropText = {"Drop item to refine",
                           "Бросьте предмет для доработки",
                           "Odrzuć element do dopracowania",
                           "丢弃物品，进行精加工",
                           "Artikel zum Verfeinern fallen lassen",
                           "Déposer un article pour l'affiner",
                           "Lascia cadere l'oggetto da rifinire",
                           "Soltar el artículo para refinarlo",
                           "Item de gota para refinar"};
const TextSet kModeText = {"Choose refine mode",
                           "Выберите режим",
                           "Wybierz tryb dopracowywania",
                           "选择细化模式",
                           "Verfeinerungsmodus wählen",
                           "Choisir le mode d'affinage",
                           "Scegliere la modalità di affinamento",
                           "Elija el modo de refinamiento",
                           "Escolha o modo refinar"};
const TextSet kTakeText = {"Take your item",
                           "Возьмите свой предмет",
                           "Weź swój przedmiot",
                           "拿出你的物品",
                           "Nehmen Sie Ihren Gegenstand",
                           "Prenez votre article",
                           "Prendi il tuo oggetto",
                           "Tome su artículo",
                           "Leve o seu artigo"};

// One possible result and the last roll (0..99) that yields it; the bands
// of a cell follow each other from roll 0 up to 99.
struct Band {
  int result, upTo;
};
using Cell = std::initializer_list<Band>;
// A Cell only refers to its bands and does not own them. The table is braced in place, so the band
// arrays live as long as it does; a cell assigned later from a braced list would point at an array
// that is gone. Mode 2 has no cell because UpgradeItem returns before it looks one up.
struct Recipe {
  Cell mode0, mode1, mode3, mode4;
};

// By input item 1..27. The ladder 1, 2, 3, 4, 5, 6, 27: mode 0 climbs one
// or two rungs at a risk, mode 1 mostly one, mode 3 mostly descends one,
// mode 4 one or two.
const std::array<Recipe, 27> kRecipes = {{
    /* 1 */ {{{15, 29}, {13, 49}, {2, 79}, {3, 99}},
             {{14, 9}, {13, 19}, {2, 99}},
             {{14, 9}, {13, 19}, {1, 99}},
             {{14, 9}, {18, 19}, {1, 99}}},
    /* 2 */
    {{{15, 29}, {13, 59}, {3, 84}, {4, 99}},
     {{15, 9}, {1, 19}, {3, 99}},
     {{15, 9}, {1, 99}},
     {{15, 9}, {1, 19}, {18, 99}}},
    /* 3 */
    {{{15, 29}, {13, 69}, {4, 94}, {5, 99}},
     {{15, 19}, {2, 39}, {4, 99}},
     {{15, 19}, {2, 99}},
     {{18, 19}, {2, 39}, {1, 99}}},
    /* 4 */
    {{{15, 29}, {13, 84}, {5, 94}, {6, 99}},
     {{15, 14}, {4, 29}, {5, 94}, {4, 99}},
     {{15, 14}, {4, 29}, {3, 94}, {4, 99}},
     {{15, 14}, {2, 29}, {3, 94}, {4, 99}}},
    /* 5 */
    {{{15, 29}, {13, 94}, {6, 97}, {27, 99}}, {{6, 49}, {27, 99}}, {{4, 49}, {18, 99}}, {{3, 49}, {18, 99}}},
    /* 6 */ {{{15, 29}, {13, 49}, {27, 99}}, {{27, 99}}, {{5, 99}}, {{4, 99}}},
    /* 7 */ {{{19, 29}, {18, 59}, {26, 84}, {25, 99}}, {{19, 99}}, {{19, 99}}, {{19, 99}}},
    /* 8 */ {{{12, 69}, {10, 99}}, {{12, 49}, {10, 99}}, {{12, 49}, {18, 99}}, {{12, 49}, {18, 99}}},
    /* 9 */ {{{13, 69}, {7, 99}}, {{13, 79}, {7, 99}}, {{13, 79}, {18, 99}}, {{13, 79}, {18, 99}}},
    /* 10 */ {{{12, 69}, {11, 99}}, {{12, 69}, {11, 99}}, {{12, 69}, {18, 99}}, {{12, 69}, {18, 99}}},
    /* 11 */ {{{12, 69}, {11, 99}}, {{12, 69}, {10, 99}}, {{10, 69}, {18, 99}}, {{10, 69}, {18, 99}}},
    /* 12 */
    {{{12, 69}, {10, 87}, {11, 99}}, {{12, 49}, {10, 99}}, {{12, 49}, {18, 99}}, {{12, 49}, {18, 99}}},
    /* 13 */ {{{18, 69}, {2, 99}}, {{18, 29}, {1, 99}}, {{18, 29}, {14, 99}}, {{18, 29}, {14, 99}}},
    /* 14 */ {{{13, 69}, {2, 99}}, {{13, 29}, {1, 99}}, {{13, 29}, {15, 99}}, {{13, 29}, {18, 99}}},
    /* 15 */ {{{13, 69}, {2, 99}}, {{13, 29}, {1, 99}}, {{13, 29}, {14, 99}}, {{18, 29}, {14, 99}}},
    /* 16 */ {{{12, 69}, {10, 99}}, {{12, 69}, {10, 99}}, {{12, 69}, {18, 99}}, {{12, 69}, {18, 99}}},
    /* 17 */ {{{18, 99}}, {{18, 99}}, {{18, 99}}, {{18, 99}}},
    /* 18 */ {{{12, 69}, {8, 99}}, {{12, 69}, {8, 99}}, {{12, 69}, {13, 99}}, {{12, 69}, {18, 99}}},
    /* 19 */ {{{26, 69}, {7, 99}}, {{26, 69}, {7, 99}}, {{26, 69}, {25, 99}}, {{18, 69}, {25, 99}}},
    /* 20 */ {{{26, 69}, {19, 99}}, {{26, 69}, {19, 99}}, {{26, 69}, {19, 99}}, {{18, 69}, {19, 99}}},
    /* 21 */ {{{18, 69}, {19, 99}}, {{18, 49}, {26, 99}}, {{18, 49}, {26, 99}}, {{18, 49}, {26, 99}}},
    /* 22 */ {{{12, 69}, {8, 99}}, {{12, 49}, {8, 99}}, {{12, 49}, {8, 99}}, {{12, 49}, {18, 99}}},
    /* 23 */ {{{18, 69}, {24, 99}}, {{18, 69}, {24, 99}}, {{18, 69}, {24, 99}}, {{18, 69}, {24, 99}}},
    /* 24 */ {{{18, 69}, {25, 99}}, {{18, 69}, {25, 99}}, {{18, 69}, {25, 99}}, {{18, 69}, {25, 99}}},
    /* 25 */ {{{19, 69}, {7, 99}}, {{26, 49}, {19, 99}}, {{18, 49}, {13, 99}}, {{18, 49}, {13, 99}}},
    /* 26 */ {{{18, 69}, {19, 99}}, {{18, 69}, {19, 99}}, {{18, 69}, {25, 99}}, {{18, 69}, {25, 99}}},
    /* 27 */ {{{4, 69}, {6, 99}}, {{5, 49}, {6, 99}}, {{4, 49}, {5, 99}}, {{4, 49}, {18, 99}}},
}};

// The first band whose bound is not below the roll wins, so the bands must stand in rising order.
// Item 1 in mode 0 gives 15 for rolls 0 to 29, 13 for 30 to 49, 2 for 50 to 79 and 3 for 80 to 99.
int FromCell(const Cell& cell, int roll) {
  for (const Band& b : cell)
    if (roll <= b.upTo) return b.result;
  return cell.begin()->result;  // unreachable: every cell ends at 99
}

// The mode slider's five bands, their upper bounds and the pointer's tilt.
struct ModeBand {
  float upTo;
  float tilt;
};
// The last bound is never compared, since the search stops at index 4: a value above 0.8 is mode
// 4.
constexpr ModeBand kModes[5] = {{0.2f, -18}, {0.4f, -65}, {0.6f, -110}, {0.8f, -157}, {2.0f, -200}};

}  // namespace

void upMachineController::Awake() { items::EnsureAudioSource(gameObject()); }

void upMachineController::Start() {
  inventory = RefOf<inventoryController>(engine().Find("InventoryObj").get());
  // The controls are hidden only while the machine waits for an item; a machine set to a later
  // status keeps them as they are.
  if (status == 0) {
    items::Show(ChangeObject, false);
    items::Show(UpgradeObject, false);
  }
  SetText(engine().prefs(), SceneTitle.get(), kDropText);
}

void upMachineController::FixedUpdate() {
  // The active object is a one-time signal. It is hidden before the step, or the next tick would
  // read it again and move the status on once more.
  if (interacted && interacted->activeSelf()) {
    items::Show(interacted, false);
    items::Show(interact1, false);
    NextStep();
  }
  if (status == 1 && ChangeSlider) {
    const float v = ChangeSlider->value;
    // A bound belongs to the lower mode: 0.2 is still mode 0, while 0.5 passes 0.2 and 0.4 and
    // stops at 0.6, which is mode 2 with tilt -110.
    int mode = 0;
    while (mode < 4 && v > kModes[mode].upTo) ++mode;
    UpgradeType = mode;
    if (Trigger) Trigger->localEulerAngles = {kModes[mode].tilt, -90, 0};
  }
  if (UpgradeSlider && UpgradeSlider->value >= 1) {
    NextStep();
    Play(door);
    Play(button);
    // Back to 0, or the slider would trigger another step on the next tick.
    UpgradeSlider->SetValue(0);
  }
  if (status == 2 && timer >= kRefineTicks) {
    Play(item);
    // The result is rolled only now, with the mode last read in status 1.
    if (inventory) inventory->GiveItem(UpgradeItem(UpgradeItemID, UpgradeType));
    NextStep();
    // This must follow NextStep, which sets the timer to 0.
    timer = kDoneTicks;
  }
  // Without an inventory the gift counts as empty, so the timer still runs and the scene can end.
  const bool giftEmpty = !inventory || inventory->ItemIn(items::kGiftSlot) == items::kEmpty;
  // A waiting gift stops the count in every status: it holds back the refining in status 2, and in
  // status 3 it keeps the scene open until the player has dealt with it.
  if (status != 1 && giftEmpty) ++timer;
  if (timer >= kEndTicks && !ended_) {
    // Once: the scene goes at the end of the frame, and a frame may carry
    // more than one fixed tick.
    ended_ = true;
    if (inventory) inventory->ClearGift();
    if (GetManager) GetManager->EndScene();
  }
}

// Leaving status 0 shows the controls; each later step hides them and sets the take text, so that
// text already stands while the item is being refined.
void upMachineController::NextStep() {
  const int before = status;
  ++status;
  timer = 0;
  if (before == 0) {
    Play(door);
    items::Show(ChangeObject, true);
    items::Show(UpgradeObject, true);
    SetText(engine().prefs(), SceneTitle.get(), kModeText);
  } else {
    items::Show(ChangeObject, false);
    items::Show(UpgradeObject, false);
    SetText(engine().prefs(), SceneTitle.get(), kTakeText);
  }
  if (upMAnim) upMAnim->SetInteger("cameraStatus", status);
}

int upMachineController::UpgradeItem(int PrevID, int Type) {
  // Mode 2 and ids outside 1..27, such as the code note 28, come back unchanged and draw no random
  // number.
  if (Type == 2 || Type < 0 || Type > 4 || PrevID < 1 || PrevID > 27) return PrevID;
  const int r = engine().random().Range(0, 99);
  // Item 1 sits at index 0. Item 5 in mode 1 uses the cell {6, 49}, {27, 99}, so roll 49 gives 6
  // and roll 50 gives 27.
  const Recipe& rec = kRecipes[std::size_t(PrevID - 1)];
  const Cell& cell = Type == 0 ? rec.mode0 : Type == 1 ? rec.mode1 : Type == 3 ? rec.mode3 : rec.mode4;
  return FromCell(cell, r);
}

void upMachineController::Play(const ClipRef& clip) {
  items::PlayOnce(gameObject(), audioSource, clip, kVolume);
}

// ---------------------------------------------------------------- second input form

void upMachineInteract::Awake() {
  items::EnsureAudioSource(gameObject());
  inventory = RefOf<inventoryController>(engine().Find("InventoryObj").get());
}

void upMachineInteract::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().tag != "Item") return;
  ItemDrag* drag = other.gameObject().Get<ItemDrag>();
  if (!drag) return;
  item = drag->ref(drag);
  OnTrigger = true;
  // The icon's id is a slot index, so the item id is read from the table here, on entry, and kept
  // for IsInteract.
  a = inventory ? inventory->ItemIn(drag->id) : items::kEmpty;
  SetLook("IsLight", true);
  SetLook("NotPass", false);
}

void upMachineInteract::OnTriggerExit2D(Collider2D& /*other*/) {
  // Only the flag and the light are cleared; item and a keep the last icon that came over.
  OnTrigger = false;
  SetLook("IsLight", false);
}

void upMachineInteract::IsInteract() {
  if (!item || !inventory) return;
  // The id is written before Interacted is shown, because the controller starts on that object and
  // needs the id for the recipe.
  if (controller) controller->UpgradeItemID = a;
  // PlayOnce stores its lookup in the reference it is given; this class keeps none, so a local one
  // serves.
  Ref<AudioSource> source;
  items::PlayOnce(gameObject(), source, Accept, kVolume);
  inventory->RemoveItem(item->id);
  items::Show(Interacted, true);
}

void upMachineInteract::SetLook(const char* param, bool v) {
  if (auto* anim = gameObject().Get<Animator>()) anim->SetBool(param, v);
}

}  // namespace fr
