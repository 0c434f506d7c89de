#include "content/hud.h"

#include "content/item_catalogue.h"
#include "content/kit.h"
#include "items/inventory_controller.h"
#include "items/item_drag.h"
#include "items/lib.h"
#include "lang/language.h"
#include "player/player_stats.h"
#include "run/clue.h"
#include "run/game_manager.h"
#include "run/gift_frame.h"

namespace fr {

namespace {

using AC = AnimController;

// An animator that shows the child `child` while the bool `param` is true.
Animator& ShowWhile(Object& o, const std::string& param, const std::string& child) {
  auto on = std::make_shared<Clip>();
  on->length = 0.1f;
  on->tracks = {kit::Show(child, {{0, true}})};
  auto off = std::make_shared<Clip>();
  off->length = 0.1f;
  off->tracks = {kit::Show(child, {{0, false}})};
  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Bool, param, 0}};
  ctl->states = {{"Off", off, 1}, {"On", on, 1}};
  ctl->transitions = {{"Off", "On", {{param, AC::Condition::Op::True}}, -1},
                      {"On", "Off", {{param, AC::Condition::Op::False}}, -1}};
  auto& a = o.Add<Animator>();
  a.controller = ctl;
  return a;
}

void Quiet(Object& o) {
  if (auto* g = o.Get<Graphic>()) g->raycastTarget = false;
}

}  // namespace

void BuildConditionHud(Object& canvas, PlayerStats& stats, GameManager& director) {
  Engine& e = canvas.engine();
  // The three tints: the screen's edges take the colour of an affliction as
  // it grows toward its end. They never catch the pointer, and they lie on
  // a canvas of their own just over the room: under the scene's prompt, the
  // HUD and every panel, which stay readable whatever the colour.
  Object& tints = e.Create("TintCanvas");
  tints.Add<Canvas>().order = kit::kTintOrder;
  auto tint = [&](const char* name) {
    Object& o = kit::Sprite(tints, name, "hud_vignette", {0, 0}, {kDesignWidth, kDesignHeight});
    Image& im = *o.Get<Image>();
    im.color.a = 0;
    im.raycastTarget = false;
    return RefOf<Image>(&o);
  };
  stats.BloodImage = tint("BloodImage");
  stats.ColdImage = tint("ColdImage");
  stats.NuclearImage = tint("NuclearImage");

  // Icon slots along the left edge: bleeding first, the illness first or
  // second, radiation third.
  auto icon = [&](const char* name, const char* art, float y) {
    Object& o = kit::Sprite(canvas, name, art, {-590, y}, {64, 64});
    o.Get<Image>()->raycastTarget = false;
    o.SetActive(false);
    return o.ref();
  };
  stats.BloodIcon = icon("BloodIcon", "hud_blood", 200);
  stats.ColdIcon1 = icon("ColdIcon1", "hud_cold", 200);
  stats.ColdIcon2 = icon("ColdIcon2", "hud_cold", 126);
  stats.NuclearIcon = icon("NuclearIcon", "hud_nuclear", 52);

  // The banner slides in with the message, stays a moment, and goes.
  Object& banner = e.Create("StatusBanner", &canvas);
  Object& plate = kit::Sprite(banner, "Plate", "hud_banner", {0, 0}, {640, 90});
  plate.Get<Image>()->raycastTarget = false;
  Object& text = kit::FixedLabel(banner, "ChangeText", "", {0, 0}, {580, 70}, 32, kit::kAmber);
  Object& show = e.Create("Shown", &banner);
  plate.SetParent(&show);
  text.SetParent(&show);
  show.SetActive(false);
  auto clip = std::make_shared<Clip>();
  clip->length = 2.6f;
  clip->tracks = {
      kit::Show("Shown", {{0, true}, {2.6f, false}}),
      kit::Move("Shown", {0, 40, 0}, {0, 0, 0}, 0.25f),
      {"Shown/Plate",
       Clip::Property::Tint,
       {{0, {1, 1, 1, 0}}, {0.25f, {1, 1, 1, 1}}, {2.2f, {1, 1, 1, 1}}, {2.6f, {1, 1, 1, 0}}}},
      {"Shown/ChangeText",
       Clip::Property::Tint,
       {{0, {0.98f, 0.72f, 0.25f, 0}}, {0.25f, {0.98f, 0.72f, 0.25f, 1}}, {2.2f, {0.98f, 0.72f, 0.25f, 1}},
        {2.6f, {0.98f, 0.72f, 0.25f, 0}}}},
  };
  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Trigger, "ChangeStatus", 0}};
  ctl->states = {{"Idle", nullptr, 1}, {"Show", clip, 1}};
  const AC::Condition fired{"ChangeStatus", AC::Condition::Op::Trigger};
  ctl->transitions = {{"Idle", "Show", {fired}, -1}, {"Show", "Show", {fired}, -1}, {"Show", "Idle", {}, 1}};
  banner.localPosition = {0, 170};
  auto& anim = banner.Add<Animator>();
  anim.controller = ctl;
  stats.ChangeAnim = anim.ref(&anim);
  stats.ChangeText = RefOf<Text>(&text);
  stats.GameManager = director.ref(&director);
}

