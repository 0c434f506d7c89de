// The director's fixture level with a whole inventory HUD on a canvas: six
// slot icons and the gift icon (under the gift panel), each with its
// ItemDrag, a trigger collider tagged "Item" and pointer handlers bound as
// a level binds them; the garbage area's two forms (tagged "Garbage", shown
// only while dragging); the details panel with its Use button; and a world
// interaction target tagged "Interact" that feeds a refining machine. The
// standard camera sits at the origin with zoom 1, so world and canvas agree.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "items/interact.h"
#include "items/inventory_controller.h"
#include "items/item_drag.h"
#include "items/lib.h"
#include "items/up_machine_controller.h"
#include "tests/run/director_fixture.h"

namespace fr::test {

// Hides the machine's target the tick after it took an item, as the
// refining machine does.
class HideTargetOnTake : public Behaviour {
 public:
  Obj target, taken;
  void FixedUpdate() override {
    // The marker is switched off together with the target, so the pair is hidden once per take; an
    // unset marker leaves everything as it is.
    if (taken && taken->activeSelf()) {
      taken->SetActive(false);
      target->SetActive(false);
    }
  }
};

// What a test may vary before the level is built. In table, entries 0 to 5 are the item ids of the
// six slots and entry 6 is the gift; 0 means empty. The other fields are copied onto the Interact
// target, except hideTargetOnTake, which adds the helper above.
struct HudSetup {
  std::array<int, 7> table{};
  int targetType = Interact::kKeeps;
  std::vector<int> needed = {};
  bool noItem = false;
  bool hideTargetOnTake = false;
};

class Hud {
 public:
  static constexpr int kIds = 29;
  static constexpr Vec2 kGarbage{480, 120};
  static constexpr Vec2 kTarget{0, 150};
  static constexpr Vec2 kNowhere{-350, 150};
  // Slots stand 120 apart from x = -500, so slot 3 is at -500 + 360 = -140 and slot 5 at 100. Any
  // index from 6 up gives the gift icon's place.
  static Vec2 SlotAt(int i) { return i < 6 ? Vec2{-500.0f + 120.0f * float(i), -280} : Vec2{480, -120}; }

  // The level callback captures this, so a Hud must stay at the address where it was constructed.
  // The clips are made before the load because Build copies their references into the components.
  explicit Hud(HudSetup setup = {}, std::uint64_t seed = 1)
      : setup_(std::move(setup)), d_(seed, nullptr, true) {
    for (const char* n : {"down", "up", "accept", "deny", "open", "close"}) clips_[n] = Clip(n);
    for (int id = 0; id < kIds; ++id) useSounds_.push_back(Clip("use" + std::to_string(id)));
    d_.engine->RegisterLevel("Items", [this](Engine& e) {
      // The director's own level comes first: Build looks up InventoryObj, GameManager,
      // PlayerStatus and Inventory by name and dereferences what it finds.
      d_.level.Build(e);
      Build(e);
    });
    d_.engine->LoadLevelNow("Items");
    Frames(1);
  }

  Engine& engine() const { return *d_.engine; }
  inventoryController& inv() const { return *engine().Find("InventoryObj")->Get<inventoryController>(); }
  Lib& lib() const { return *inv().lib; }
  GameManager& gm() const { return d_.gm(); }
  PlayerStats& stats() const { return *gm().PlayerStats; }
  ItemDrag& drag(int i) const { return *inv().slot[std::size_t(i)]->Get<ItemDrag>(); }
  Interact& target() const { return *target_->Get<Interact>(); }
  bool interacted() const { return target().Interacted->activeSelf(); }
  upMachineController& machine() const { return *machine_; }
  bool giftPanel() const { return inv().AddItemObject->activeSelf(); }
  std::array<int, 7> table() const {
    std::array<int, 7> t{};
    for (int i = 0; i < 7; ++i) t[std::size_t(i)] = lib().ItemIn(i);
    return t;
  }
  RecordingAudio::Record& sounds() const { return d_.sounds(); }
  long Count(const std::string& line) const {
    const auto& log = engine().logLines();
    return std::count(log.begin(), log.end(), line);
  }

  void Frames(int n) const { d_.Ticks(n); }
  // Press slot i's icon, drag it to `to`, hold there; Release() lets go.
  void Press(int i, Vec2 to) const {
    // The press lands on the slot's resting place, so the icon must be there when it begins. The
    // waits are part of the gesture: 2 ticks after the press, 3 after the move and 3 after the
    // release make a full Drag 8 ticks long, which counts in tests that time something.
    engine().PointerDown(SlotAt(i));
    Frames(2);
    engine().PointerMove(to);
    Frames(3);
  }
  void Release(Vec2 at) const {
    engine().PointerUp(at);
    Frames(3);
  }
  void Drag(int i, Vec2 to) const {
    Press(i, to);
    Release(to);
  }

 private:
  static ClipRef Clip(const std::string& name) {
    auto c = std::make_shared<SoundClip>();
    c->name = name;
    return c;
  }

