/*
 * Builds the refining machine's scene and hands its parts to upMachineController, which holds the
 * references to the input, dial, lamp and both sliders. A dropped item reaches that controller
 * through the Interact on the input target. Animation tracks find their panels by name, so the
 * name given to kit::Panel and the one in the track must stay alike. Parts hang on the root, not
 * on the machine's picture, and so are placed in the root's coordinates.
 */
#include "content/refining.h"

#include "content/item_rooms.h"
#include "content/kit.h"
#include "items/interact.h"
#include "items/up_machine_controller.h"
#include "run/get_manager.h"

namespace fr::refining {

using kit::Texts;

namespace {

// Slot, dial and lamp are offsets from this point and move with it: the slot comes to (-215, 35),
// the dial to (30, 30), the lamp to (140, 194). The two sliders have places of their own and stay
// put.
constexpr Vec2 kMachineAt{-60, 10};
// Where the machine's picture has its input slot and its dial.
constexpr Vec2 kSlotAt{kMachineAt.x - 155, kMachineAt.y + 25};
constexpr Vec2 kDialAt{kMachineAt.x + 90, kMachineAt.y + 20};

// Gives a drop target a frame that appears while IsLight is true. The panel is 16 units larger
// than the target, so a 150 by 150 slot gets 166 by 166 and the light shows 8 units past each
// edge.
Object& Glow(Object& target, Vec2 size) {
  kit::Panel(target, "Glow", {0.98f, 0.72f, 0.25f, 0.3f}, {0, 0}, size + Vec2{16, 16}, 21).SetActive(false);
  auto clip = [](bool light) {
    auto c = std::make_shared<Clip>();
    c->length = 0.1f;
    c->tracks = {kit::Show("Glow", {{0, light}})};
    return c;
  };
  using AC = AnimController;
  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Bool, "IsLight", 0}, {AC::Param::Type::Bool, "NotPass", 0}};
  ctl->states = {{"Off", clip(false), 1}, {"Lit", clip(true), 1}};
  ctl->transitions = {{"*", "Off", {{"IsLight", AC::Condition::Op::False}}, -1},
                      {"*", "Lit", {{"IsLight", AC::Condition::Op::True}}, -1}};
  target.Add<Animator>().controller = ctl;
  return target;
}

// The lamp on the machine follows its state: off, waiting for a mode,
// working, done.
Animator& Lamp(Object& root) {
  kit::Panel(root, "Lamp", {0.3f, 0.3f, 0.3f, 1}, {kMachineAt.x + 200, kMachineAt.y + 184}, {40, 24}, 22);
  auto tint = [](Color c) {
    auto clip = std::make_shared<Clip>();
    clip->length = 0.1f;
    clip->tracks = {kit::Fade("Lamp", c, 1, 1, 0.1f)};
    return clip;
  };
  using AC = AnimController;
  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Int, "cameraStatus", 0}};
  ctl->states = {{"Idle", tint({0.3f, 0.3f, 0.3f, 1}), 1},
                 {"Choosing", tint({0.98f, 0.72f, 0.25f, 1}), 1},
                 {"Working", tint({0.95f, 0.3f, 0.25f, 1}), 1},
                 {"Done", tint({0.3f, 0.95f, 0.45f, 1}), 1}};
  // A state's index is the cameraStatus value that selects it: 0 Idle, 1 Choosing, 2 Working, 3
  // Done. Reordering the states changes which colour a status shows, and a value outside 0 to 3
  // matches no transition.
  for (int s = 0; s < 4; ++s)
    ctl->transitions.push_back(
        {"*", ctl->states[std::size_t(s)].name, {{"cameraStatus", AC::Condition::Op::Equals, s}}, -1});
  auto& a = root.Add<Animator>();
  a.controller = ctl;
  return a;
}

const Texts kPull = {"Pull to start",    "Потяни, чтобы начать", "Pociągnij, aby zacząć",
                     "拉动开始",         "Zum Starten ziehen",   "Tirer pour lancer",
                     "Tira per avviare", "Desliza para empezar", "Puxe para começar"};

}  // namespace

