// Item ids the code gives a meaning to, and the shape of the item table.
// Every other id (1..28) is a plain item whose picture, name and sound are
// catalogue entries of the content.
#pragma once

namespace fr {
namespace items {

// The item table: six regular slots (0..5) and the gift slot (6), where a
// newly found item waits until the player claims or discards it.
inline constexpr int kRegularSlots = 6;
inline constexpr int kGiftSlot = 6;
inline constexpr int kEntries = 7;

// An empty entry; also the catalogue's picture of an empty slot.
inline constexpr int kEmpty = 0;
// Catalogue type of an item the player can use (the Use button is offered).
inline constexpr int kUsable = 1;

inline constexpr int kMedkit = 7;       // cures bleeding, then illness
inline constexpr int kBattery = 8;      // recharges the navigator
inline constexpr int kNavigator = 10;   // lets the player choose the next scene
inline constexpr int kMedicalKit = 19;  // the medical room's remedy: as the medkit
inline constexpr int kEyeDrops = 20;    // a few scenes of clear sight in the gas
inline constexpr int kCandy = 25;       // from the candy bowl
inline constexpr int kBandage = 26;     // cures bleeding only
inline constexpr int kCodeNote = 28;    // the door code, handed out once per run

}  // namespace items
}  // namespace fr
