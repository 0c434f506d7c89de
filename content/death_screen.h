// The game level's screens over the run: the death screen with its tally
// and revival offer, the pause panel, and the fade back to the menu.
#pragma once

#include "platform/engine.h"

namespace fr {

class GameManager;
class DieEffects;
class LoadMenu;

namespace death {
inline constexpr const char* kScreen = "DeathUI";
inline constexpr const char* kOffer = "RevivalOffer";
inline constexpr const char* kPause = "PausePanel";
// The pause panel's music and ambience volume slider.
inline constexpr const char* kMusicVolume = "MusicVolume";
}  // namespace death

// The fade to the menu with its LoadMenu; made before the director, so that
// the inventory it brings up is closed again by a resumed run.
LoadMenu& BuildToMenu(Engine& engine, Object& inventoryPanel);
// The death screen on `canvas`, hidden; its DieEffects is wired to the
// director and its ads bridge.
Object& BuildDeathScreen(Object& canvas, GameManager& director, LoadMenu& toMenu);
// The pause panel on `canvas`, opened and closed by the back key.
Object& BuildPausePanel(Object& canvas, GameManager& director, LoadMenu& toMenu);

}  // namespace fr
