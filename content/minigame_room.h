// What every minigame scene is made of: a room of walls seen from above, the
// walking figure with its hat, the joystick and the hint label on the
// scene's own canvas, and the pickups the spawners place. Positions and
// sizes are in minigame units (scenes/minigame_units.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit.h"
#include "platform/engine.h"

namespace fr {
class GetManager;
class Joystick;
}  // namespace fr

namespace fr::minigame {

// Names tests and scenarios look for.
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kJoystick = "Joystick";
inline constexpr const char* kHint = "Hint";
inline constexpr const char* kExit = "Exit";

// The playfield inside the outer walls, clear of the top band and the
// inventory bar.
inline constexpr float kLeft = -12, kRight = 12, kBottom = -4.2f, kTop = 4.6f;

struct Room {
  Object* root = nullptr;
  GetManager* bridge = nullptr;
  Object* player = nullptr;
  Object* canvas = nullptr;
  Object* hint = nullptr;
  Joystick* joystick = nullptr;
};

// The floor, the outer walls, the figure at `start` and the scene canvas;
// the hint label gets `hint` in the current language unless a behaviour
// sets it (pass an empty set then).
Room Build(Object& root, std::string_view floor, Vec2 start, const kit::Texts& hint);
// A solid wall block centred at `at`.
Object& Wall(Object& parent, const std::string& name, Vec2 at, Vec2 size);
// A picture at `at` with `size`, drawn by `order`.
Object& Figure(Object& parent, const std::string& name, std::string_view art, Vec2 at, Vec2 size,
               int order = 20);
// A trigger the figure walks into, tagged `tag`, with its picture.
Object& Trigger(Object& parent, const std::string& name, const std::string& tag, std::string_view art,
                Vec2 at, Vec2 size);
// The pickup spawner (and the code note's, when asked) over these spots.
void Spawners(Room& room, const std::vector<Vec2>& spots, Color tint, bool codeNote);
// An item left on the floor at `at`: always there when the room opens, always
// item `id`, picked up like a spawned one. `art` is its catalogue picture.
Object& Placed(Room& room, int id, std::string_view art, Vec2 at);
// A hat for a figure's picture, chosen in the shop for `character`.
void Hat(Object& picture, const std::string& character, Vec2 at, Vec2 size);

}  // namespace fr::minigame
