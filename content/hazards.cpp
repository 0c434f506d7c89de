// The contact hazards: qor-012, qor-096, qor-409, the screamer and the gas
// corridor.
#include "content/facility_kit.h"
#include "content/facility_scenes.h"
#include "scenes/controll096.h"
#include "scenes/controll409.h"
#include "scenes/gas_controller.h"
#include "scenes/qor012.h"
#include "scenes/screamer.h"
#include "scenes/time_left.h"

namespace fr::facility {

namespace {

using PT = AC::Param::Type;
using Op = AC::Condition::Op;

const Texts kQor012Prompt = {
    "qor-012 is pulling you in! Tap again and again to back away to the door.",
    "qor-012 притягивает вас! Нажимайте снова и снова, чтобы отступить к двери.",
    "qor-012 cię przyciąga! Stukaj raz po raz, aby cofnąć się do drzwi.",
    "qor-012 正在把你拉过去！不停地点击，退到门口。",
    "qor-012 zieht dich an! Tippe immer wieder, um zur Tür zurückzuweichen.",
    "qor-012 vous attire ! Tapez encore et encore pour reculer jusqu'à la porte.",
    "qor-012 ti attira a sé! Tocca più e più volte per indietreggiare fino alla porta.",
    "¡qor-012 te atrae! Toca una y otra vez para retroceder hasta la puerta.",
    "qor-012 está puxando você! Toque sem parar para recuar até a porta.",
};

const Texts kGasPrompt = {
    "The gas stings your eyes. Tap as they close to keep them open.",
    "Газ режет глаза. Нажимайте, когда они закрываются, чтобы держать их открытыми.",
    "Gaz szczypie w oczy. Stukaj, gdy się zamykają, aby je otworzyć.",
    "毒气刺痛你的眼睛。在眼睛闭上时点击，让它们保持睁开。",
    "Das Gas brennt in den Augen. Tippe, wenn sie zufallen, um sie offen zu halten.",
    "Le gaz vous pique les yeux. Tapez quand ils se ferment pour les garder ouverts.",
    "Il gas ti brucia gli occhi. Tocca mentre si chiudono per tenerli aperti.",
    "El gas te irrita los ojos. Toca cuando se cierren para mantenerlos abiertos.",
    "O gás arde nos olhos. Toque quando eles fecharem para mantê-los abertos.",
};

// Laid out three to a row, but still read across in the language order of the other prompts.
const Texts kScreamerPrompt = {
    "A quiet corridor. Too quiet.",     "Тихий коридор. Слишком тихий.",    "Cichy korytarz. Zbyt cichy.",
    "一条安静的走廊。太安静了。",       "Ein stiller Korridor. Zu still.",  "Un couloir calme. Trop calme.",
    "Un corridoio silenzioso. Troppo.", "Un pasillo tranquilo. Demasiado.", "Um corredor silencioso. Demais.",
};

// The figure walks: a small bob of its picture while "isWalking" is true.
Animator& Walker(Object& figure) {
  // The clip moves the child named "Figure" by up to 6 units and leaves the parent's position
  // alone, so the bob adds to the walk instead of overwriting it. A figure passed in without a
  // child of that name has nothing to bob.
  auto bob = MakeClip("Walk", 0.5f,
                      {{"Figure",
                        Clip::Property::Position,
                        {{0, {0, 0, 0, 0}}, {0.25f, {0, 6, 0, 0}}, {0.5f, {0, 0, 0, 0}}}}},
                      true);
  // "Still" has no clip of its own. Both changes hang on "isWalking" alone, so the bob can be cut
  // off in the middle of a step.
  return Machine(
      figure, {{PT::Bool, "isWalking", 0}}, {{"Still", nullptr, 1}, {"Walk", bob, 1}},
      {{"Still", "Walk", {{"isWalking", Op::True}}, -1}, {"Walk", "Still", {{"isWalking", Op::False}}, -1}});
}

// The player's figure as a walking body: the object carries the contact and
// the walk; its picture is the child "Figure".
Object& WalkingSubject(Object& root, Vec2 at) {
  // The contact box sits on the parent, so it travels with the walk and is not shaken by the bob.
  Object& player = root.engine().Create("Player", &root);
  player.localPosition = at;
  player.tag = "Player";
  player.Add<BoxCollider2D>(Vec2{80, 220}, true).is3D = true;
  // The rename matters: Walker's clip and the search for the player's sprite in Qor012 both look
  // the picture up as "Figure".
  Subject(player, {0, 0}).name = "Figure";
  return player;
}

}  // namespace

// A tug of war between two contacts. The door and qor-012 each carry their own box and their own
// outcome component, both given the same bridge, while the component on the player holds the two
// targets and the two speeds. Each tap anywhere in the tap area calls its goEnd.
TemplateRef Qor012() {
  return MakeTemplate("Qor012", [](Object& root) {
    GetManager& bridge = Room(root, "bg_lab", kQor012Prompt);
    // The exit on the left, qor-012 on the right, the subject between.
    Object& exit = kit::Sprite(root, "Exit", "door_open", {-520, -110}, {200, 320}, 5);
    // With the player's box 80 wide, contact with the door comes at a centre of -520 + 60 + 40 =
    // -420, which is 340 units from the start at -80. Contact with qor-012 comes at 430 - 70 - 40
    // = 320, which is 400 units away. Moving a figure or resizing a box shifts this balance.
    exit.Add<BoxCollider2D>(Vec2{120, 300}, true).is3D = true;
    exit.Add<qor012win>().GetManager = bridge.ref(&bridge);
    Object& thing = kit::Sprite(root, "qor012", "hazard_qor012", {430, -120}, {260, 300}, 6);
    thing.Add<BoxCollider2D>(Vec2{140, 280}, true).is3D = true;
    thing.Add<qor012die>().GetManager = bridge.ref(&bridge);
    auto pulse = MakeClip("Pulse", 1.6f, {Scale("", {{0, 1}, {0.8f, 1.05f}, {1.6f, 1}})}, true);
    kit::PlayOnce(thing, pulse);

    Object& player = WalkingSubject(root, {-80, -150});
    auto& walk = Walker(player);
    auto& q = player.Add<qor012>();
    q.posEnd = exit.ref();
    q.pos012 = thing.ref();
    q.playerAnim = walk.ref(&walk);
    q.speed = 55;
    q.speedToEnd = 240;
    q.PlayerObject = player.ref();
    // The sprite is taken from the child, since the player object itself has no picture.
    // WalkingSubject must have named it already.
    q.PlayerSprite = RefOf<Sprite>(player.Find("Figure"));
    Ref<qor012> self = q.ref(&q);
    TapArea(root, [self] {
      if (self) self->goEnd();
    });
  });
}

// The room opens in the dark, and a tap calls the controller's open. The prompt is not passed to
// Room; the controller gets the prompt's text object as `iText` instead. The time bar reads the
// controller's state directly, so the controller has to be set up before the bar.
TemplateRef Qor096() {
  return MakeTemplate("Qor096", [](Object& root) {
    GetManager& bridge = Room(root, "bg_cell");
    Hat(kit::Sprite(root, "qor096", "hazard_qor096", {300, -70}, {220, 440}, 5), "qor096", {220, 440});
    // What the player sees: nothing, eyes shut tight, until they open.
    kit::Panel(root, "EyesShut", {0.01f, 0.01f, 0.02f, 0.97f}, {0, -48}, {kDesignWidth, 624}, 30);
    // Depth 40 puts the face above the dark at 30. The face appears at 0.2 seconds while the dark
    // is still fading until 0.4, and at a lower depth it would first show through the shade.
    Object& face = kit::Sprite(root, "Face", "hazard_qor096_face", {0, -40}, {420, 420}, 40);
    face.SetActive(false);
    Hat(kit::Sprite(root, "Subject", "subject", {-420, -150}, {120, 240}, 10), "classD", {120, 240});

    // Opening the eyes: the dark lifts and the face rushes close.
    auto opened = MakeClip(
        "Open", 5.0f,
        {kit::Show("EyesShut", {{0, true}, {0.4f, false}}),
         kit::Fade("EyesShut", {0.01f, 0.01f, 0.02f, 1}, 0.97f, 0, 0.4f), kit::Show("Face", {{0.2f, true}}),
         Scale("Face", {{0.2f, 0.4f}, {1.5f, 0.9f}, {5.0f, 1.6f}})});
    // There is no transition out of "Open": once the eyes are open, setting "IsOpen" back to false
    // does not close them.
    auto& anim = Machine(root, {{PT::Bool, "IsOpen", 0}}, {{"Shut", nullptr, 1}, {"Open", opened, 1}},
                         {{"Shut", "Open", {{"IsOpen", Op::True}}, -1}});
    auto& c = root.Add<controll096>();
    c.end = kit::Sound("qor096_scream");
    c.anim = anim.ref(&anim);
    // Set before the time bar is made, because the bar takes this field for both of its values and
    // so starts full. A change made here carries over to the bar by itself.
    c.timer = 400;
    // Keeping still: the bar runs out as the danger passes; it goes once
    // the eyes are open.
    TimeLeft& left = kit::TimeBar(root, root, c.timer, c.timer);
    left.countsDown = true;
    // This is the address of the controller's own flag, so the bar notices the opening without
    // being told. The pointer is good for as long as the controller component lives.
    left.decided = &c.opened;
    c.GetManager = bridge.ref(&bridge);
    c.iText = RefOf<Text>(root.Find(kit::kPromptPath));
    Ref<controll096> self = c.ref(&c);
    TapArea(root, [self] {
      if (self) self->open();
    });
  });
}

// One controller chooses among three looks and runs the touch. Taps call its use409, the animator
// plays the shiver or the reach, and the meter and the crystal coat stay hidden until they are
// needed. As in Qor096, the prompt's text object goes to the controller instead of a fixed prompt
// going to Room.
TemplateRef Qor409() {
  return MakeTemplate("Qor409", [](Object& root) {
    GetManager& bridge = Room(root, "bg_lab");
    Engine& e = root.engine();
    // Three ways the room can look; in the third the cold has set in.
    Object& v0 = kit::Sprite(root, "Shards0", "hazard_shards", {-120, -260}, {260, 90}, 4);
    Object& v1 = kit::Sprite(root, "Shards1", "hazard_shards", {120, -250}, {320, 110}, 4);
    Object& v2 = kit::Panel(root, "Frost", {0.55f, 0.8f, 1.0f, 0.18f}, {0, -48}, {kDesignWidth, 624}, 35);
    // All three looks start hidden, so the room shows none of them until one is switched on.
    for (Object* v : {&v0, &v1, &v2}) v->SetActive(false);
    kit::Sprite(root, "qor409", "hazard_qor409", {330, -100}, {240, 380}, 5);
    Hat(kit::Sprite(root, "Subject", "subject", {-300, -150}, {120, 240}, 10), "classD", {120, 240});
    // Placed where the touch clip brings the subject, at (120, -150). At 150 by 260 and depth 12
    // it covers the 120 by 240 subject at depth 10. If the clip's end point moves, this has to
    // move with it.
    Object& die = kit::Sprite(root, "Die", "hazard_crystal_coat", {120, -150}, {150, 260}, 12);
    die.SetActive(false);

    // The touch: the subject's hand reaches qor-409 and the crystal takes it.
    auto touch = MakeClip("Touch", 1.4f,
                          {kit::Move("Subject", {-300, -150, 0}, {120, -150, 0}, 1.0f),
                           kit::Show("Die", {{0, false}, {1.0f, true}})});
    // The keys are absolute positions, a shake of 4 units around the subject's starting place.
    // They must match the -300, -150 used for the sprite and for the start of the touch, or the
    // subject jumps when the state changes.
    auto shiver =
        MakeClip("Freeze", 0.3f,
                 {{"Subject",
                   Clip::Property::Position,
                   {{0, {-300, -150, 0, 0}}, {0.15f, {-296, -150, 0, 0}}, {0.3f, {-300, -150, 0, 0}}}}},
                 true);
    // The touch can start from rest or from the shiver, so both states need their own "is409"
    // transition. "Touch" has no way out, which keeps the subject at qor-409 under the crystal.
    auto& anim = Machine(root, {{PT::Bool, "isFreeze", 0}, {PT::Trigger, "is409", 0}},
                         {{"Idle", nullptr, 1}, {"Freeze", shiver, 1}, {"Touch", touch, 1}},
                         {{"Idle", "Freeze", {{"isFreeze", Op::True}}, -1},
                          {"Idle", "Touch", {{"is409", Op::Trigger}}, -1},
                          {"Freeze", "Touch", {{"is409", Op::Trigger}}, -1}});

    // The meter floats over the subject's head: it is centred on the same x -300, at y 110, while
    // the subject's top is at -30. The slider and its object are handed over separately, one for
    // the value and one for showing or hiding it.
    Object& meter = e.Create("Meter", &root);
    meter.localPosition = {-300, 110};
    auto& slider = meter.Add<Slider>();
    slider.size = {300, 36};
    slider.minValue = 0;
    slider.maxValue = 115;
    slider.fill = {0.95f, 0.35f, 0.25f, 1};
    meter.SetActive(false);

    auto& c = root.Add<controll409>();
    c.anim = anim.ref(&anim);
    c.freeze = v2.ref();
    c.die = die.ref();
    c.GetManager = bridge.ref(&bridge);
    c.timer = 450;
    c.progressSlider = slider.ref(&slider);
    c.progressBarObject = meter.ref();
    // The frost panel is in this list and is also `freeze`, both pointing to one object. Keep the
    // two in step if the looks are reordered or replaced.
    c.RndObject = {v0.ref(), v1.ref(), v2.ref()};
    c.iTxet = RefOf<Text>(root.Find(kit::kPromptPath));
    Ref<controll409> self = c.ref(&c);
    // Over the meter too: the meter only shows, it takes no touch.
    TapArea(root, [self] {
      if (self) self->use409();
    });
  });
}

// A scene with no tap and no choice: one clip on the root runs the scare and then shows an empty
// marker. That marker is what the scene component holds as `Interacted`, so the timing of the
// whole room lives in the clip.
TemplateRef Screamer() {
  return MakeTemplate("Screamer", [](Object& root) {
    Room(root, "bg_corridor", kScreamerPrompt);
    Engine& e = root.engine();
    Hat(kit::Sprite(root, "Subject", "subject", {-380, -150}, {120, 240}, 10), "classD", {120, 240});
    // The animation shows the spot and keeps it shown; the scare inside it
    // takes itself away.
    Object& spot = e.Create("ScareSpot", &root);
    spot.SetActive(false);
    // The component sits on the child while the clip shows the parent. If the scare hid the parent
    // instead, the clip's "ScareSpot" track could keep showing it again.
    kit::Sprite(spot, "Scare", "hazard_screamer", {0, -20}, {900, 620}, 60).Add<screamer>();
    Object& done = e.Create("Passed", &root);
    done.SetActive(false);
    // It leaps out a moment in; a little later the corridor lets the player on.
    auto jump = MakeClip("Jump", 4.0f,
                         {kit::Show("ScareSpot", {{0, false}, {1.2f, true}}),
                          Scale("ScareSpot", {{1.2f, 0.3f}, {1.35f, 1.1f}, {1.6f, 1.0f}}),
                          kit::Show("Passed", {{0, false}, {3.6f, true}})});
    // The scare appears at 1.2 seconds at 0.3 of its size, 270 units wide, overshoots to 990 by
    // 1.35 and settles at 900 by 1.6. "Passed" comes at 3.6, two seconds later, and must stay
    // within the 4 second length to be reached.
    kit::PlayOnce(root, jump);
    root.Add<TestInteractScene>().Interacted = done.ref();
  });
}

// Two machines run side by side: the walk on the player and the blink on the eyelids. The
// controller on the player holds both, along with the door and the two eyelid markers, and a tap
// calls its OpenEyes. The player's contact with the door comes at a centre of 520 - 50 - 40 = 430,
// 930 units from the start.
TemplateRef GasCorridor() {
  return MakeTemplate("GasCorridor", [](Object& root) {
    GetManager& bridge = Room(root, "bg_corridor", kGasPrompt);
    Engine& e = root.engine();
    Object& finish = kit::Sprite(root, "Finish", "door_open", {520, -110}, {200, 320}, 5);
    finish.tag = "Finish";
    finish.Add<BoxCollider2D>(Vec2{100, 300}, true).is3D = true;
    Object& player = WalkingSubject(root, {-500, -150});
    auto& walk = Walker(player);
    kit::Sprite(root, "Gas", "hazard_gas", {0, -60}, {kDesignWidth, 600}, 20);

    // The eyelids: open a while, then falling (a tap lifts them), then shut.
    Object& lids = e.Create("Eyelids", &root);
    const Color lid{0.04f, 0.03f, 0.03f, 1};
    // Each lid is 560 tall. Raised, their inner edges stand at y 370 and -370. Shut, at 230 and
    // -330, both edges lie at -50, so the lids meet with no gap. Changing the height or one shut
    // position means changing the other numbers too.
    kit::Panel(lids, "Upper", lid, {0, 650}, {kDesignWidth, 560}, 70);
    kit::Panel(lids, "Lower", lid, {0, -650}, {kDesignWidth, 560}, 70);
    // Empty objects that serve as flags for the controller. They sit under "Eyelids" because the
    // blink machine runs there and its clips find them by paths relative to it.
    Object& closing = e.Create("Closing", &lids);
    Object& closed = e.Create("Closed", &lids);
    closing.SetActive(false);
    closed.SetActive(false);
    // Where the lids stand, and which of the two markers the state shows.
    auto lidsAt = [](float upper, float lower, bool closingShown, bool closedShown) {
      // Each resting state sets all four tracks, so a lift from a half-closed position puts the
      // lids back and clears the "Closing" flag in one go.
      return std::vector<Clip::Track>{Hold("Upper", {0, upper, 0}), Hold("Lower", {0, lower, 0}),
                                      kit::Show("Closing", {{0, closingShown}}),
                                      kit::Show("Closed", {{0, closedShown}})};
    };
    auto open = MakeClip("Open", 1.6f, lidsAt(650, -650, false, false));
    auto falling =
        MakeClip("Closing", 1.3f,
                 {kit::Move("Upper", {0, 650, 0}, {0, 230, 0}, 1.3f),
                  kit::Move("Lower", {0, -650, 0}, {0, -330, 0}, 1.3f), kit::Show("Closing", {{0, true}})});
    // Uses the end positions of the falling clip, so the lids do not jump when they shut. Here
    // "Closing" goes off and "Closed" comes on.
    auto shut = MakeClip("Shut", 0.5f, lidsAt(230, -330, false, true));
    // Left alone, the eyes stay open for 1.6 seconds, fall for 1.3 and are shut 2.9 seconds after
    // the start. The trigger lifts them while they fall, and while they are open it starts the 1.6
    // seconds again. "Shut" has no way out, so a trigger that comes after that changes nothing.
    auto& blink = Machine(lids, {{PT::Trigger, "Open", 0}},
                          {{"Open", open, 1}, {"Closing", falling, 1}, {"Shut", shut, 1}},
                          {{"Open", "Closing", {}, 1},
                           {"Closing", "Shut", {}, 1},
                           {"Closing", "Open", {{"Open", Op::Trigger}}, -1},
                           {"Open", "Open", {{"Open", Op::Trigger}}, -1}});

    // Added to the player, not the root, so it shares the object that carries the contact box and
    // the walk.
    auto& g = player.Add<GasController>();
    g.BlincAinm = blink.ref(&blink);
    g.PlayerAnim = walk.ref(&walk);
    g.Finish = finish.ref();
    g.ClosingObject = closing.ref();
    g.ClosedObject = closed.ref();
    g.speed = 95;
    g.GetManager = bridge.ref(&bridge);
    Ref<GasController> self = g.ref(&g);
    TapArea(root, [self] {
      if (self) self->OpenEyes();
    });
  });
}

}  // namespace fr::facility
