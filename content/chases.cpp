/*
 * Builds the six minigame scenes as templates, each a builder that lays out floor, hunter, exits
 * and pickups under the root it is given. Five of them start from minigame::Build, whose Room
 * carries the bridge, player, canvas and hint the parts are wired to; the eyes scene makes its own
 * canvas and bridge. Qor-106 is wired to the player directly, while qor-049 and qor-173 get a
 * waypoint graph from Graph. Each public function keeps its template in a static, so repeated
 * calls return the same one.
 */
#include "content/chases.h"

#include <string>
#include <vector>

#include "content/kit.h"
#include "content/minigame_room.h"
#include "items/item_ids.h"
#include "run/get_manager.h"
#include "scenes/controll173.h"
#include "scenes/minigame_units.h"
#include "scenes/qor106.h"
#include "scenes/stalker_navigation.h"
#include "scenes/time_left.h"

namespace fr::chases {

using kit::Texts;
using minigame::Figure;
using minigame::Room;
using minigame::Wall;

namespace {

constexpr Vec2 kStart{-10.8f, 0};
// Start and door share y 0. Each obstacle layout of qor-106 and the pillars of the qor-049 scene
// cross that line, so the straight run is blocked and the player has to go around.
constexpr Vec2 kExitAt{11.3f, 0};
constexpr Color kFloorTint{0.92f, 1.0f, 0.92f, 1};
const std::vector<Vec2> kPickupSpots = {{-6, 3.5f}, {0, -3.4f}, {6, 3.5f}, {-2, 3.6f}};

// The way out of a chase: a door on the right wall.
qor106minigame& Exit(Room& r, bool isNot106) {
  Object& door = minigame::Trigger(*r.root, minigame::kExit, "Finish", "chase_exit", kExitAt, {1.2f, 1.8f});
  auto& exit = door.Add<qor106minigame>();
  exit.GetManager = r.bridge->ref(r.bridge);
  exit.isNot106 = isNot106;
  exit.iText = RefOf<Text>(r.hint);
  return exit;
}

// The four obstacle layouts of the qor-106 chases, hidden until one is
// chosen. Each leaves a way around for the player; qor-106 goes through.
std::vector<Obj> Obstacles(Object& root) {
  struct Block {
    Vec2 at, size;
  };
  // Each block is its centre and full size, in units. In the first layout the left block reaches
  // from y -4.2 to 1.5 and the right one from -1.5 to 4.6, so the way leads over the first and
  // under the second. Moving a block or changing its height by a little can close the gap, which
  // must stay wider than the figure.
  const std::vector<std::vector<Block>> layouts = {
      {{{-4, -1.35f}, {0.6f, 5.7f}}, {{4, 1.55f}, {0.6f, 6.1f}}},
      {{{-5, 1.55f}, {0.6f, 6.1f}}, {{0, -1.35f}, {0.6f, 5.7f}}, {{5, 1.55f}, {0.6f, 6.1f}}},
      {{{0, 0.2f}, {3, 3}}, {{-6, 2.3f}, {0.6f, 4.6f}}, {{6, -2.1f}, {0.6f, 4.2f}}},
      {{{-1, 0.2f}, {12, 0.6f}}, {{8, -2.6f}, {0.6f, 3.2f}}, {{-8, 2.8f}, {0.6f, 3.6f}}},
  };
  std::vector<Obj> out;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    Object& layout = root.engine().Create("Obstacles" + std::to_string(i), &root);
    for (std::size_t k = 0; k < layouts[i].size(); ++k)
      Wall(layout, "Block" + std::to_string(k), layouts[i][k].at, layouts[i][k].size);
    layout.SetActive(false);
    out.push_back(layout.ref());
  }
  return out;
}

// qor-106 itself: it walks at the figure; its touch is `T`.
template <class T>
T& Qor106(Room& r, Vec2 at, float speed) {
  Object& q = r.root->engine().Create(kQor106, r.root);
  q.tag = "Enemy";
  q.localPosition = InUnits(at.x, at.y);
  Object& look = Figure(q, "Look", "chase_qor106", {}, {1.1f, 1.4f}, 28);
  // The touch circle is 0.9 units across, smaller than the 1.1 by 1.4 picture, so the edges of the
  // picture can overlap the player without a touch.
  q.Add<CircleCollider2D>(0.45f * kMinigameUnit, true);
  q.Add<AudioSource>();
  auto& ai = q.Add<qor106mgAI>();
  ai.player = r.player->ref();
  ai.ObjectToRotate = look.ref();
  ai.speed = speed;
  auto& touch = q.Add<T>();
  touch.beep = kit::Sound("chase_beep");
  touch.GetManager = r.bridge->ref(r.bridge);
  return touch;
}

// The item left on the floor by the way out, where a player running for the
// door passes over it.
constexpr Vec2 kByTheExit{9.3f, 0};

// `T` is the component that decides what the touch does, and `more` sets what only that `T` has.
// `more` may be empty, hence the test before the call: calling an empty std::function throws.
// `art` is captured as a bare pointer, so it must outlive the template; the callers pass string
// literals.
template <class T>
TemplateRef Qor106Scene(const char* name, int item, const char* art, std::function<void(T&)> more) {
  return MakeTemplate(name, [more, item, art](Object& root) {
    Room r = minigame::Build(root, "chase_floor", kStart, {});
    Exit(r, false);
    T& touch = Qor106<T>(r, {-11, -3.4f}, 1.5f);
    touch.walls = Obstacles(root);
    if (more) more(touch);
    minigame::Spawners(r, kPickupSpots, kFloorTint, true);
    minigame::Placed(r, item, art, kByTheExit);
  });
}

// A waypoint graph: points in units, and each point's neighbours.
Object& Graph(Object& root, const std::vector<Vec2>& at, const std::vector<std::vector<int>>& ways) {
  Object& layout = root.engine().Create("Walls", &root);
  auto& list = layout.Add<PosArray>();
  std::vector<Object*> points;
  for (std::size_t i = 0; i < at.size(); ++i) {
    Object& p = root.engine().Create("Point" + std::to_string(i), &layout);
    p.localPosition = InUnits(at[i].x, at[i].y);
    auto& info = p.Add<PointInfo>();
    info.PointID = int(i);
    info.PointPosition = p.ref();
    list.PointInfo.push_back(info.ref(&info));
    points.push_back(&p);
  }
  // Links wait until all points exist, because a point may name a later one: in the qor-049 ring,
  // point 0 leads to point 7. `ways` needs a row for each point and valid indices, as neither is
  // checked. Neighbours past the fourth are dropped, and a way is one-directional unless both rows
  // list it.
  for (std::size_t i = 0; i < at.size(); ++i)
    for (std::size_t k = 0; k < ways[i].size() && k < 4; ++k)
      points[i]->Get<PointInfo>()->WaysToMove[k] = points[std::size_t(ways[i][k])]->ref();
  return layout;
}

// The nine entries keep one language order in all these tables, from English to Portuguese; a
// swapped entry would show up in the wrong language.
const Texts kHint049 = {
    "Reach the exit. Keep away from qor-049.",
    "Доберись до выхода. Держись подальше от qor-049.",
    "Dotrzyj do wyjścia. Trzymaj się z dala od qor-049.",
    "到达出口。远离qor-049。",
    "Erreiche den Ausgang. Halte Abstand zu qor-049.",
    "Atteignez la sortie. Restez loin de qor-049.",
    "Raggiungi l'uscita. Stai lontano da qor-049.",
    "Llega a la salida. Mantente lejos de qor-049.",
    "Chegue à saída. Fique longe de qor-049.",
};
const Texts kHint173 = {
    "It moves when you blink. Reach the exit.",
    "Оно движется, когда ты моргаешь. Доберись до выхода.",
    "Porusza się, gdy mrugasz. Dotrzyj do wyjścia.",
    "你眨眼时它会移动。到达出口。",
    "Es bewegt sich, wenn du blinzelst. Erreiche den Ausgang.",
    "Il bouge quand vous clignez des yeux. Atteignez la sortie.",
    "Si muove quando sbatti le palpebre. Raggiungi l'uscita.",
    "Se mueve cuando parpadeas. Llega a la salida.",
    "Ele se move quando você pisca. Chegue à saída.",
};
const Texts kHintPD = {
    "Somewhere else. Pick a way out.",    "Где-то не здесь. Выбери выход.",
    "Gdzieś indziej. Wybierz wyjście.",   "身处异处。选一个出口。",
    "Anderswo. Wähle einen Ausgang.",     "Ailleurs. Choisissez une sortie.",
    "Altrove. Scegli un'uscita.",         "En otro lugar. Elige una salida.",
    "Em outro lugar. Escolha uma saída.",
};

}  // namespace

