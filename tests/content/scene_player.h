// A player's hands for every scene of the game level: taps what a room asks
// to be tapped, searches the item rooms, feeds the refining machine, opens
// the eyes, and walks the minigames to their way out with the joystick,
// around the walls it can see.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "content/chases.h"
#include "content/hud.h"
#include "content/item_rooms.h"
#include "content/minigame_room.h"
#include "content/refining.h"
#include "content/rooms.h"
#include "platform/joystick.h"
#include "scenes/minigame_units.h"
#include "tests/content/game_fixture.h"

namespace fr::test {

// Walks the figure of the minigame on show to `goal` (world position)
// along a grid path clear of solid colliders, steering the joystick with
// the pointer, keeping away from a stalker that comes near. Returns false if
// no path was found or time ran out.
inline bool WalkTo(const Game& g, Object& scene, Vec3 goal, int maxFrames = 60 * 20, bool avoid = true) {
  Object* player = scene.Find(minigame::kPlayer);
  Object* stickObj = scene.Find(std::string("MinigameCanvas/") + minigame::kJoystick);
  if (!player || !stickObj) return false;
  constexpr float kCell = 0.25f;
  const float x0 = minigame::kLeft, y0 = minigame::kBottom;
  const int nx = int((minigame::kRight - x0) / kCell) + 1, ny = int((minigame::kTop - y0) / kCell) + 1;
  struct Box {
    float x0, y0, x1, y1;
  };
  std::vector<Box> solid;
  std::vector<Object*> stack{&scene};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (auto& c : o->children()) stack.push_back(c.get());
    auto* col = o->Get<BoxCollider2D>();
    if (!col || col->isTrigger || o == player) continue;
    const Vec3 p = o->position();
    const Vec3 s = o->WorldMatrix().ApplyVector({col->size.x, col->size.y, 0});
    const float hx = std::fabs(s.x) / 2 / kMinigameUnit + 0.5f,
                hy = std::fabs(s.y) / 2 / kMinigameUnit + 0.6f;
    solid.push_back({p.x / kMinigameUnit - hx, p.y / kMinigameUnit - hy, p.x / kMinigameUnit + hx,
                     p.y / kMinigameUnit + hy});
  }
  auto center = [&](int i, int j) { return Vec2{x0 + kCell * float(i), y0 + kCell * float(j)}; };
  auto blocked = [&](int i, int j) {
    const Vec2 c = center(i, j);
    for (const Box& b : solid)
      if (c.x > b.x0 && c.x < b.x1 && c.y > b.y0 && c.y < b.y1) return true;
    return false;
  };
  auto cellOf = [&](Vec3 w) {
    return std::pair{std::clamp(int(std::lround((w.x / kMinigameUnit - x0) / kCell)), 0, nx - 1),
                     std::clamp(int(std::lround((w.y / kMinigameUnit - y0) / kCell)), 0, ny - 1)};
  };
  const auto [si, sj] = cellOf(player->position());
  const auto [gi, gj] = cellOf(goal);
  std::vector<int> from(std::size_t(nx * ny), -2);
  std::deque<int> open{si * ny + sj};
  from[std::size_t(si * ny + sj)] = -1;
  while (!open.empty()) {
    const int k = open.front();
    open.pop_front();
    if (k == gi * ny + gj) break;
    const int i = k / ny, j = k % ny;
    for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const int a = i + di, b = j + dj;
      if (a < 0 || b < 0 || a >= nx || b >= ny) continue;
      const int n = a * ny + b;
      // The goal itself may lie in a wall's margin (a door in the wall).
      if (from[std::size_t(n)] != -2 || (blocked(a, b) && n != gi * ny + gj)) continue;
      from[std::size_t(n)] = k;
      open.push_back(n);
    }
  }
  if (from[std::size_t(gi * ny + gj)] == -2) return false;
  std::vector<Vec2> path;
  for (int k = gi * ny + gj; k != -1; k = from[std::size_t(k)]) path.push_back(center(k / ny, k % ny));
  std::reverse(path.begin(), path.end());

  const Vec2 stick = stickObj->position().xy();
  const Obj sceneRef = scene.ref();
  std::size_t next = 0;
  g.engine->PointerDown(stick);
  g.Frames(1);
  for (int f = 0; f < maxFrames; ++f) {
    if (!sceneRef || g.scene() != sceneRef.get()) return true;  // the scene ended
    const Vec3 at = player->position();
    const Vec2 me{at.x / kMinigameUnit, at.y / kMinigameUnit};
    while (next + 1 < path.size() && (path[next] - me).Length() < 0.3f) ++next;
    Vec2 d = path[next] - me;
    if (next + 1 == path.size()) d = Vec2{goal.x / kMinigameUnit, goal.y / kMinigameUnit} - me;
    const float len = d.Length();
    Vec2 dir = len > 1e-4f ? d * (1.0f / len) : Vec2{};
    // A stalker that comes close is given a wide berth: away from it
    // first, on toward the goal as it falls behind.
    if (Object* q = scene.Find(chases::kQor049); q && avoid) {
      const Vec3 qp = q->position();
      const Vec2 away{(at.x - qp.x) / kMinigameUnit, (at.y - qp.y) / kMinigameUnit};
      const float far = away.Length();
      if (far < 3.4f && far > 1e-4f) {
        const Vec2 flee = away * (1.0f / far) * ((3.4f - far) * 2.0f) + dir;
        dir = flee * (1.0f / std::max(flee.Length(), 1e-4f));
      }
    }
    g.engine->PointerMove(stick + dir * 100.0f);
    g.Frames(1);
  }
  g.engine->PointerUp(stick);
  g.Frames(1);
  return false;
}

