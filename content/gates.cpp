// The gates family: the alpha warhead's control room, the gate B entrance
// and its sequence in both variants, and the tesla gate passage.
#include "content/gates.h"

#include "content/endings.h"
#include "content/facility_kit.h"
#include "content/kit.h"
#include "content/rooms.h"
#include "items/interact.h"
#include "run/get_manager.h"
#include "run/hud_aside.h"
#include "scenes/alpha_controller.h"
#include "scenes/gate_b.h"
#include "scenes/start_ending_ui.h"
#include "scenes/tesla_gate.h"

namespace fr::gates {

using kit::Texts;
using AC = AnimController;

namespace {

// Level 4 and up open the warhead's lock; level 3 and up open gate B; the
// master keycard opens both.
const std::vector<int> kWarheadCards = {4, 5, 6, 27};
// Every card that opens the warhead's lock is listed here as well, so a player who can free the
// levers can also pass gate B. A level 3 card opens the gate but not the warhead. A card added to
// the list above has to be added here too for that to stay true.
const std::vector<int> kGateCards = {3, 4, 5, 6, 27};

const Texts kWarheadPrompt = {
    "The alpha warhead's controls. Unlock them with a keycard, then use the levers.",
    "Пульт боеголовки «Альфа». Разблокируйте его ключ-картой, затем используйте рычаги.",
    "Sterowanie głowicą Alfa. Odblokuj je kartą, potem użyj dźwigni.",
    "阿尔法弹头的控制台。先用门禁卡解锁，再扳动拉杆。",
    "Die Steuerung des Alpha-Sprengkopfs. Entsperre sie mit einer Karte, dann nutze die Hebel.",
    "Les commandes de l'ogive Alpha. Déverrouillez-les avec une carte, puis actionnez les leviers.",
    "I comandi della testata Alfa. Sbloccali con una tessera, poi usa le leve.",
    "Los mandos de la ojiva Alfa. Desbloquéalos con una tarjeta y usa las palancas.",
    "Os comandos da ogiva Alfa. Desbloqueie-os com um cartão e use as alavancas.",
};
const Texts kGatePrompt = {
    "Gate B. Its lock takes a keycard of level 3 or higher.",
    "Ворота B. Замок примет ключ-карту 3-го уровня или выше.",
    "Brama B. Zamek przyjmie kartę poziomu 3 lub wyższego.",
    "B号大门。门锁接受三级或更高级的门禁卡。",
    "Tor B. Das Schloss nimmt eine Karte ab Stufe 3.",
    "Porte B. La serrure accepte une carte de niveau 3 ou plus.",
    "Cancello B. La serratura accetta una tessera di livello 3 o superiore.",
    "Puerta B. La cerradura acepta una tarjeta de nivel 3 o superior.",
    "Portão B. A fechadura aceita um cartão de nível 3 ou superior.",
};
const Texts kTeslaPrompt = {
    "A tesla gate. Hold WALK to move, let go before it discharges.",
    "Тесла-ворота. Держите «ИДТИ», чтобы двигаться, отпустите перед разрядом.",
    "Brama Tesli. Przytrzymaj IDŹ, aby iść, puść przed wyładowaniem.",
    "特斯拉门。按住“前进”移动，放电前松开。",
    "Ein Tesla-Tor. Halte GEHEN gedrückt, lass vor der Entladung los.",
    "Une porte Tesla. Maintenez MARCHER pour avancer, lâchez avant la décharge.",
    "Un cancello Tesla. Tieni premuto CAMMINA, lascia prima della scarica.",
    "Una puerta Tesla. Mantén ANDAR para moverte, suelta antes de la descarga.",
    "Um portão Tesla. Segure ANDAR para mover, solte antes da descarga.",
};
// The entries keep the language order of the longer prompts: English, Russian, Polish, Chinese,
// German, French, Italian, Spanish, Portuguese. The two ANDAR at the end are the Spanish and the
// Portuguese word, so neither may be dropped as a duplicate.
const Texts kWalkText = {"WALK", "ИДТИ", "IDŹ", "前进", "GEHEN", "MARCHER", "CAMMINA", "ANDAR", "ANDAR"};
const Texts kExitText = {"EXIT",   "ВЫХОД",  "WYJŚCIE", "出口", "AUSGANG",
                         "SORTIE", "USCITA", "SALIDA",  "SAÍDA"};
const Texts kGateBCalm = {
    "You walked out through gate B. Behind you, the facility falls silent.",
    "Вы вышли через ворота B. Позади затихает комплекс.",
    "Wyszedłeś przez bramę B. Za tobą kompleks cichnie.",
    "你从B号大门走了出去。身后的设施一片寂静。",
    "Du bist durch Tor B hinausgegangen. Hinter dir verstummt die Anlage.",
    "Vous êtes sorti par la porte B. Derrière vous, le complexe se tait.",
    "Sei uscito dal cancello B. Alle tue spalle, il complesso tace.",
    "Saliste por la puerta B. A tu espalda, el complejo enmudece.",
    "Saiu pelo portão B. Atrás de si, o complexo fica em silêncio.",
};
const Texts kGateBBlast = {
    "Behind you, the alpha warhead goes off. The facility is gone.",
    "Позади взрывается боеголовка «Альфа». Комплекса больше нет.",
    "Za tobą wybucha głowica Alfa. Kompleksu już nie ma.",
    "身后的阿尔法弹头爆炸了。设施不复存在。",
    "Hinter dir detoniert der Alpha-Sprengkopf. Die Anlage ist fort.",
    "Derrière vous, l'ogive Alpha explose. Le complexe n'existe plus.",
    "Alle tue spalle esplode la testata Alfa. Il complesso non c'è più.",
    "A tu espalda estalla la ojiva Alfa. El complejo ya no existe.",
    "Atrás de si, a ogiva Alfa explode. O complexo desapareceu.",
};

// A lever on the panel: "Turned" moves the handle down.
Object& Lever(Object& root, const std::string& name, Vec2 at, std::function<void()> turn) {
  // Both pictures share one place and size, and "Down" starts hidden to match "Turned" starting at
  // 0. A click only calls `turn` and leaves the parameter alone: the handle moves when whoever
  // holds the returned object's Animator changes "Turned".
  Object& lever = root.engine().Create(name, &root);
  lever.localPosition = at;
  kit::Sprite(lever, "Up", "lever_up", {0, 0}, {110, 180}, 30);
  kit::Sprite(lever, "Down", "lever_down", {0, 0}, {110, 180}, 30).SetActive(false);
  auto& hit = lever.Add<PointerHandler>();
  hit.size = {110, 180};
  hit.onClick = [turn](const PointerEvent&) { turn(); };
  auto up = std::make_shared<Clip>();
  up->length = 0.1f;
  // Each clip sets both pictures, one shown and one hidden, so entering either state leaves
  // exactly one handle in view. If a clip showed just its own picture, the other would stay drawn
  // at the same spot.
  up->tracks = {kit::Show("Up", {{0, true}}), kit::Show("Down", {{0, false}})};
  auto down = std::make_shared<Clip>();
  down->length = 0.1f;
  down->tracks = {kit::Show("Up", {{0, false}}), kit::Show("Down", {{0, true}})};
  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Bool, "Turned", 0}};
  ctl->states = {{"Up", up, 1}, {"Down", down, 1}};
  // The -1 goes with a condition: the handle follows "Turned" in either direction without waiting
  // for the 0.1 second clip to end.
  ctl->transitions = {{"Up", "Down", {{"Turned", AC::Condition::Op::True}}, -1},
                      {"Down", "Up", {{"Turned", AC::Condition::Op::False}}, -1}};
  lever.Add<Animator>().controller = ctl;
  return lever;
}