TemplateRef Qor106Chase() {
  static const TemplateRef t = Qor106Scene<qor106die>("Qor106Chase", items::kMedkit, "item_07", {});
  return t;
}

TemplateRef Qor106Drag() {
  static const TemplateRef t = Qor106Scene<qor106goPD>(
      "Qor106Drag", items::kBandage, "item_26", [](qor106goPD& touch) { touch.Scene = PocketDimension(); });
  return t;
}

TemplateRef PocketDimension() {
  // The builder calls PocketDimension() again for its own exits. That works only while
  // MakeTemplate stores the builder and does not run it at once: entering a static's initialiser
  // again from inside itself is undefined behaviour.
  static const TemplateRef t = MakeTemplate("PocketDimension", [](Object& root) {
    Room r = minigame::Build(root, "chase_pd_floor", {0, 0}, kHintPD);
    // Qor-106 starts at (0, 4), about 10.0 units from the upper two portals and 12.2 from the
    // lower two, so the lower ones give the longer lead.
    const Vec2 portals[] = {{-10, 3.3f}, {10, 3.3f}, {-10, -3}, {10, -3}};
    for (int i = 0; i < 4; ++i) {
      Object& p = minigame::Trigger(root, kPortal + std::to_string(i), "Finish", "chase_pd_exit", portals[i],
                                    {1.6f, 1.6f});
      auto& exit = p.Add<PDExit>();
      exit.GetManager = r.bridge->ref(r.bridge);
      // A third of the ways lead back in here.
      exit.Scene = PocketDimension();
    }
    // It is slower here, and there is nothing to hide behind.
    auto& touch = Qor106<qor106die>(r, {0, 4}, 0.8f);
    touch.isSecure = true;
  });
  return t;
}