// The gift, if one waits, goes into the first empty slot, else away.
inline void ClaimGift(const Game& g) {
  auto& lib = *g.inventory().lib;
  if (lib.ItemIn(6) == 0) return;
  for (int i = 0; i < 6; ++i)
    if (lib.ItemIn(i) == 0) {
      g.DragFromTo(hud::SlotAt(6), hud::SlotAt(i));
      return;
    }
  g.DragFromTo(hud::SlotAt(6), hud::kGarbageAt);
}

// The scenes played below by what they show rather than by their name: the
// item rooms, the refining machine and the minigames.
inline bool FindsItsOwnWay(Object& s) {
  return s.Find(item_rooms::kSearch) || s.Find(refining::kInput) ||
         s.Find(std::string("MinigameCanvas/") + minigame::kJoystick) || s.Find("MinigameCanvas/Touch");
}

// Does what the scene on show asks, the way a player would.
inline void PlayScene(const Game& g, Object& s) {
  if (Object* stop = s.Find(rooms::kStop)) {
    g.TapOn(*stop);
  } else if (Object* next = s.Find(rooms::kContinue)) {
    g.TapOn(*next);
  } else if (Object* search = s.Find(item_rooms::kSearch)) {
    g.TapOn(*search);
    g.Frames(60);
    ClaimGift(g);
  } else if (Object* input = s.Find(refining::kInput)) {
    ClaimGift(g);
    auto& lib = *g.inventory().lib;
    int slot = -1;
    for (int i = 0; i < 6 && slot < 0; ++i)
      if (lib.ItemIn(i) != 0) slot = i;
    if (slot < 0) return;  // nothing to refine: the machine gives up by itself
    g.DragFromTo(hud::SlotAt(slot), g.Screen(*input));
    g.Frames(3);
    Object& start = *s.Find(refining::kStart);
    const Vec2 at = g.Screen(start);
    g.DragFromTo(at - Vec2{140, 0}, at + Vec2{160, 0});
    g.Frames(70);
    ClaimGift(g);
  } else if (s.Find(std::string("MinigameCanvas/") + minigame::kJoystick)) {
    Object* goal = s.Find(minigame::kExit);
    if (!goal) goal = s.Find(std::string(chases::kPortal) + "0");
    if (goal) WalkTo(g, s, goal->position());
  } else if (Object* touch = s.Find("MinigameCanvas/Touch")) {
    g.engine->Tap({0, 40});
    g.Frames(1);
    (void)touch;
  } else if (Object* prop = s.Find(rooms::kProp)) {
    g.TapOn(*prop);
  }
}

}  // namespace fr::test