TemplateRef RefiningMachine() {
  static const TemplateRef t = MakeTemplate("RefiningMachine", [](Object& root) {
    Engine& e = root.engine();
    root.Add<AudioSource>();
    kit::Sprite(root, "Background", "bg_lab", {0, 0}, {kDesignWidth, kDesignHeight}, -100);
    item_rooms::Subject(root, {-520, -130}, {100, 200});
    kit::Sprite(root, "Machine", "refine_machine", kMachineAt, {560, 420}, 20);
    Object& title = kit::ScenePrompt(root, "");
    auto& bridge = root.Add<GetManager>();

    auto& machine = root.Add<upMachineController>();
    machine.GetManager = bridge.ref(&bridge);
    machine.SceneTitle = RefOf<Text>(&title);
    machine.door = kit::Sound("machine_door");
    machine.button = kit::Sound("machine_button");
    machine.item = kit::Sound("machine_item");
    Animator& lamp = Lamp(root);
    machine.upMAnim = lamp.ref(&lamp);

    // The input: any item dropped here goes into the machine.
    Object& input = e.Create(kInput, &root);
    input.localPosition = kSlotAt;
    input.tag = "Interact";
    input.Add<BoxCollider2D>(Vec2{150, 150}, true);
    Glow(input, {150, 150});
    // The drop target and the machine both get a handle to this one inactive object, so its active
    // state is shared between them.
    Object& taken = e.Create("Interacted", &root);
    taken.SetActive(false);
    auto& target = input.Add<Interact>();
    target.InteractType = Interact::kMachine;
    target.controller = machine.ref(&machine);
    target.Interacted = taken.ref();
    target.Accept = kit::Sound("success");
    target.Denide = kit::Sound("alarm");
    machine.interact1 = input.ref();
    machine.interacted = taken.ref();

    // The dial's needle: the machine tilts its holder as if it stood in the
    // dial's plane; the needle itself turns back into the screen's.
    Object& pointer = e.Create("Trigger", &root);
    pointer.localPosition = kDialAt;
    // The quarter turns of holder and needle, -90 and 90 about y, cancel out, which leaves the
    // holder's x angle to show as the needle's turn on screen. Changing only one of them would
    // turn the needle's picture edge-on.
    pointer.localEulerAngles = {-18, -90, 0};
    Object& needle = kit::Sprite(pointer, "Needle", "refine_pointer", {0, 0}, {200, 20}, 24);
    needle.localEulerAngles = {0, 90, 0};
    machine.Trigger = pointer.ref();
    // The dial's numbers, where the needle points for each mode.
    const Vec2 marks[] = {{-126, 40}, {-56, 118}, {44, 122}, {120, 51}, {122, -44}};
    for (int m = 0; m < 5; ++m)
      kit::FixedLabel(root, "Mode" + std::to_string(m), std::to_string(m), kDialAt + marks[m], {40, 36}, 26,
                      kit::kAmber);

    Object& modes = e.Create(kModes, &root);
    // Right of the machine: the inventory's details panel opens over its
    // lower half while an item is selected.
    modes.localPosition = {440, 30, 0};
    auto& modeSlider = modes.Add<Slider>();
    modeSlider.size = {300, 40};
    // The labels are children of the slider's object, so x runs from -120 for mode 0 to 120 for
    // mode 4 around its centre. The modes here and on the dial must stay the same five.
    for (int m = 0; m < 5; ++m)
      kit::FixedLabel(modes, "Mark" + std::to_string(m), std::to_string(m), {-120.0f + 60 * float(m), -42},
                      {40, 34}, 24, kit::kAmber);
    machine.ChangeObject = modes.ref();
    machine.ChangeSlider = modeSlider.ref(&modeSlider);

    Object& start = e.Create(kStart, &root);
    start.localPosition = {440, -140, 0};
    auto& startSlider = start.Add<Slider>();
    startSlider.size = {300, 56};
    startSlider.fill = {0.35f, 0.85f, 0.45f, 1};
    kit::Label(start, "Label", kPull, {0, 56}, {320, 44}, 28, kit::kAmber);
    machine.UpgradeObject = start.ref();
    machine.UpgradeSlider = startSlider.ref(&startSlider);
  });
  return t;
}

}  // namespace fr::refining