TemplateRef Qor049Chase() {
  static const TemplateRef t = MakeTemplate("Qor049Chase", [](Object& root) {
    Room r = minigame::Build(root, "chase_floor", kStart, kHint049);
    Exit(r, true);
    Wall(root, "Pillar0", {-6, 0}, {1.4f, 2.4f});
    Wall(root, "Pillar1", {0, 0}, {2, 2});
    Wall(root, "Pillar2", {6, 0}, {1.4f, 2.4f});
    // A ring around the pillars with two cross paths.
    Object& graph = Graph(root, {{-9, 3}, {-3, 3}, {3, 3}, {9, 3}, {9, -3}, {3, -3}, {-3, -3}, {-9, -3}},
                          {{1, 7}, {0, 2, 6}, {1, 3, 5}, {2, 4}, {3, 5}, {4, 6, 2}, {5, 7, 1}, {6, 0}});
    Object& q = root.engine().Create(kQor049, &root);
    q.localPosition = InUnits(9, 3);
    Object& look = Figure(q, "Look", "chase_qor049", {}, {1.1f, 1.5f}, 28);
    q.Add<AudioSource>();
    auto& nav = q.Add<Navigation049>();
    nav.QorImage = RefOf<Image>(&look);
    nav.GetManager = r.bridge->ref(r.bridge);
    nav.Speed = 2.2f;
    nav.PlayerTransform = r.player->ref();
    nav.Walls = {graph.ref()};
    // Point 3 of the graph is (9, 3), where the body was placed above. The two have to agree, or
    // qor-049 would start off its graph.
    nav.CurrentPoint = 3;
    nav.beep = kit::Sound("chase_beep");
    nav.beep1 = kit::Sound("chase_kill");
    minigame::Spawners(r, kPickupSpots, kFloorTint, true);
    // A guard's level 3 card, dropped where qor-049 caught him.
    minigame::Placed(r, 3, "item_03", {10.4f, 1.5f});
  });
  return t;
}