void BuildInventoryHud(Object& canvas, Object& panel, inventoryController& inv, PlayerStats& stats,
                       GameManager& director) {
  Engine& e = canvas.engine();
  Object& invObj = inv.gameObject();
  auto& lib = invObj.Add<Lib>();
  const int language = CurrentLanguage(e.prefs());
  for (const ItemEntry& item : ItemCatalogue()) {
    lib.ItemType.push_back(item.type);
    lib.ImageID.push_back(kit::Picture(item.art));
    lib.itemName.push_back(ChooseEntry(item.name, language).value_or(item.name.empty() ? "" : item.name[0]));
    inv.ItemActionSound.push_back(kit::Sound(item.sound));
  }
  lib.GameManager = director.ref(&director);
  inv.lib = lib.ref(&lib);
  inv.status = stats.ref(&stats);
  inv.OpenSound = kit::Sound("click");
  inv.CloseSound = kit::Sound("click");
  inv.inventoryUI = panel.ref();

  Ref<inventoryController> invRef = inv.ref(&inv);
  Object& bag = kit::Sprite(canvas, hud::kBag, "hud_bag", {580, -290}, {110, 110}, 0);
  bag.Add<Button>().onClick.push_back([invRef] {
    if (invRef) invRef->opening();
  });

  // The panel: a strip with six slots, the details of the selected item,
  // and the garbage area that shows while an item is dragged.
  kit::Panel(panel, "Strip", {0.02f, 0.03f, 0.03f, 0.72f}, {-260, -290}, {760, 140});
  Object& details = kit::Sprite(panel, "Details", "hud_details", {-260, -150}, {520, 110});
  kit::FixedLabel(details, "Name", "", {-70, 0}, {330, 60}, 30, kit::kInk).Get<Text>()->align = Align::Left;
  inv.name = RefOf<Text>(details.Find("Name"));
  Object& use = kit::Sprite(details, hud::kUse, "hud_use", {170, 0}, {150, 64});
  use.Add<Button>().onClick.push_back([invRef] {
    if (invRef) invRef->UseItem();
  });
  static const kit::Texts kUseText = {"Use", "Применить", "Użyj", "使用", "Benutzen",
                                      "Utiliser", "Usa", "Usar", "Usar"};
  kit::Label(use, "Label", kUseText, {0, 0}, {130, 48}, 26, {0.8f, 1, 0.8f, 1});
  inv.ObjectOptions = details.ref();
  inv.ActionObject = use.ref();
  details.SetActive(false);

  Object& garbage = e.Create("GarbageArea", &panel);
  garbage.SetPosition(hud::kGarbageAt);
  for (int form = 1; form <= 2; ++form) {
    Object& g = kit::Sprite(garbage, form == 1 ? "Garbage1" : "Garbage2", form == 1 ? "hud_bin" : "hud_bin_use",
                            {0, 0}, {130, 130});
    g.tag = "Garbage";
    g.Add<BoxCollider2D>(Vec2{100, 100}, true);
    Quiet(g);
    g.SetActive(false);
    (form == 1 ? inv.Garbage1 : inv.Garbage2) = g.ref();
  }
  Object& lid = kit::Sprite(garbage, "Open", "hud_bin_open", {0, 0}, {130, 130});
  Quiet(lid);
  lid.SetActive(false);
  auto& garbageAnim = ShowWhile(garbage, "IsGarbage", "Open");
  inv.GarbageAnim = garbageAnim.ref(&garbageAnim);

  // The gift panel stands apart from the panel: a find shows at once. What
  // waits in it is read as a clue is: a hint never stands over it.
  Object& gift = kit::Sprite(canvas, hud::kGift, "hud_gift", hud::kGiftSpots[0], {300, 170});
  Quiet(gift);
  gift.Add<Clue>();
  inv.AddItemObject = lib.AddItemObject = gift.ref();

  for (int i = 0; i < items::kEntries; ++i) {
    Object& parent = i < 6 ? panel : gift;
    const Vec2 at = hud::SlotAt(i);
    Obj back;
    if (i < 6) {
      Object& b = kit::Sprite(panel, "SlotBack" + std::to_string(i), "hud_slot", at, {110, 110});
      Quiet(b);
      Quiet(kit::Sprite(b, "Light", "hud_slot_light", {0, 0}, {110, 110}));
      b.Find("Light")->SetActive(false);
      auto& a = ShowWhile(b, "IsLight", "Light");
      inv.slotAnim.push_back(a.ref(&a));
      back = b.ref();
    }
    Object& rest = e.Create("Rest" + std::to_string(i), &parent);
    rest.SetPosition(at);
    Object& icon = kit::Sprite(parent, "Slot" + std::to_string(i), "item_empty", {0, 0}, {88, 88});
    icon.SetPosition(at);
    icon.tag = "Item";
    // Under half the slot spacing: a dragged icon never touches two slots at
    // once, so leaving one never cancels the one it is over.
    icon.Add<BoxCollider2D>(Vec2{56, 56}, true);
    // A tap selects; a drag picks the item up and drops it where it ends.
    Obj self = icon.ref();
    auto& h = icon.Add<PointerHandler>();
    h.onBeginDrag = [self](const PointerEvent&) { self->SendMessage("MouseDown"); };
    h.onEndDrag = [self](const PointerEvent&) { self->SendMessage("MouseUp"); };
    h.onClick = [self](const PointerEvent&) { self->SendMessage("SetItem"); };
    auto& drag = icon.Add<ItemDrag>();
    drag.id = i;
    drag.DefaultPos = rest.ref();
    drag.inventory = invRef;
    drag.AddItemObject = gift.ref();
    drag.UpSound = kit::Sound("click");
    drag.DownSound = kit::Sound("click");
    if (back) drag.BackAnim = RefOf<Animator>(back.get());
    inv.slot.push_back(icon.ref());
    lib.itemUI.push_back(RefOf<Image>(&icon));
  }
  gift.SetActive(false);
  // It stands where it hides nothing the scene needs in sight.
  auto& place = canvas.Add<GiftFrame>();
  place.frame = gift.ref();
  place.spots.assign(std::begin(hud::kGiftSpots), std::end(hud::kGiftSpots));
  place.hud = canvas.ref();
  place.find = RefOf<ItemDrag>(inv.slot[items::kGiftSlot].get());
  place.director = director.ref(&director);
  // Last under the canvas: drawn above the panel, the gift and the bag.
  Object& dragLayer = e.Create("DragLayer", &canvas);
  for (Obj& s : inv.slot)
    if (auto* d = s->Get<ItemDrag>()) d->DragLayer = dragLayer.ref();
  // The panel is open when the level starts; a resumed run closes it.
}

}  // namespace fr
