// The bot's feet in the minigames: it holds the on-screen joystick and
// steers the figure along a path around the walls it can see, giving the
// things that hunt it a wide berth.
#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "bot/player.h"
#include "content/chases.h"
#include "content/minigame_room.h"
#include "items/inventory_controller.h"
#include "items/item_ids.h"
#include "items/item_sources.h"
#include "scenes/minigame_units.h"

namespace fr::bot {

namespace {

constexpr float kCell = 0.25f;  // the path's grid, in minigame units

struct Box {
  float x0, y0, x1, y1;
};

Vec2 Units(Vec3 w) { return {w.x / kMinigameUnit, w.y / kMinigameUnit}; }

// The solid walls of the room, grown by the figure's half size so that a
// path between them leaves it room to pass.
std::vector<Box> Walls(Object& scene, const Object* player) {
  std::vector<Box> solid;
  std::vector<Object*> stack{&scene};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf()) continue;
    for (auto& c : o->children()) stack.push_back(c.get());
    auto* col = o->Get<BoxCollider2D>();
    if (!col || col->isTrigger || o == player) continue;
    const Vec2 p = Units(o->position());
    const Vec3 s = o->WorldMatrix().ApplyVector({col->size.x, col->size.y, 0});
    const float hx = std::fabs(s.x) / 2 / kMinigameUnit + 0.5f,
                hy = std::fabs(s.y) / 2 / kMinigameUnit + 0.6f;
    solid.push_back({p.x - hx, p.y - hy, p.x + hx, p.y + hy});
  }
  return solid;
}

// A grid path from `from` to `to` clear of `solid`; empty when none.
std::vector<Vec2> PathBetween(const std::vector<Box>& solid, Vec2 from, Vec2 to) {
  const float x0 = minigame::kLeft, y0 = minigame::kBottom;
  const int nx = int((minigame::kRight - x0) / kCell) + 1, ny = int((minigame::kTop - y0) / kCell) + 1;
  auto center = [&](int i, int j) { return Vec2{x0 + kCell * float(i), y0 + kCell * float(j)}; };
  auto blocked = [&](int i, int j) {
    const Vec2 c = center(i, j);
    for (const Box& b : solid)
      if (c.x > b.x0 && c.x < b.x1 && c.y > b.y0 && c.y < b.y1) return true;
    return false;
  };
  auto cellOf = [&](Vec2 u) {
    return std::pair{std::clamp(int(std::lround((u.x - x0) / kCell)), 0, nx - 1),
                     std::clamp(int(std::lround((u.y - y0) / kCell)), 0, ny - 1)};
  };
  const auto [si, sj] = cellOf(from);
  const auto [gi, gj] = cellOf(to);
  const int goal = gi * ny + gj;
  std::vector<int> prev(std::size_t(nx * ny), -2);
  std::deque<int> open{si * ny + sj};
  prev[std::size_t(si * ny + sj)] = -1;
  while (!open.empty()) {
    const int k = open.front();
    open.pop_front();
    if (k == goal) break;
    const int i = k / ny, j = k % ny;
    for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const int a = i + di, b = j + dj;
      if (a < 0 || b < 0 || a >= nx || b >= ny) continue;
      const int n = a * ny + b;
      // The goal itself may lie in a wall's margin (a door in the wall).
      if (prev[std::size_t(n)] != -2 || (blocked(a, b) && n != goal)) continue;
      prev[std::size_t(n)] = k;
      open.push_back(n);
    }
  }
  std::vector<Vec2> path;
  if (prev[std::size_t(goal)] == -2) return path;
  for (int k = goal; k != -1; k = prev[std::size_t(k)]) path.push_back(center(k / ny, k % ny));
  std::reverse(path.begin(), path.end());
  return path;
}

// What hunts the figure in this room, and how close it may come.
struct Hunter {
  Obj body;
  float berth;
};

std::vector<Hunter> Hunters(Object& scene) {
  std::vector<Hunter> out;
  if (Object* q = scene.Find(chases::kQor049)) out.push_back({q->ref(), 3.4f});
  // qor-106 walks straight at the figure, at half its pace: the way out is
  // the way away from it, and a dodge only when it is at arm's length.
  if (Object* q = scene.Find(chases::kQor106)) out.push_back({q->ref(), 1.2f});
  // The secure room's guard on its round.
  if (Object* q = scene.Find("Guard")) out.push_back({q->ref(), 2.5f});
  return out;
}

}  // namespace