TemplateRef Qor173Chase() {
  static const TemplateRef t = MakeTemplate("Qor173Chase", [](Object& root) {
    Room r = minigame::Build(root, "chase_floor", kStart, kHint173);
    Exit(r, true);
    // Two rows of five along the walls: each point meets its row neighbours
    // and the one across. The middle of the room lies more than 2.8 from
    // every point, so only a player who goes for the pickups near the rows
    // risks a blink. Ids: column * 2 + row.
    std::vector<Vec2> at;
    std::vector<std::vector<int>> ways;
    // The loop order makes the ids. Point 7 is column 3, row 1, at x -8 + 12 = 4 and y 3.1, with
    // ways to 5, 9 and 6. The statue's position and CurrentPoint below both name that point and
    // must change together. No point has more than three ways, within Graph's limit of four.
    for (int c = 0; c < 5; ++c)
      for (int row = 0; row < 2; ++row) {
        at.push_back({-8.0f + 4 * float(c), row == 0 ? -3.1f : 3.1f});
        std::vector<int> w;
        if (c > 0) w.push_back((c - 1) * 2 + row);
        if (c < 4) w.push_back((c + 1) * 2 + row);
        w.push_back(c * 2 + (1 - row));
        ways.push_back(w);
      }
    Object& graph = Graph(root, at, ways);
    Object& statue = root.engine().Create(kQor173, &root);
    statue.localPosition = InUnits(4, 3.1f);
    Object& look = Figure(statue, "Look", "chase_qor173", {}, {1.1f, 1.6f}, 28);
    minigame::Hat(look, "qor173", {0, 0.72f}, {0.9f, 0.4f});
    statue.Add<AudioSource>();

    // The eyes: a bar that runs down, and the dark of a blink.
    Object& canvas = *r.canvas;
    kit::Label(canvas, "EyesLabel",
               {"Eyes", "Глаза", "Oczy", "眼睛", "Augen", "Yeux", "Occhi", "Ojos", "Olhos"}, {-560, 232},
               {110, 36}, 24);
    Object& bar = root.engine().Create("BlinkBar", &canvas);
    bar.localPosition = {-340, 232, 0};
    auto& slider = bar.Add<Slider>();
    slider.size = {320, 28};
    slider.value = 1;
    slider.fill = {0.55f, 0.85f, 1.0f, 1};
    Object& blink = kit::Panel(canvas, "Blink", {0, 0, 0, 0.93f}, {0, 0}, {kDesignWidth, kDesignHeight}, 0);
    blink.Get<Image>()->raycastTarget = false;
    // An object without a picture, used as a flag: the clip switches it on at 0 and off at 0.3 of
    // each 0.4 second loop, and the navigation reads it through isBlinked. It is a child of the
    // dark panel, so it cannot count as active while that panel is hidden.
    Object& blinked = root.engine().Create("Blinked", &blink);
    auto clip = std::make_shared<Clip>();
    clip->length = 0.4f;
    clip->loop = true;
    clip->tracks = {kit::Show("Blinked", {{0, true}, {0.3f, false}})};
    kit::PlayOnce(blink, clip);
    blink.SetActive(false);

    auto& nav = statue.Add<Navigation173>();
    nav.QorImage = RefOf<Image>(&look);
    nav.PlayerTransform = r.player->ref();
    nav.player = r.player->ref();
    nav.ObjectToRotate = look.ref();
    nav.GetManager = r.bridge->ref(r.bridge);
    nav.Walls = {graph.ref()};
    nav.CurrentPoint = 7;
    nav.BlinkSlider = slider.ref(&slider);
    nav.BlinkObject = blink.ref();
    nav.isBlinked = blinked.ref();
    nav.beep = kit::Sound("chase_thud");
    nav.beep1 = kit::Sound("chase_kill");
    minigame::Spawners(r, kPickupSpots, kFloorTint, false);
    // A researcher's level 4 card, lost in the statue's room.
    minigame::Placed(r, 4, "item_04", kByTheExit);
  });
  return t;
}