// The two locks share their art and size and differ in name, place, prompt and accepted cards. The
// card list comes in by value and is moved into the result, so callers can pass the constants
// above and keep them intact.
rooms::InteractRoom Lock(std::string name, Vec2 at, const Texts& prompt, std::vector<int> cards) {
  rooms::InteractRoom r;
  r.name = std::move(name);
  r.closedArt = "gate_lock";
  r.openArt = "gate_unlocked";
  r.at = at;
  r.size = {130, 160};
  r.prompt = prompt;
  r.needs = std::move(cards);
  return r;
}

}  // namespace

// The controller on the root ties the room together. It holds the lock's prop as `Interacted`,
// each lever's click calls one of its turn methods, and it keeps the levers' animators and the two
// texts, so it can answer a click in both picture and words.
TemplateRef WarheadRoom() {
  return MakeTemplate("WarheadRoom", [](Object& root) {
    rooms::SceneFrame(root, "bg_lab", kWarheadPrompt);
    kit::Sprite(root, "Panel", "gate_warhead", {310, 130}, {360, 250}, 20);
    kit::FixedLabel(root, "Title", "ALPHA WARHEAD", {310, 217}, {300, 36}, 26, kit::kDanger);
    auto& room = root.Add<Alpha_controller>();
    room.Interacted =
        rooms::SceneProp(root, Lock("WarheadLock", {-110, 60}, kWarheadPrompt, kWarheadCards)).ref();
    room.turnSound = kit::Sound("warhead_lever");
    // The levers call the controller and the controller needs the levers' animators, so the
    // component is added first and its Ref is copied into both clicks. Each click tests the Ref,
    // and does nothing when the controller is no longer there.
    Ref<Alpha_controller> self = room.ref(&room);
    Object& arm = Lever(root, kArmLever, {185, -175}, [self] {
      if (self) self->Turn1();
    });
    Object& launch = Lever(root, kLaunchLever, {445, -175}, [self] {
      if (self) self->Turn2();
    });
    // Lever puts the Animator on the object it returns, so these lookups have to come after both
    // calls.
    room.turn1_anim = RefOf<Animator>(&arm);
    room.turn2_anim = RefOf<Animator>(&launch);
    // Each lever's word on a plate of its own, between the panel and the
    // lever, room for three lines: the longest (Russian, locked) stays
    // readable instead of shrinking to a speck.
    auto label = [&root](const char* plate, const char* name, float x, Color color) {
      // The numbers are tight. Plates 250 wide around x 185 and 445 cover 60 to 310 and 320 to
      // 570, 10 units apart. Their height of 86 around y -40 covers -83 to 3, between the panel's
      // lower edge at 5 and the levers' top at -85. A larger plate would run into a neighbour.
      Object& p = kit::Panel(root, plate, {0.05f, 0.06f, 0.07f, 0.92f}, {x, -40}, {250, 86}, 28);
      // The text starts empty and is handed to the controller through the returned Ref. Its 238 by
      // 78 box leaves 6 units free at the plate's sides and 4 above and below.
      Text& t = *kit::FixedLabel(p, name, "", {0, 0}, {238, 78}, 24, color).Get<Text>();
      t.minSize = 17;
      return RefOf<Text>(&t.gameObject());
    };
    room.turn1Text = label("ArmPlate", "ArmText", 185, kit::kAmber);
    room.turn2Text = label("LaunchPlate", "LaunchText", 445, kit::kDanger);
  });
}