bool WalkTo(Player& p, Object& scene, Vec3 goal, int maxFrames, bool keepAway) {
  Object* player = scene.Find(minigame::kPlayer);
  Object* stickObj = scene.Find(std::string("MinigameCanvas/") + minigame::kJoystick);
  if (!player || !stickObj) return false;
  const Obj sceneRef = scene.ref(), figure = player->ref();
  const std::vector<Vec2> path = PathBetween(Walls(scene, player), Units(player->position()), Units(goal));
  if (path.empty()) return false;
  const std::vector<Hunter> hunters = keepAway ? Hunters(scene) : std::vector<Hunter>{};
  const Vec2 stick = p.Screen(*stickObj);
  const Vec2 end = Units(goal);
  std::size_t next = 0;
  p.engine.PointerDown(stick);
  bool reached = false;
  for (int f = 0; f < maxFrames && !reached; ++f) {
    if (!p.Frames(1) || !sceneRef || !figure) {
      // The scene (or the run) ended under the finger: it lets go.
      p.engine.PointerUp(stick);
      return true;
    }
    const Vec2 me = Units(figure->position());
    while (next + 1 < path.size() && (path[next] - me).Length() < 0.3f) ++next;
    Vec2 d = (next + 1 == path.size() ? end : path[next]) - me;
    const float len = d.Length();
    if (next + 1 == path.size() && len < 0.15f) reached = true;
    Vec2 dir = len > 1e-4f ? d * (1.0f / len) : Vec2{};
    // A hunter that comes close is given a wide berth: away from it first,
    // on toward the goal as it falls behind.
    for (const Hunter& h : hunters) {
      if (!h.body) continue;
      const Vec2 away = me - Units(h.body->position());
      const float far = away.Length();
      if (far < h.berth && far > 1e-4f) {
        const Vec2 flee = away * (1.0f / far) * ((h.berth - far) * 2.0f) + dir;
        dir = flee * (1.0f / std::max(flee.Length(), 1e-4f));
      }
    }
    p.engine.PointerMove(stick + dir * 100.0f);
  }
  p.engine.PointerUp(stick);
  p.Frames(1);
  return reached;
}

void WalkTheMinigame(Player& p, Object& s) {
  const Obj scene = s.ref();
  // A pickup on the way is worth the detour where nothing hunts the figure
  // closely; the code note and the rest go to the gift frame as it is
  // touched.
  auto pickup = [&]() -> Object* {
    Object* best = nullptr;
    float bestFar = 1e9f;
    const Object* me = scene ? scene->Find(minigame::kPlayer) : nullptr;
    if (!me) return nullptr;
    std::vector<Object*> stack{scene.get()};
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      if (!o->activeSelf()) continue;
      for (auto& c : o->children()) stack.push_back(c.get());
      if (!o->Get<ItemPrefabMG>() && !o->Get<CodePrefabMG>()) continue;
      const float far = (Units(o->position()) - Units(me->position())).Length();
      if (far < bestFar) bestFar = far, best = o;
    }
    return best;
  };
  // qor-106 follows the figure everywhere and qor-173 moves at every blink:
  // only qor-049's round leaves time for a detour.
  const bool hunted = s.Find(chases::kQor106) || s.Find(chases::kQor173);
  if (!hunted && p.inventory().ItemIn(items::kGiftSlot) == items::kEmpty)
    if (Object* item = pickup()) WalkTo(p, s, item->position(), 8 * 60);
  if (!scene || p.RunOver()) return;
  Object* goal = scene->Find(minigame::kExit);
  if (!goal) {
    // The pocket dimension: the way out farthest from qor-106.
    const Object* q = scene->Find(chases::kQor106);
    float farthest = -1;
    for (int i = 0; i < 4; ++i)
      if (Object* portal = scene->Find(std::string(chases::kPortal) + std::to_string(i))) {
        const float far = q ? (Units(portal->position()) - Units(q->position())).Length() : 0;
        if (far > farthest) farthest = far, goal = portal;
      }
  }
  if (goal) WalkTo(p, *scene, goal->position(), 30 * 60);
}

}  // namespace fr::bot
