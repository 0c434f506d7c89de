// The heads-up display of the game level: the player's condition (tints,
// icons, banner) and the inventory.
#pragma once

#include "platform/engine.h"

namespace fr {

class PlayerStats;
class GameManager;
class inventoryController;

// Builds the condition display on `canvas` and wires it into `stats`.
void BuildConditionHud(Object& canvas, PlayerStats& stats, GameManager& director);

// Names of the inventory's parts that tests and scenes look for.
namespace hud {
inline constexpr const char* kBag = "InventoryButton";
inline constexpr const char* kPause = "PauseButton";
// Top right, in the prompt band's corner beyond the prompt's box, well
// above the gift frame.
inline constexpr Vec2 kPauseAt{608, 316};
inline constexpr const char* kGift = "GiftPanel";
// Where the gift panel may stand, the first preferred: top right; top left,
// clear of the condition icons on the left edge; right, low above the bag.
inline constexpr Vec2 kGiftSpots[] = {{480, 160}, {-405, 160}, {480, -110}};
inline constexpr const char* kUse = "UseButton";
// Where slot `i` rests; the gift slot's, 6, with the gift panel at its first
// place (it is 60 left of the panel's middle wherever that stands).
inline Vec2 SlotAt(int i) { return i < 6 ? Vec2{-560.0f + 120.0f * float(i), -290} : Vec2{420, 160}; }
// Left of the details panel, away from where scenes put their targets.
inline constexpr Vec2 kGarbageAt{-585, -165};
}  // namespace hud

// Builds the inventory on `canvas`: the bag button, the panel with six
// slots, the gift panel, the details panel and the garbage area, with the
// item catalogue in the current language. `panel` is the inventory panel.
void BuildInventoryHud(Object& canvas, Object& panel, inventoryController& inventory, PlayerStats& stats,
                       GameManager& director);

}  // namespace fr