  // Creation order matters here: the Lib before the icons that register in it, the gift panel
  // before its icon, and the machine before the target that refers to it.
  void Build(Engine& e) {
    Object& invObj = *e.Find("InventoryObj");
    auto& inv = *invObj.Get<inventoryController>();
    auto& lib = invObj.Add<Lib>();
    lib.itemID.assign(setup_.table.begin(), setup_.table.end());
    for (int id = 0; id < kIds; ++id) {
      // These ids get type 1 and the others 0. The three lists are indexed by item id, so each
      // needs an entry for every id below kIds.
      const bool usable = id == 7 || id == 8 || id == 19 || id == 20 || id == 26;
      lib.ItemType.push_back(usable ? 1 : 0);
      lib.ImageID.push_back(MakeArt("art" + std::to_string(id), "<svg/>"));
      lib.itemName.push_back("item" + std::to_string(id));
    }
    lib.GameManager = RefOf<GameManager>(e.Find("GameManager").get());
    inv.lib = lib.ref(&lib);
    inv.status = RefOf<PlayerStats>(e.Find("PlayerStatus").get());
    inv.OpenSound = clips_["open"];
    inv.CloseSound = clips_["close"];
    inv.ItemActionSound = useSounds_;

    Object& panel = *e.Find("Inventory");
    panel.Add<Canvas>();
    Object& gift = e.Create("Gift", &panel);
    // The panel starts open only if a gift is already in entry 6, so that the screen and the table
    // agree.
    gift.SetActive(setup_.table[6] != 0);
    inv.AddItemObject = lib.AddItemObject = gift.ref();

    for (int i = 0; i < 7; ++i) {
      Object& parent = i < 6 ? panel : gift;
      const Vec2 at = SlotAt(i);
      // A separate marker keeps the slot's place, since the icon itself moves during a drag.
      Object& rest = e.Create("Rest" + std::to_string(i), &parent);
      rest.SetPosition(at);
      Object& icon = e.Create("Slot" + std::to_string(i), &parent);
      icon.SetPosition(at);
      icon.tag = "Item";
      auto& image = icon.Add<Image>();
      image.size = {80, 80};
      icon.Add<BoxCollider2D>(Vec2{80, 80}, true);
      auto& h = icon.Add<PointerHandler>();
      // The handlers go through SendMessage by method name, so renaming MouseDown, MouseUp or
      // SetItem in the receiving component breaks the link without a compile error.
      h.onDown = [&icon](const PointerEvent&) { icon.SendMessage("MouseDown"); };
      h.onUp = [&icon](const PointerEvent&) { icon.SendMessage("MouseUp"); };
      h.onClick = [&icon](const PointerEvent&) { icon.SendMessage("SetItem"); };
      auto& drag = icon.Add<ItemDrag>();
      drag.id = i;
      drag.DefaultPos = rest.ref();
      drag.inventory = inv.ref(&inv);
      drag.AddItemObject = gift.ref();
      drag.UpSound = clips_["up"];
      drag.DownSound = clips_["down"];
      // The gift icon has no back animator, so slotAnim holds 6 entries while slot and itemUI hold
      // 7.
      if (i < 6) {
        auto& back = e.Create("Back" + std::to_string(i), &panel).Add<Animator>();
        drag.BackAnim = back.ref(&back);
        inv.slotAnim.push_back(back.ref(&back));
      }
      // Appended in loop order, which keeps slot[i], itemUI[i] and itemID[i] about the same slot.
      inv.slot.push_back(icon.ref());
      lib.itemUI.push_back(image.ref(&image));
    }

    auto& garbageAnim = e.Create("GarbageArea", &panel).Add<Animator>();
    inv.GarbageAnim = garbageAnim.ref(&garbageAnim);
    // Walks over the addresses of both fields so that each new object can be stored back in its
    // own field. Both forms share one place and start hidden.
    for (Obj* form : {&inv.Garbage1, &inv.Garbage2}) {
      Object& g = e.Create(form == &inv.Garbage1 ? "Garbage1" : "Garbage2", &panel);
      g.tag = "Garbage";
      g.SetPosition(kGarbage);
      g.Add<BoxCollider2D>(Vec2{120, 120}, true);
      g.SetActive(false);
      *form = g.ref();
    }

    Object& details = e.Create("Details", &panel);
    details.SetPosition(Vec2{0, -120});
    details.SetActive(false);
    auto& label = e.Create("Name", &details).Add<Text>();
    inv.name = label.ref(&label);
    Object& use = e.Create("Use", &details);
    use.Add<Button>().onClick.push_back([&invObj] { invObj.SendMessage("UseItem"); });
    inv.ObjectOptions = details.ref();
    inv.ActionObject = use.ref();

    Object& machine = e.Create("Machine");
    auto& refiner = machine.Add<upMachineController>();
    machine_ = refiner.ref(&refiner);
    Object& target = e.Create("Target");
    target.tag = "Interact";
    target.SetPosition(kTarget);
    target.Add<BoxCollider2D>(Vec2{120, 120}, true);
    target.Add<Animator>();
    auto& it = target.Add<Interact>();
    it.InteractType = setup_.targetType;
    it.NeededObject = setup_.needed;
    it.NoItem = setup_.noItem;
    it.controller = machine_;
    it.Accept = clips_["accept"];
    it.Denide = clips_["deny"];
    // A child of the target, yet interacted() reads its own active flag, so hiding the parent
    // alone does not change the answer.
    Object& taken = e.Create("Interacted", &target);
    taken.SetActive(false);
    it.Interacted = taken.ref();
    target_ = target.ref();
    if (setup_.hideTargetOnTake) {
      auto& hide = machine.Add<HideTargetOnTake>();
      hide.target = target.ref();
      hide.taken = taken.ref();
    }
  }

  HudSetup setup_;
  Director d_;
  std::map<std::string, ClipRef> clips_;
  std::vector<ClipRef> useSounds_;
  Obj target_;
  Ref<upMachineController> machine_;
};

}  // namespace fr::test
