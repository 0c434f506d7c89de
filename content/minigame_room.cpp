/*
 * Builds the parts that top-down minigame scenes share and hands them back as plain pointers in a
 * Room, while the objects themselves live in the tree under the root. Build has to come first:
 * Spawners and Placed create their objects under its root, Spawners passes on its bridge, and
 * Placed plays its sound through the root's AudioSource. Room positions and sizes arrive in
 * minigame units and are converted here, while the widgets on the canvas are placed in canvas
 * coordinates directly.
 */
#include "content/minigame_room.h"

#include "content/facility_kit.h"
#include "items/hat_initialize.h"
#include "items/item_sources.h"
#include "platform/joystick.h"
#include "player/player_collider.h"
#include "player/player_controller.h"
#include "run/get_manager.h"
#include "scenes/minigame_units.h"
#include "scenes/stalker_navigation.h"

namespace fr::minigame {

namespace {

constexpr float kWalkSpeed = 4;  // units per second: outruns every stalker
constexpr float kWallThickness = 0.5f;

Vec3 At(Vec2 u) { return InUnits(u.x, u.y); }
Vec2 Size(Vec2 u) { return {u.x * kMinigameUnit, u.y * kMinigameUnit}; }

// An item lying on the floor; the spawner gives it its item and picture.
template <class Kind>
TemplateRef Pickup(const char* name) {
  // Each Kind has its own static template, made on the first call. Later calls with the same Kind
  // return that template and ignore `name`, so one Kind cannot serve two differently named
  // pickups.
  static const TemplateRef t = MakeTemplate(name, [](Object& root) {
    auto& picture = root.Add<Image>();
    picture.size = Size({1.1f, 1.1f});
    picture.order = 15;
    picture.raycastTarget = false;
    root.Add<CircleCollider2D>(0.5f * kMinigameUnit, true);
    root.Add<Kind>().ItemPickUP = kit::Sound("pickup");
  });
  return t;
}

}  // namespace

Object& Figure(Object& parent, const std::string& name, std::string_view art, Vec2 at, Vec2 size, int order) {
  // The sprite is made at the origin and moved on the next line, because the position has to go
  // through At to be converted from minigame units.
  Object& o = kit::Sprite(parent, name, art, {}, Size(size), order);
  o.localPosition = At(at);
  o.Get<Image>()->raycastTarget = false;
  return o;
}

Object& Wall(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
  Object& o = Figure(parent, name, "chase_wall", at, size, 5);
  o.Add<BoxCollider2D>(Size(size));
  return o;
}

Object& Trigger(Object& parent, const std::string& name, const std::string& tag, std::string_view art,
                Vec2 at, Vec2 size) {
  Object& o = Figure(parent, name, art, at, size, 10);
  o.tag = tag;
  // The collider is 0.8 of the picture, centred in it, so a 2 by 1 trigger reacts over 1.6 by 0.8
  // and the figure must step a little inside the picture's edge to set it off.
  o.Add<BoxCollider2D>(Size(size) * 0.8f, true);
  return o;
}

void Hat(Object& picture, const std::string& character, Vec2 at, Vec2 size) {
  // The hat draws one order above its picture (31 over a look at 30). The picture must already
  // have an Image, as its order is read without a check.
  Object& hat = Figure(picture, "Hat", "chase_hat_none", {}, size, picture.Get<Image>()->order + 1);
  hat.localPosition = At(at);
  auto& h = hat.Add<Hat_Initialize_MG>();
  h.characterID = character;
  h.hatSprite = facility::HatPictures(character, true);
}

Room Build(Object& root, std::string_view floor, Vec2 start, const kit::Texts& hint) {
  Engine& e = root.engine();
  Room r;
  r.root = &root;
  root.Add<AudioSource>();
  root.Add<MinigameNavigation>();
  // The camera shows the room through its zoom; the floor fills the view.
  kit::Sprite(root, "Floor", floor, {0, 0}, {kDesignWidth / 1.25f, kDesignHeight / 1.25f}, -100)
      .Get<Image>()
      ->raycastTarget = false;
  const float w = kRight - kLeft, h = kTop - kBottom;
  const float cx = (kLeft + kRight) / 2, cy = (kBottom + kTop) / 2, t = kWallThickness;
  // The walls lie outside the playfield, with their inner faces on its limits: the top one is
  // centred at 4.6 + 0.25 = 4.85. It and the bottom one are 24 + 2 * 0.5 = 25 wide, which closes
  // the corners.
  Wall(root, "WallTop", {cx, kTop + t / 2}, {w + 2 * t, t});
  Wall(root, "WallBottom", {cx, kBottom - t / 2}, {w + 2 * t, t});
  Wall(root, "WallLeft", {kLeft - t / 2, cy}, {t, h});
  Wall(root, "WallRight", {kRight + t / 2, cy}, {t, h});

  // The figure: a body that walls stop, its picture turned to walk right.
  Object& player = e.Create(kPlayer, &root);
  player.tag = "Player";
  player.localPosition = At(start);
  // Smaller than the 0.9 by 1.2 picture, so the figure's edges may overlap a wall slightly before
  // the body is stopped.
  player.Add<BoxCollider2D>(Size({0.7f, 0.9f}));
  player.Add<Rigidbody2D>();
  // A bump into a wall or a stalker is heard.
  player.Add<playerCollider>().beep = kit::Sound("chase_bump");
  // The picture is a child of the body so that it can turn on its own while the collider stays
  // upright; the hat hangs under the picture and turns with it.
  Object& look = Figure(player, "Look", "chase_figure", {}, {0.9f, 1.2f}, 30);
  Hat(look, "classD", {0, 0.55f}, {0.8f, 0.4f});
  r.player = &player;

  Object& canvas = e.Create("MinigameCanvas", &root);
  canvas.Add<Canvas>().order = 5;
  r.canvas = &canvas;
  kit::PromptBand(canvas, "HintBand", 0);
  r.hint = hint.empty() ? &kit::FixedLabel(canvas, kHint, "", {0, 300}, {1160, 84}, 34)
                        : &kit::Label(canvas, kHint, hint, {0, 300}, {1160, 84}, 34);
  // Bottom right, between the inventory bar and the bag.
  Object& ring = kit::Sprite(canvas, kJoystick, "chase_joystick_ring", {430, -190}, {190, 190});
  Object& knob = kit::Sprite(ring, "Knob", "chase_joystick_knob", {0, 0}, {90, 90});
  // Touches pass through the knob to the ring, which carries the Joystick.
  knob.Get<Image>()->raycastTarget = false;
  auto& stick = ring.Add<Joystick>();
  stick.radius = 80;
  stick.handle = knob.ref();
  r.joystick = &stick;
  // Added only now because it needs refs to the joystick and the picture, which did not exist when
  // the body was made.
  auto& walk = player.Add<PlayerController>();
  walk.walkSpeed = kWalkSpeed;
  walk.joystick = stick.ref(&stick);
  walk.ObjectToRotate = look.ref();

  r.bridge = &root.Add<GetManager>();
  return r;
}

void Spawners(Room& room, const std::vector<Vec2>& spots, Color tint, bool codeNote) {
  Engine& e = room.root->engine();
  // Fills either spawner the same way: each spot becomes a child object, "Spot0", "Spot1" and so
  // on, listed in the order given. The code note's spawner gets its own objects at the same
  // positions.
  auto place = [&](MinigameItemSpawn& s, Object& o, TemplateRef pickup) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
      Object& at = e.Create("Spot" + std::to_string(i), &o);
      at.localPosition = At(spots[i]);
      s.PosToSpawn.push_back(at.ref());
    }
    s.PrefabToSpawn = std::move(pickup);
    s.SceneColor = tint;
    s.GetManager = room.bridge->ref(room.bridge);
  };
  Object& items = e.Create("ItemSpawn", room.root);
  items.Add<AudioSource>();
  place(items.Add<MinigameItemSpawn>(), items, Pickup<ItemPrefabMG>("Pickup"));
  if (codeNote) {
    Object& note = e.Create("CodeSpawn", room.root);
    note.Add<AudioSource>();
    place(note.Add<CodeSpawn>(), note, Pickup<CodePrefabMG>("CodeNote"));
  }
}

Object& Placed(Room& room, int id, std::string_view art, Vec2 at) {
  Object& o = room.root->engine().Create("Placed" + std::to_string(id), room.root);
  o.localPosition = At(at);
  // Size, order and collider match those in Pickup, so change both together; the art is set here
  // because no spawner supplies it.
  auto& picture = o.Add<Image>();
  picture.art = kit::Picture(art);
  picture.size = Size({1.1f, 1.1f});
  picture.order = 15;
  picture.raycastTarget = false;
  o.Add<CircleCollider2D>(0.5f * kMinigameUnit, true);
  auto& item = o.Add<ItemPrefabMG>();
  item.ID = id;
  item.ItemPickUP = kit::Sound("pickup");
  // The room's source plays the pickup sound: the pickup itself is gone.
  item.audioSource = RefOf<AudioSource>(room.root);
  return o;
}

}  // namespace fr::minigame
