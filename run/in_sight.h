// What the player must keep in sight of a scene and of the HUD, for what
// stands over them (a first-run hint, the gift frame) to find a place that
// hides none of it: the figure, the scene's prompt, what can be pressed or
// dropped on, the words, and the pictures a scene marks as clues.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace fr {

// A box on the screen, in canvas points.
struct ScreenBox {
  Vec2 low, high;
  float Overlap(const ScreenBox& o) const;
};

// The box of `size` centred at `at`.
inline ScreenBox BoxAt(Vec2 at, Vec2 size) { return {at - size * 0.5f, at + size * 0.5f}; }

// How much of `box` lies over the boxes of `keep` (their areas summed).
float Covered(const ScreenBox& box, const std::vector<ScreenBox>& keep);

// The boxes of what the player must see in `scene` (world objects through
// `cam`): the figure (unless `figure` is false), the prompt, every control
// and every word and clue.
void SceneKeepers(const Object& scene, const Camera* cam, bool figure, std::vector<ScreenBox>& out);

// And on the HUD: its buttons, its slots, its words (the name of the item in
// hand, the word on the player's condition) and what it marks as clues (the
// gift frame), leaving out `apart` and what it holds (what is being placed
// does not keep clear of itself).
void HudKeepers(const Object& hud, const Object* apart, std::vector<ScreenBox>& out);

// What stands over a scene looks again for what it covers every this many
// frames, a few times a second: finding what the scene shows means going
// through all of it, too much for every frame.
constexpr int kLookEveryFrames = 6;

// The boxes flattened, to tell whether anything moved since a last look.
std::vector<float> Flat(const std::vector<ScreenBox>& boxes);

}  // namespace fr
