#include "items/inventory_controller.h"

#include <array>

#include "items/item_drag.h"
#include "items/item_helpers.h"
#include "player/player_stats.h"

namespace fr {

namespace {

// Arguments of PlayerStats::ChangeStatus for the remedies.
constexpr int kCure = 0;
constexpr int kBleeding = 0;
constexpr int kIllness = 1;

constexpr int kFullCharge = 4;
constexpr int kEyeDropScenes = 7;

constexpr float kPanelVolume = 0.5f;
constexpr float kUseVolume = 0.7f;

// The random item draw: a first roll in 0..100 picks the row whose range it
// falls in, a second roll picks one of the row's items with equal chance.
struct DrawRow {
  int lastRoll;
  int count;
  std::array<int, 4> ids;
};
constexpr std::array<DrawRow, 7> kDraw{{
    {39, 2, {1, 13}},
    {64, 4, {1, 13, 12, 8}},
    {79, 4, {2, 1, 12, 8}},
    {89, 3, {2, 16, 10}},
    {95, 2, {2, 10}},
    {98, 2, {3, 7}},
    {100, 2, {3, 11}},
}};

}  // namespace

void inventoryController::Awake() {
  items::EnsureAudioSource(gameObject());
  Expose("opening", [this] { opening(); });
  Expose("open", [this] { open(); });
  Expose("close", [this] { close(); });
  Expose("UseItem", [this] { UseItem(); });
}

void inventoryController::Update() {
  if (CurrentId == -1) {
    items::Show(ObjectOptions, false);
    return;
  }
  const int id = ItemIn(CurrentId);
  const bool usable = lib && lib->IsUsable(id);
  if (name) name->text = lib ? lib->NameOf(id) : std::string();
  // An empty slot has nothing to tell: no box with no name in it.
  items::Show(ObjectOptions, id != items::kEmpty);
  items::Show(ActionObject, usable);

  const bool inRange = CurrentId >= 0 && std::size_t(CurrentId) < slot.size();
  const ItemDrag* drag =
      inRange && slot[std::size_t(CurrentId)] ? slot[std::size_t(CurrentId)]->Get<ItemDrag>() : nullptr;
  const bool dragging = drag && drag->IsDrag;
  items::Show(Garbage2, dragging && usable);
  items::Show(Garbage1, dragging && !usable);
}

void inventoryController::GiveItem(int AddID) {
  items::Show(AddItemObject, true);
  if (int* gift = lib ? lib->Entry(items::kGiftSlot) : nullptr) *gift = AddID;
  engine().Log("Gift");
  UpdateSlotAnim();
  if (lib) lib->UpdateItemUI();
}

void inventoryController::ClearGift() {
  if (int* gift = lib ? lib->Entry(items::kGiftSlot) : nullptr) *gift = items::kEmpty;
  items::Show(AddItemObject, false);
  engine().Log("NoGift");
  UpdateSlotAnim();
  if (lib) lib->UpdateItemUI();
}

void inventoryController::AddItem(int AddID) {
  if (!lib) return;
  for (int& entry : lib->itemID) {
    if (entry == items::kEmpty) {
      entry = AddID;
      return;
    }
  }
}

void inventoryController::RemoveItem(int RemoveID) {
  if (int* entry = lib ? lib->Entry(RemoveID) : nullptr) *entry = items::kEmpty;
  UpdateSlotAnim();
  if (lib) lib->UpdateItemUI();
}

void inventoryController::open() {
  items::Show(inventoryUI, true);
  if (lib) lib->UpdateItemUI();
  // The highlights keep their state until the next slot interaction.
  CurrentId = -1;
  items::PlayOnce(gameObject(), audioSource, OpenSound, kPanelVolume);
}

void inventoryController::close() {
  items::Show(inventoryUI, false);
  CurrentId = -1;
  items::PlayOnce(gameObject(), audioSource, CloseSound, kPanelVolume);
}

void inventoryController::opening() {
  if (inventoryUI && inventoryUI->activeSelf())
    close();
  else
    open();
}

void inventoryController::UpdateSlotAnim() {
  for (int i = 0; i < items::kRegularSlots && std::size_t(i) < slotAnim.size(); ++i) {
    if (slotAnim[std::size_t(i)]) slotAnim[std::size_t(i)]->SetBool("IsLight", CurrentId == i);
  }
}

void inventoryController::UseItem() {
  // The Use button is shown only with a selection; without one (or with a
  // selection outside the table) there is nothing to use.
  if (!lib || !lib->Entry(CurrentId)) return;
  const int id = ItemIn(CurrentId);
  switch (id) {
    case items::kMedkit:
    case items::kMedicalKit:
      if (status) {
        status->ChangeStatus(kCure, kBleeding);
        status->ChangeStatus(kCure, kIllness);
      }
      break;
    case items::kBattery:
      BatteryStatus = kFullCharge;
      break;
    case items::kEyeDrops:
      Drops += kEyeDropScenes;
      break;
    case items::kBandage:
      if (status) status->ChangeStatus(kCure, kBleeding);
      break;
    default:
      break;
  }
  // An id the sound list does not cover plays nothing.
  if (id >= 0 && std::size_t(id) < ItemActionSound.size())
    items::PlayOnce(gameObject(), audioSource, ItemActionSound[std::size_t(id)], kUseVolume);
  // Consumed whatever it was.
  RemoveItem(CurrentId);
  CurrentId = -1;
}

int inventoryController::GetObjectID() {
  Random& rnd = engine().random();
  const int roll = rnd.Range(0, 100);
  for (const DrawRow& row : kDraw) {
    if (roll <= row.lastRoll) return row.ids[std::size_t(rnd.Range(0, row.count - 1))];
  }
  return kDraw.back().ids[0];  // unreachable: the rows cover 0..100
}

}  // namespace fr