TemplateRef EyesScene() {
  static const TemplateRef t = MakeTemplate("EyesScene", [](Object& root) {
    Engine& e = root.engine();
    root.Add<AudioSource>();
    kit::Sprite(root, "Floor", "bg_corridor", {0, 0}, {kDesignWidth / 1.25f, kDesignHeight / 1.25f}, -100);
    Object& statue = Figure(root, kQor173, "chase_qor173", {0, -0.8f}, {5, 7.3f}, 20);
    minigame::Hat(statue, "qor173", {0, 3.3f}, {4, 1.8f});

    Object& canvas = e.Create("MinigameCanvas", &root);
    canvas.Add<Canvas>().order = 5;
    Object& top = kit::Sprite(canvas, "LidTop", "chase_eyelids", {0, 180}, {kDesignWidth, 360});
    Object& bottom = kit::Sprite(canvas, "LidBottom", "chase_eyelids", {0, -180}, {kDesignWidth, 360});
    bottom.localScale = {1, -1, 1};
    top.Get<Image>()->raycastTarget = bottom.Get<Image>()->raycastTarget = false;
    kit::PromptBand(canvas, "HintBand", 0);
    Object& hint = kit::FixedLabel(canvas, minigame::kHint, "", {0, 300}, {1160, 84}, 34, kit::kAmber);
    // Anywhere on the screen opens them.
    Object& touch = e.Create("Touch", &canvas);
    // The handler holds a reference it can test, since a press may come after the scene is gone.
    // The message goes to the root by name, so controll173 has to sit on the root itself.
    Obj scene = root.ref();
    auto& h = touch.Add<PointerHandler>();
    h.size = {kDesignWidth, kDesignHeight};
    h.onDown = [scene](const PointerEvent&) {
      if (scene) scene->SendMessage("open");
    };

    // Opening: the lids part over the 200 ticks the scene then lasts.
    auto opening = std::make_shared<Clip>();
    // At 50 ticks a second, 200 ticks are these 4 seconds. The lids stop at 3.5, their inner edges
    // then 560 - 180 = 380 from the centre, past the 360 their outer edges had when shut. The
    // paths start at the root, where the Animator is, so renaming the canvas or a lid breaks them.
    opening->length = 4;
    opening->tracks = {kit::Move("MinigameCanvas/LidTop", {0, 180, 0}, {0, 560, 0}, 3.5f),
                       kit::Move("MinigameCanvas/LidBottom", {0, -180, 0}, {0, -560, 0}, 3.5f),
                       kit::Show("MinigameCanvas/HintBand", {{0, false}}),
                       kit::Show("MinigameCanvas/" + std::string(minigame::kHint), {{0, false}})};
    using AC = AnimController;
    auto ctl = std::make_shared<AC>();
    ctl->params = {{AC::Param::Type::Bool, "IsOpen", 0}};
    ctl->states = {{"Shut", nullptr, 1}, {"Opening", opening, 1}};
    ctl->transitions = {{"Shut", "Opening", {{"IsOpen", AC::Condition::Op::True}}, -1}};
    auto& anim = root.Add<Animator>();
    anim.controller = ctl;

    auto& bridge = root.Add<GetManager>();
    auto& eyes = root.Add<controll173>();
    eyes.anim = anim.ref(&anim);
    // Set before the time bar is made, which takes this value both as the current and the full
    // time. The bar also keeps the address of `opened`, so `eyes` must live as long as the bar
    // does.
    eyes.timer = 250;  // five seconds to react
    TimeLeft& left = kit::TimeBar(canvas, root, eyes.timer, eyes.timer);
    left.countsDown = true;
    left.decided = &eyes.opened;
    eyes.iText = RefOf<Text>(&hint);
    eyes.manager = bridge.ref(&bridge);
  });
  return t;
}

}  // namespace fr::chases