// `sequence` is captured by copy, so the builder keeps its own handle on the scene and does not
// depend on the caller's argument still being alive when the room is built.
TemplateRef GateBEntrance(const TemplateRef& sequence) {
  return MakeTemplate("GateBEntrance", [sequence](Object& root) {
    GetManager& bridge = rooms::SceneFrame(root, "bg_corridor", kGatePrompt);
    kit::FixedLabel(kit::Sprite(root, "Gate", "gate_b", {60, -40}, {560, 416}, 5), "Letter", "B", {0, 10},
                    {200, 160}, 120, kit::kAmber);
    auto& gate = root.Add<GateBEnterance>();
    gate.GetManager = bridge.ref(&bridge);
    gate.NextScene = sequence;
    gate.Iteracted = rooms::SceneProp(root, Lock("GateLock", {450, -60}, kGatePrompt, kGateCards)).ref();
  });
}

// One animator on the root drives this scene by clip events, with no input from the player. State
// "B1" is the walk out and leads to the calm text; the trigger "ToB2" switches to "B2", the blast.
// Both clips finish with "EdEnabling". The event names are plain strings, so renaming a method
// they stand for gives no compile error here.
TemplateRef GateBSequence() {
  return MakeTemplate("GateBSequence", [](Object& root) {
    Engine& e = root.engine();
    // Needed before the last line of this builder, which fetches this AudioSource from the root
    // and uses it at once to play the siren.
    root.Add<AudioSource>();
    // The other rooms here get their GetManager from SceneFrame. This scene draws its own backdrop
    // without that frame, so it adds one itself.
    root.Add<GetManager>();
    root.Add<HudAside>();
    // The last number sets the depth: the outside at -100, the flash at -70, the gate at -50, the
    // subject at 10 and the text bands at 40. The flash has to stay between the first and the
    // third to go off behind the gate and still cover the sky.
    kit::Sprite(root, "Outside", "ending_surface", {0, 0}, {kDesignWidth, kDesignHeight}, -100);
    kit::FixedLabel(kit::Sprite(root, "Gate", "gate_b", {0, -40}, {420, 312}, -50), "Letter", "B", {0, 10},
                    {150, 120}, 90, kit::kAmber);
    Object& subject = kit::Sprite(root, "Subject", "subject", {0, -90}, {90, 180}, 10);
    facility::Hat(subject, "classD", {90, 180});
    // "Calm" and "Blast" both start hidden and use the same band at y 250, so they are
    // alternatives: showing both would print one text over the other.
    Object& calm = e.Create("Calm", &root);
    kit::Panel(calm, "Band", {0, 0, 0, 0.6f}, {0, 250}, {kDesignWidth, 110}, 40);
    kit::Label(calm, "Text", kGateBCalm, {0, 250}, {1160, 96}, 34);
    calm.SetActive(false);
    Object& blast = e.Create("Blast", &root);
    // Far behind the gate the player has just left.
    kit::Sprite(blast, "Flash", "gate_blast", {0, 0}, {1100, 1100}, -70);
    kit::Panel(blast, "Band", {0, 0, 0, 0.6f}, {0, 250}, {kDesignWidth, 110}, 40);
    kit::Label(blast, "Text", kGateBBlast, {0, 250}, {1160, 96}, 34, kit::kDanger);
    blast.SetActive(false);

    auto& seq = root.Add<GateB_Nuclear>();
    seq.objectToActivateNoEx = calm.ref();
    seq.objectToActivateEx = blast.ref();
    auto& ending = root.Add<StartEndingUI>();
    ending.objectToDeactive = subject.ref();
    ending.title = endings::EscapedTitle();  // armed or not, the player walks out free

    // The walk out: the warhead may begin to tick (radiation), then at the
    // gate its fate shows. Armed, it goes off behind the player.
    auto out = std::make_shared<Clip>();
    out->name = "WalkOut";
    out->length = 7;
    // The subject sinks 80 units in 3 seconds, arriving just as "EdNuclear" comes. If "ToB2" is
    // set at that moment, the walk is left before its 3.5 and 7 second events: the calm text stays
    // hidden and the ending comes from the blast clip, about 8 seconds in instead of 7.
    out->tracks = {kit::Move("Subject", {0, -90, 0}, {0, -170, 0}, 3)};
    out->events = {
        {1.0f, "StartNuclear"}, {3.0f, "EdNuclear"}, {3.5f, "ActivateObjectNoEx"}, {7.0f, "EdEnabling"}};
    auto boom = std::make_shared<Clip>();
    boom->name = "Blast";
    boom->length = 5;
    // The flash grows from 0.2 to 1.4 of its 1100 units, from 220 to 1540 across. It starts
    // smaller than the 420 by 312 gate in front of it and spreads out past its edges.
    boom->tracks = {
        {"Blast/Flash", Clip::Property::Scale, {{0, {0.2f, 0.2f, 1, 0}}, {1.2f, {1.4f, 1.4f, 1, 0}}}},
        kit::Fade("Blast/Flash", {1, 1, 1, 1}, 1, 0.35f, 3, 1.2f)};
    // Event 0.0 shows the parent "Blast" as the clip starts; without it the tracks would animate a
    // hidden flash.
    boom->events = {{0.0f, "ActivateObjectEx"}, {5.0f, "EdEnabling"}};
    auto ctl = std::make_shared<AC>();
    ctl->params = {{AC::Param::Type::Trigger, "ToB2", 0}};
    ctl->states = {{"B1", out, 1}, {"B2", boom, 1}};
    // There is no way back from "B2", so once the blast has begun the calm ending cannot follow
    // it.
    ctl->transitions = {{"B1", "B2", {{"ToB2", AC::Condition::Op::Trigger}}, -1}};
    auto& anim = root.Add<Animator>();
    anim.controller = ctl;
    seq.edAnim = anim.ref(&anim);
    root.Get<AudioSource>()->PlayOneShot(kit::Sound("gate_siren"), 0.7f);
  });
}

