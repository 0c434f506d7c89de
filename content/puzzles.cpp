// The access puzzles of pool 1: the code door, the card reader and the wire
// box, each a door to be opened before the time runs out.
#include "content/puzzles.h"

#include <cmath>

#include "content/kit.h"
#include "content/rooms.h"
#include "run/clue.h"
#include "run/get_manager.h"
#include "scenes/card_swipe.h"
#include "scenes/code_door.h"
#include "scenes/time_left.h"
#include "scenes/wire_cut.h"

namespace fr::puzzles {

using kit::Texts;
using AC = AnimController;

namespace {

// The entries follow one fixed language order, shared by the text sets here: English, Russian,
// Polish, Chinese, German, French, Italian, Spanish, Portuguese. SceneFrame shows entry 0 at first
// and passes the whole set to the bridge, so a translation must keep its place.
const Texts kCodePrompt = {
    "Watch the keys light up, then type the same five digits.",
    "Следите за кнопками, затем наберите те же пять цифр.",
    "Patrz, które klawisze się świecą, i wpisz te same pięć cyfr.",
    "看清按键亮起的顺序，然后输入同样的五位数字。",
    "Achte auf die Tasten, dann tippe dieselben fünf Ziffern.",
    "Regardez les touches s'allumer, puis tapez les cinq mêmes chiffres.",
    "Guarda i tasti illuminarsi, poi digita le stesse cinque cifre.",
    "Mira cómo se iluminan las teclas y marca los mismos cinco dígitos.",
    "Veja as teclas acenderem e digite os mesmos cinco algarismos.",
};
const Texts kCardPrompt = {
    "Swipe the card through the reader: all the way, not too fast, not too slow.",
    "Проведите картой по считывателю до конца: не слишком быстро и не слишком медленно.",
    "Przeciągnij kartę przez czytnik do końca: nie za szybko i nie za wolno.",
    "把卡从读卡器里刷到底：不要太快，也不要太慢。",
    "Zieh die Karte ganz durch den Leser: nicht zu schnell, nicht zu langsam.",
    "Passez la carte jusqu'au bout du lecteur : ni trop vite, ni trop lentement.",
    "Passa la tessera nel lettore fino in fondo: né troppo veloce né troppo lenta.",
    "Pasa la tarjeta por el lector hasta el final: ni muy rápido ni muy lento.",
    "Passe o cartão pelo leitor até o fim: nem rápido nem devagar demais.",
};
const Texts kWirePrompt = {
    "One wire opens the door, the other two jam it. Cut one.",
    "Один провод открывает дверь, два других блокируют её. Перережьте один.",
    "Jeden przewód otwiera drzwi, dwa pozostałe je blokują. Przetnij jeden.",
    "一根电线能开门，另外两根会把门卡死。剪断一根。",
    "Ein Draht öffnet die Tür, die anderen zwei blockieren sie. Schneide einen durch.",
    "Un fil ouvre la porte, les deux autres la bloquent. Coupez-en un.",
    "Un filo apre la porta, gli altri due la bloccano. Tagliane uno.",
    "Un cable abre la puerta, los otros dos la bloquean. Corta uno.",
    "Um fio abre a porta, os outros dois bloqueiam-na. Corte um.",
};

// A digit key flashes when its "interact" trigger is fired.
ControllerPtr KeyFlash() {
  // One controller serves the ten digit keys, whose Animators point to it. The track switches the
  // child called Lit on at 0 and off at 0.45, inside the 0.5 second clip, so the key is dark again
  // before the state goes back to Idle without a trigger.
  static const ControllerPtr ctl = [] {
    auto flash = std::make_shared<Clip>();
    flash->name = "Flash";
    flash->length = 0.5f;
    flash->tracks = {kit::Show("Lit", {{0, true}, {0.45f, false}})};
    auto c = std::make_shared<AC>();
    c->params = {{AC::Param::Type::Trigger, "interact", 0}};
    c->states = {{"Idle", nullptr, 1}, {"Flash", flash, 1}};
    c->transitions = {{"*", "Flash", {{"interact", AC::Condition::Op::Trigger}}, -1},
                      {"Flash", "Idle", {}, 1}};
    return c;
  }();
  return ctl;
}

// The lit picture starts hidden and must keep the name Lit, which KeyFlash's track uses. The C and
// OK keys have one too, but they get no Animator and so do not flash.
Object& Key(Object& pad, const std::string& name, const std::string& label, Vec2 at,
            std::function<void()> press) {
  Object& key = kit::Sprite(pad, name, "puzzle_key", at, {80, 64}, 32);
  kit::Sprite(key, "Lit", "puzzle_key_lit", {0, 0}, {80, 64}, 33).SetActive(false);
  kit::FixedLabel(key, "Label", label, {0, 2}, {70, 54}, 30, {0.1f, 0.1f, 0.12f, 1});
  key.Add<Button>().onClick.push_back(std::move(press));
  return key;
}

// Keeps the card's picture on the reader where the slider stands.
class CardOnSlider : public Behaviour {
 public:
  Ref<Slider> slider;
  Obj card;
  float from = 0, to = 0;
  void Update() override {
    // Linear between the two ends: with from -290 and to 290, a value of 0 gives -290, 0.5 gives 0
    // and 1 gives 290. Only x is written, so the card keeps its height on the reader.
    if (slider && card) card->localPosition.x = from + (to - from) * slider->value;
  }
};

}  // namespace

// The controller sits on the root and the keys reach it through callbacks: digits go to
// Writte_Value, C to Clear_Code and OK to Writte_Code. The callbacks hold a Ref and test it, so a
// press that comes after the controller is gone does nothing.
TemplateRef CodeDoor() {
  return MakeTemplate("CodeDoor", [](Object& root) {
    GetManager& bridge = rooms::SceneFrame(root, "bg_checkpoint", kCodePrompt);
    kit::Sprite(root, "Door", "door_closed", {430, -110}, {220, 340}, 5);
    Object& pad = kit::Sprite(root, "Keypad", "puzzle_keypad", {150, -10}, {300, 420}, 30);
    auto& door = root.Add<CodeDoor_Controller>();
    door.manager = bridge.ref(&bridge);
    door.interactClip = kit::Sound("keypad_press");
    door.deniedClip = kit::Sound("keypad_denied");
    door.accessClip = kit::Sound("keypad_granted");
    Object& display = kit::FixedLabel(pad, "Display", "", {0, 147}, {230, 60}, 44, {0.35f, 0.95f, 0.55f, 1});
    display.Get<Text>()->order = 34;
    door.displayText = RefOf<Text>(&display);
    Ref<CodeDoor_Controller> self = door.ref(&door);
    for (int digit = 0; digit <= 9; ++digit) {
      // 1 2 3 / 4 5 6 / 7 8 9 / C 0 E, as on any keypad.
      const int cell = digit == 0 ? 10 : digit - 1;
      // Three columns 90 apart and rows 80 apart. Digit 7 is cell 6, column 0 and row 2, so (-90,
      // -100); digit 0 is cell 10, column 1 and row 3, so (0, -180). Cells 9 and 11 stay free for
      // C and OK, which are placed by hand at (-90, -180) and (90, -180).
      const Vec2 at{-90.0f + 90.0f * float(cell % 3), 60.0f - 80.0f * float(cell / 3)};
      Object& key = Key(pad, kKey + std::to_string(digit), std::to_string(digit), at, [self, digit] {
        if (self) self->Writte_Value(digit);
      });
      auto& anim = key.Add<Animator>();
      anim.controller = KeyFlash();
      door.buttonInteractAnim[std::size_t(digit)] = anim.ref(&anim);
    }
    // The typing time, once the last key has flashed, until "Granted".
    TimeLeft& left = kit::TimeBar(root, root, door.wTimer, CodeDoor_Controller::kTypingTicks);
    // The bar gets the addresses of the controller's own flags and so follows them as they change:
    // codeShowed for when the clock runs, codeWritten for when the attempt is settled. CardReader
    // and WireBox set no counting flag, as they have no code to show first.
    left.counting = &door.codeShowed;
    left.decided = &door.codeWritten;
    Key(pad, kClear, "C", {-90, -180},
        [self] {
          if (self) self->Clear_Code();
        })
        .Get<Image>()
        ->color = {1, 0.55f, 0.5f, 1};
    Key(pad, kEnter, "OK", {90, -180},
        [self] {
          if (self) self->Writte_Code();
        })
        .Get<Image>()
        ->color = {0.6f, 1, 0.65f, 1};
  });
}

// The player drags a slider whose track and knob are invisible. The card picture follows it
// through CardOnSlider, while press and release go to CardSwipe, which holds the limits for the
// swipe and the sounds for both outcomes.
TemplateRef CardReader() {
  return MakeTemplate("CardReader", [](Object& root) {
    GetManager& bridge = rooms::SceneFrame(root, "bg_checkpoint", kCardPrompt);
    kit::Sprite(root, "Door", "door_closed", {470, -110}, {220, 340}, 5);
    // Under the slider (which draws at order 0), so the finger finds the card.
    kit::Sprite(root, "ReaderBody", "puzzle_reader", {40, -20}, {640, 200}, -5).Get<Image>()->raycastTarget =
        false;
    auto& card = root.Add<CardSwipe>();
    card.GetManager = bridge.ref(&bridge);
    // A swipe of a fifth of a second to a little over a second reads.
    card.min = 8;
    card.max = 60;
    card.y = kit::Sound("card_accept");
    card.n = kit::Sound("card_refuse");
    TimeLeft& left = kit::TimeBar(root, root, card.dieTimer, CardSwipe::kTimeLimit);
    left.decided = &card.isEnd;
    Object& reader = root.engine().Create(kReader, &root);
    reader.localPosition = {40, -20};
    auto& slider = reader.Add<Slider>();
    slider.size = {580, 150};
    // Zero alpha here and on the knob, because the reader's picture and the card stand in for
    // them. The faint amber fill remains to show how far the card has gone.
    slider.track = {0, 0, 0, 0};
    slider.fill = {0.98f, 0.72f, 0.25f, 0.25f};
    slider.knob = {0, 0, 0, 0};
    card.slider = slider.ref(&slider);
    Ref<CardSwipe> self = card.ref(&card);
    auto& hand = reader.Add<PointerHandler>();
    hand.onDown = [self](const PointerEvent&) {
      if (self) self->CardDown();
    };
    hand.onUp = [self](const PointerEvent&) {
      if (self) self->CardUp();
    };
    Object& picture = kit::Sprite(reader, "Card", "puzzle_card", {-290, 30}, {96, 136}, 25);
    // The card lies over the slider and must let the finger through to it. It starts at -290, the
    // left end of the 580 wide slider, which is where value 0 puts it.
    picture.Get<Image>()->raycastTarget = false;
    auto& follow = reader.Add<CardOnSlider>();
    follow.slider = card.slider;
    follow.card = picture.ref();
    follow.from = -290;
    follow.to = 290;
  });
}

namespace {

// Where the wire box's door stands, and its size.
constexpr Vec2 kWireDoorAt{470, -110};
constexpr Vec2 kWireDoorSize{220, 340};

// A straight run of cable from `from` to `to` (along x or along y).
void Run(Object& cable, Color color, Vec2 from, Vec2 to) {
  constexpr float kThick = 8;
  const Vec2 mid = (from + to) * 0.5f;
  const Vec2 size{std::fabs(to.x - from.x) + kThick, std::fabs(to.y - from.y) + kThick};
  Object& run = kit::Panel(cable, "Run" + std::to_string(cable.children().size()), color, mid, size, 23);
  run.Get<Image>()->raycastTarget = false;  // a tap goes to the wire under it
}

}  // namespace

TemplateRef WireBox() {
  return MakeTemplate("WireBox", [](Object& root) {
    GetManager& bridge = rooms::SceneFrame(root, "bg_maintenance", kWirePrompt);
    kit::Sprite(root, "Door", "door_closed", kWireDoorAt, kWireDoorSize, 5);
    kit::Sprite(root, "Box", "puzzle_wirebox", {40, -30}, {560, 440}, 20);
    kit::Sprite(root, "Cutters", "puzzle_cutters", {-280, 60}, {90, 90}, 22);
    auto& box = root.Add<Wire_cut>();
    box.manager = bridge.ref(&bridge);
    box.cutClip = kit::Sound("wire_cut");
    box.openClip = kit::Sound("door_unbolt");
    box.blockClip = kit::Sound("door_jam");
    TimeLeft& left = kit::TimeBar(root, root, box.timer, Wire_cut::kTimeLimit);
    left.decided = &box.isCuted;
    // What the door does, up on the wall left of the box: clear of the
    // cables that run up into the ceiling and of the gift frame's corner.
    Object& text = kit::FixedLabel(root, "BoxText", "", {-400, 175}, {300, 110}, 34, kit::kAmber);
    box.sceneText = RefOf<Text>(&text);
    Ref<Wire_cut> self = box.ref(&box);
    const Color colours[3] = {{0.9f, 0.25f, 0.2f, 1}, {0.3f, 0.5f, 0.95f, 1}, {0.35f, 0.85f, 0.4f, 1}};
    for (int i = 0; i < 3; ++i) {
      const Vec2 at{-100.0f + 140.0f * float(i), -30};
      Object& cut = kit::Sprite(root, "Cut" + std::to_string(i), "puzzle_wire_cut", at, {60, 300}, 24);
      cut.Get<Image>()->color = colours[i];
      cut.SetActive(false);
      Object& wire = kit::Sprite(root, kWire + std::to_string(i), "puzzle_wire", at, {60, 300}, 24);
      wire.Get<Image>()->color = colours[i];
      wire.Add<Button>().onClick.push_back([self, i] {
        if (self) self->Cut_Wire(i);
      });
      box.wires[std::size_t(i)] = wire.ref();
      box.cutedWires[std::size_t(i)] = cut.ref();
      // Where each wire runs, for the player to follow: the two that jam
      // the door go up into the ceiling, to the bolt; the one that opens it
      // leaves the box at the bottom and goes into the door's frame, low
      // enough that the gift frame in the top corner never hides it.
      Object& cable = root.engine().Create(kWireCable + std::to_string(i), &root);
      cable.Add<Clue>();
      const Color c{colours[i].r * 0.8f, colours[i].g * 0.8f, colours[i].b * 0.8f, 1};
      if (i == Wire_cut::kOpeningWire) {
        constexpr float kLow = -212;
        Run(cable, c, {at.x, -178}, {at.x, kLow});
        Run(cable, c, {at.x, kLow}, {kWireDoorAt.x - kWireDoorSize.x / 2 + 14, kLow});
      } else {
        Run(cable, c, {at.x, 118}, {at.x, 232});
      }
    }
  });
}

}  // namespace fr::puzzles