// The subject walks right from the frame's starting place, through the arc at x 40, to the exit at
// 480. Holding the button starts and stops the walk, the gate component has the arc to switch, and
// the subject's own trigger meets whatever it touches. The gate component is added late because it
// takes Refs to the pieces built before it.
TemplateRef TeslaGate() {
  return MakeTemplate("TeslaGate", [](Object& root) {
    Engine& e = root.engine();
    GetManager& bridge = rooms::SceneFrame(root, "bg_hazard", kTeslaPrompt);
    // The result is used unchecked, so SceneFrame has to have run first and put a child of this
    // name under the root.
    Object& subject = *root.Find(rooms::kSubject);
    // The subject's box is 70 wide and so is the arc's, which makes them overlap while the
    // subject's centre is within 70 units of x 40, roughly from -30 to 110. The arc's picture is
    // 150 wide, so its outer edges do not touch. The subject, arc and exit boxes all set is3D;
    // change them together.
    subject.Add<BoxCollider2D>(Vec2{70, 200}, true).is3D = true;
    subject.Add<Rigidbody2D>().kinematic = true;
    subject.Add<StrikeTrigger>().GetManager = bridge.ref(&bridge);
    auto walk = std::make_shared<Clip>();
    walk->length = 0.5f;
    walk->loop = true;
    // The empty path means the animator's own object. The step is a squash of the scale, not a
    // move, because the gate component is given this same object as `PlayerTransform` along with a
    // speed, and a position track would compete with that.
    walk->tracks = {{"",
                     Clip::Property::Scale,
                     {{0, {1, 1, 1, 0}}, {0.25f, {1.04f, 0.96f, 1, 0}}, {0.5f, {1, 1, 1, 0}}}}};
    auto ctl = std::make_shared<AC>();
    ctl->params = {{AC::Param::Type::Bool, "isWalking", 0}};
    ctl->states = {{"Stand", nullptr, 1}, {"Walk", walk, 1}};
    ctl->transitions = {{"Stand", "Walk", {{"isWalking", AC::Condition::Op::True}}, -1},
                        {"Walk", "Stand", {{"isWalking", AC::Condition::Op::False}}, -1}};
    auto& anim = subject.Add<Animator>();
    anim.controller = ctl;

    // Turned half round so that it faces its twin. The coils cover y -30 to 270 and -380 to -80,
    // leaving a gap of 50, and the arc, from -330 to 90 at depth 26, is drawn across both.
    kit::Sprite(root, "CoilTop", "gate_tesla", {40, 120}, {100, 300}, 5).localEulerAngles = {0, 0, 180};
    kit::Sprite(root, "CoilBottom", "gate_tesla", {40, -230}, {100, 300}, 5);
    Object& strike = kit::Sprite(root, gates::kStrike, "gate_arc", {40, -120}, {150, 420}, 26);
    strike.tag = "Strike";
    strike.Add<BoxCollider2D>(Vec2{70, 420}, true).is3D = true;
    // An empty object used as a signal, not a picture. The looping clip hides it at the start of
    // each 0.4 second round and shows it from 0.35, and the gate component holds a Ref to it.
    Object& after = e.Create("AfterStrike", &strike);
    after.SetActive(false);
    auto arc = std::make_shared<Clip>();
    arc->length = 0.4f;
    arc->loop = true;
    arc->tracks = {kit::Show("AfterStrike", {{0, false}, {0.35f, true}})};
    // The clip itself is marked as looping, so the arc repeats despite the helper's name. The
    // strike is hidden only after this setup and is handed to the gate component as
    // `StrikeObject`.
    kit::PlayOnce(strike, arc);
    strike.SetActive(false);

    Object& exit = kit::Sprite(root, gates::kExit, "gate_exit", {480, -150}, {140, 105}, 5);
    kit::Label(exit, "Sign", kExitText, {0, 0}, {120, 60}, 30, {0.45f, 1, 0.6f, 1});
    exit.tag = "Finish";
    // The box is much narrower than the 140 unit picture, so the subject is well onto the exit
    // before they meet: its centre is then near 480 - 20 - 35 = 425.
    exit.Add<BoxCollider2D>(Vec2{40, 300}, true).is3D = true;

    auto& gate = root.Add<TeslaGateScene>();
    gate.ExitPose = exit.ref();
    gate.PlayerTransform = subject.ref();
    gate.speed = 170;
    gate.StrikeObject = strike.ref();
    gate.AfterStrike = after.ref();
    gate.anim = anim.ref(&anim);
    gate.impact = kit::Sound("tesla_crackle");
    gate.impact1 = kit::Sound("tesla_discharge");
    gate.timer = 0;
    Ref<TeslaGateScene> self = gate.ref(&gate);
    // The click handler is empty on purpose: a click comes after the release, while walking has to
    // begin on the press and end on the release. The handler added below supplies those two.
    Object& button = kit::TextButton(root, gates::kWalk, kWalkText, {-330, 160}, {220, 90}, [] {});
    auto& hold = button.Add<PointerHandler>();
    hold.onDown = [self](const PointerEvent&) {
      if (self) self->WalkingEnable();
    };
    hold.onUp = [self](const PointerEvent&) {
      if (self) self->WalkingDisable();
    };
  });
}

}  // namespace fr::gates
