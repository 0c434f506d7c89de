// The power and control rooms: the power distribution room, the remote door
// control, the camera room, the secure minigame and the level 3 entrance.
#include <algorithm>

#include "content/facility_kit.h"
#include "content/facility_scenes.h"
#include "content/minigame_room.h"
#include "items/interact.h"
#include "run/clue.h"
#include "scenes/energy_controller.h"
#include "scenes/enterence.h"
#include "scenes/goven_controller.h"
#include "scenes/minigame_units.h"
#include "scenes/rdc_controller.h"
#include "scenes/screamer.h"
#include "scenes/secure_minigame.h"
#include "scenes/time_left.h"

namespace fr::facility {

namespace {

using PT = AC::Param::Type;
using Op = AC::Condition::Op;

// Like the other text tables here, this one holds nine strings in a fixed order: English, Russian,
// Polish, Chinese, German, French, Italian, Spanish, Portuguese. A new line has to keep that
// order. The 86 told to the player is the 0.86 at which PowerRoom draws its amber mark on the
// door's meter, so the two change together.
const Texts kPowerPrompt = {
    "Route power to the door: it opens at 86. Below 30 on either side, everything trips.",
    "Подайте питание на дверь: она откроется на 86. Ниже 30 с любой стороны — всё выбьет.",
    "Skieruj zasilanie do drzwi: otworzą się przy 86. Poniżej 30 po którejś stronie wszystko wyskoczy.",
    "把电力输送到门上：达到 86 门就会打开。任何一侧低于 30，全部跳闸。",
    "Leite den Strom zur Tür: Bei 86 öffnet sie. Unter 30 auf einer Seite fliegt alles raus.",
    "Envoyez le courant vers la porte : elle s'ouvre à 86. Sous 30 d'un côté, tout disjoncte.",
    "Porta corrente alla porta: si apre a 86. Sotto 30 da una parte, salta tutto.",
    "Lleva la energía a la puerta: se abre a 86. Por debajo de 30 en cualquier lado, todo salta.",
    "Leve energia à porta: ela abre em 86. Abaixo de 30 em qualquer lado, tudo desarma.",
};
const Texts kDoorLabel = {"Door", "Дверь", "Drzwi", "门", "Tür", "Porte", "Porta", "Puerta", "Porta"};
const Texts kLabLabel = {"Lab",  "Лаборатория", "Laboratorium", "实验室",     "Labor",
                         "Labo", "Laboratorio", "Laboratorio",  "Laboratório"};
const Texts kRdcPrompt = {
    "The remote door control. Throw the switch.",
    "Пульт дистанционного управления дверью. Переключите рубильник.",
    "Zdalne sterowanie drzwiami. Przełącz przełącznik.",
    "远程门控。拨动开关。",
    "Die Fernsteuerung der Tür. Leg den Schalter um.",
    "La commande à distance de la porte. Basculez l'interrupteur.",
    "Il comando a distanza della porta. Aziona l'interruttore.",
    "El control remoto de la puerta. Acciona el interruptor.",
    "O controle remoto da porta. Acione o interruptor.",
};
const Texts kCameraPrompt = {
    "Something watches you through the camera. Switch it off, or leave by the door.",
    "Что-то следит за вами через камеру. Выключите её или уходите через дверь.",
    "Coś obserwuje cię przez kamerę. Wyłącz ją albo wyjdź drzwiami.",
    "有什么东西正通过摄像头盯着你。关掉它，或者从门离开。",
    "Etwas beobachtet dich durch die Kamera. Schalte sie ab oder geh durch die Tür.",
    "Quelque chose vous observe par la caméra. Éteignez-la, ou sortez par la porte.",
    "Qualcosa ti osserva dalla telecamera. Spegnila, o esci dalla porta.",
    "Algo te observa por la cámara. Apágala o sal por la puerta.",
    "Algo observa você pela câmera. Desligue-a ou saia pela porta.",
};
const Texts kSecurePrompt = {
    "Reach the beacon while the guard makes his rounds. Don't let him touch you.",
    "Доберитесь до маяка, пока охранник делает обход. Не дайте ему вас коснуться.",
    "Dotrzyj do latarni, gdy strażnik robi obchód. Nie daj się mu dotknąć.",
    "趁警卫巡逻时到达信标。别让他碰到你。",
    "Erreiche das Signal, während der Wächter seine Runde dreht. Lass dich nicht von ihm berühren.",
    "Atteignez la balise pendant la ronde du garde. Ne le laissez pas vous toucher.",
    "Raggiungi il segnale mentre la guardia fa il giro. Non farti toccare.",
    "Llega a la baliza mientras el guardia hace su ronda. Que no te toque.",
    "Chegue ao sinalizador enquanto o guarda faz a ronda. Não deixe que ele toque em você.",
};
const Texts kEntrancePrompt = {
    "The way down to level 3. Drop a keycard of level 3 or higher on the door.",
    "Спуск на уровень 3. Приложите к двери ключ-карту 3-го уровня или выше.",
    "Zejście na poziom 3. Przyłóż do drzwi kartę poziomu 3 lub wyższego.",
    "通往三级的通道。把三级或更高级的门禁卡拖到门上。",
    "Der Weg hinab zu Stufe 3. Zieh eine Karte der Stufe 3 oder höher auf die Tür.",
    "Le passage vers le niveau 3. Posez sur la porte une carte de niveau 3 ou plus.",
    "La via per il livello 3. Trascina sulla porta una tessera di livello 3 o superiore.",
    "El paso al nivel 3. Arrastra a la puerta una tarjeta de nivel 3 o superior.",
    "A passagem para o nível 3. Arraste para a porta um cartão de nível 3 ou superior.",
};

// A lever drawn up or down by its bool "isLeft".
Animator& Lever(Object& lever, Vec2 size) {
  // Both pictures lie on the same spot and the same layer, so just one of them may be active at a
  // time. Each clip therefore keys both: the one it shows and the one it hides.
  kit::Sprite(lever, "Up", "lever_up", {0, 0}, size, 20);
  kit::Sprite(lever, "Down", "lever_down", {0, 0}, size, 20);
  auto up = MakeClip("Up", 0.1f, {kit::Show("Up", {{0, true}}), kit::Show("Down", {{0, false}})});
  auto down = MakeClip("Down", 0.1f, {kit::Show("Up", {{0, false}}), kit::Show("Down", {{0, true}})});
  // The bool starts at 0, which fits "Up", the first state. Setting isLeft to true leads to
  // "Down", and false leads back, so the lever can be thrown any number of times.
  return Machine(lever, {{PT::Bool, "isLeft", 0}}, {{"Up", up, 1}, {"Down", down, 1}},
                 {{"Up", "Down", {{"isLeft", Op::True}}, -1}, {"Down", "Up", {{"isLeft", Op::False}}, -1}});
}

// A wall switch drawn on or off by its bool "Enabled".
Animator& WallSwitch(Object& sw, Vec2 size, bool onWhenTrue) {
  // The pictures are stacked as in Lever. What differs is onWhenTrue, which says whether "Enabled"
  // being true is drawn as on or as off; the clips themselves don't depend on it.
  kit::Sprite(sw, "On", "switch_on", {0, 0}, size, 20);
  kit::Sprite(sw, "Off", "switch_off", {0, 0}, size, 20);
  auto lit = MakeClip("On", 0.1f, {kit::Show("On", {{0, true}}), kit::Show("Off", {{0, false}})});
  auto dark = MakeClip("Off", 0.1f, {kit::Show("On", {{0, false}}), kit::Show("Off", {{0, true}})});
  const AC::Condition yes{"Enabled", Op::True}, no{"Enabled", Op::False};
  // The first state has to agree with the bool's starting 0. With onWhenTrue the list begins with
  // "Off" and true leads to "On"; without it the list begins with "On" and true leads to "Off".
  // The conditions on the two transitions swap along with it, so picture and bool stay in step
  // from the first frame.
  return Machine(sw, {{PT::Bool, "Enabled", 0}},
                 {{onWhenTrue ? "Off" : "On", onWhenTrue ? dark : lit, 1},
                  {onWhenTrue ? "On" : "Off", onWhenTrue ? lit : dark, 1}},
                 {{"Off", "On", {onWhenTrue ? yes : no}, -1}, {"On", "Off", {onWhenTrue ? no : yes}, -1}});
}

// A meter that only shows: a cover over it keeps taps from sliding it.
Slider& Meter(Object& root, const std::string& name, Vec2 at, float max, Color fill) {
  // The slider is only a display here; its value is left to the controller that gets the
  // reference. Width and place matter to the caller, since PowerRoom works out its mark from a bar
  // 340 wide.
  Object& o = root.engine().Create(name, &root);
  o.localPosition = at;
  auto& s = o.Add<Slider>();
  s.size = {340, 40};
  s.maxValue = max;
  s.fill = fill;
  // The cover is fully transparent and 20 larger than the bar each way, 360 by 60, so it overlaps
  // the bar's edges by 10 on each side. Layer 30 puts it above the bar; whatever must be seen over
  // it needs a higher layer, as the OpensAt mark has with 31.
  kit::Panel(root, name + "Cover", {0, 0, 0, 0}, at, s.size + Vec2{20, 20}, 30);
  return s;
}

}  // namespace

TemplateRef PowerRoom() {
  // The builder holds no rules of play itself. It places the pictures, gives Energy_controller
  // references to them, and turns taps into Turn_Energy calls; the levers, numbers, meters, open
  // door and shock are then in the controller's hands.
  return MakeTemplate("PowerRoom", [](Object& root) {
    GetManager& bridge = Room(root, "bg_maintenance", kPowerPrompt);
    Engine& e = root.engine();
    auto& p = root.Add<Energy_controller>();
    p.manager = bridge.ref(&bridge);
    p.clickClip = kit::Sound("lever");
    p.openClip = kit::Sound("end_door");
    p.shockClip = kit::Sound("power_shock");
    // The bar works on the controller's own timer and limit, so there is one clock for the room
    // and not a second copy to keep in step.
    TimeLeft& left = kit::TimeBar(root, root, p.timer, Energy_controller::kTimeLimit);
    // This is a plain pointer to a field of the controller, not a checked Ref. It holds only as
    // long as the controller does, so the bar must not outlive it.
    left.decided = &p.isAccess;
    kit::Panel(root, "LeverBoard", {0.05f, 0.06f, 0.07f, 0.85f}, {-290, -20}, {560, 380}, 8);
    // The tap handlers keep this Ref and test it before each call, so a tap that comes after the
    // controller is gone does nothing.
    Ref<Energy_controller> self = p.ref(&p);
    for (int k = 0; k < 3; ++k) {
      Object& lever = e.Create("Lever" + std::to_string(k), &root);
      // The levers stand at x -470, -290 and -110, the middle one on the centre of the board.
      // Their tap areas are 140 wide and 180 apart, which leaves a gap of 40, so one tap can't
      // reach two levers.
      lever.localPosition = {-470.0f + 180.0f * float(k), -70};
      auto& anim = Lever(lever, {120, 200});
      // The index k ties three things together: this animator, the number above the lever and the
      // argument of Turn_Energy. They must keep the same order, or a tap would turn one lever and
      // show another's amount.
      p.turnAnimDF[std::size_t(k)] = anim.ref(&anim);
      Object& number = kit::FixedLabel(root, "Amount" + std::to_string(k), "",
                                       {-470.0f + 180.0f * float(k), 90}, {140, 60}, 40, kit::kAmber);
      p.numberText[std::size_t(k)] = RefOf<Text>(&number);
      TapArea(
          root,
          [self, k] {
            if (self) self->Turn_Energy(k);
          },
          lever.localPosition.xy(), {140, 220}, 40);
    }
    kit::Label(root, "DoorLabel", kDoorLabel, {300, 170}, {340, 44}, 30);
    kit::Label(root, "LabLabel", kLabLabel, {300, 50}, {340, 44}, 30);
    // The 1.7 given here and the width of 340 are built into the OpensAt mark. The bar is centred
    // on 300 and begins at 130; 0.86 of 1.7 along it is 172 further, so the mark stands at x 302.
    // If the bar is moved, resized or given another maximum, the mark's formula has to follow.
    auto& door = Meter(root, "DoorPower", {300, 120}, 1.7f, {0.35f, 0.9f, 0.5f, 1});
    auto& other = Meter(root, "LabPower", {300, 0}, 1.7f, {0.95f, 0.7f, 0.25f, 1});
    p.doorSlider = door.ref(&door);
    p.otherSlider = other.ref(&other);
    // The mark the door needs.
    kit::Panel(root, "OpensAt", kit::kAmber, {300 - 170 + 340 * 0.86f / 1.7f, 120}, {4, 52}, 31);
    // The closed door stays in place for good. The open one lies exactly over it, one layer
    // higher, so showing that single object is enough to open the door.
    kit::Sprite(root, "Door", "door_closed", {420, -170}, {150, 230}, 6);
    Object& open = kit::Sprite(root, "DoorOpen", "door_open", {420, -170}, {150, 230}, 7);
    open.SetActive(false);
    p.end = open.ref();
    // The flash starts at alpha 0 and sits on layer 60, above the levers, meters and tap areas of
    // this room.
    Object& shock = kit::Panel(root, "Shock", {1, 0.85f, 0.3f, 0}, {0, -48}, {kDesignWidth, 624}, 60);
    shock.Get<Image>()->raycastTarget = false;  // a flash, not a wall
    // The fade runs from 0.6 to 0 in the clip's whole half second. It ends as clear as the panel
    // was at the start, so nothing of it lingers in "Calm", which has no clip to reset it.
    auto flash = MakeClip("Shock", 0.5f, {kit::Fade("", {1, 0.85f, 0.3f, 1}, 0.6f, 0, 0.5f)});
    // The shock can be triggered from whichever state the panel is in, so a second one during a
    // flash still counts. The way back to "Calm" has no condition: nobody has to end the flash.
    auto& shockAnim = Machine(shock, {{PT::Trigger, "shock", 0}}, {{"Calm", nullptr, 1}, {"Shock", flash, 1}},
                              {{"*", "Shock", {{"shock", Op::Trigger}}, -1}, {"Shock", "Calm", {}, 1}});
    p.shockAnim = shockAnim.ref(&shockAnim);
  });
}

TemplateRef RemoteDoorControl() {
  // The smallest of these rooms: one switch whose tap calls RDCChange. The controller gets the
  // switch's animator and the label, and the builder sets neither of them afterwards.
  return MakeTemplate("RemoteDoorControl", [](Object& root) {
    GetManager& bridge = Room(root, "bg_lab", kRdcPrompt);
    Engine& e = root.engine();
    kit::Sprite(root, "Console", "terminal_on", {-200, -130}, {300, 250}, 5);
    Object& sw = e.Create("Switch", &root);
    sw.localPosition = {220, -40};
    // Here true is drawn as on, the opposite of the switch in CameraRoom.
    auto& anim = WallSwitch(sw, {130, 180}, true);
    Object& label = kit::FixedLabel(root, "SwitchLabel", "", {220, 90}, {360, 60}, 34, kit::kAmber);
    auto& r = root.Add<RDCcontroller>();
    r.text = RefOf<Text>(&label);
    r.GetManager = bridge.ref(&bridge);
    r.animator = anim.ref(&anim);
    Ref<RDCcontroller> self = r.ref(&r);
    // The tap area is larger than the 130 by 180 switch by 20 on each side, which forgives a
    // finger that lands beside it.
    TapArea(
        root,
        [self] {
          if (self) self->RDCChange();
        },
        {220, -40}, {170, 220}, 40);
  });
}

TemplateRef CameraRoom(const TemplateRef& behindDoor) {
  // The template for the room behind the door is captured by value. The lambda can run after
  // CameraRoom has returned, when a captured reference to the parameter might no longer be valid.
  return MakeTemplate("CameraRoom", [behindDoor](Object& root) {
    GetManager& bridge = Room(root, "bg_checkpoint", kCameraPrompt);
    Engine& e = root.engine();
    kit::Sprite(root, "Camera", "control_camera", {-420, 190}, {200, 110}, 5);
    // The dark monitor lies under the camera's picture, in the same place and one layer lower.
    // Hiding the picture is thus all it takes to show the screen as off.
    kit::Sprite(root, "Monitor", "control_monitor_off", {-150, -60}, {360, 280}, 5);
    // The camera's picture tells the player whether it still watches.
    Object& picture = kit::Sprite(root, "CameraPicture", "control_monitor", {-150, -60}, {360, 280}, 6);
    picture.Add<Clue>();
    // The scare: it startles (the camera is the room's danger, not a
    // sickness) and takes itself away a second later; the camera shows it
    // again at each step. A tap goes through it: the switch under it still
    // turns the camera off, and the door still opens.
    Object& scare = kit::Sprite(root, "Screamer", "hazard_screamer", {0, -20}, {900, 620}, 60);
    scare.Get<Image>()->raycastTarget = false;
    // The scare is hidden while the room is built, so entering the room doesn't begin with it.
    scare.SetActive(false);
    scare.Add<screamer>().sickens = false;
    Object& sw = e.Create("Switch", &root);
    sw.localPosition = {170, -40};
    // "Enabled" is true while the camera is off: the switch is down then.
    auto& anim = WallSwitch(sw, {110, 160}, false);
    // The word on the label speaks of the camera, while the animator's bool of the same name means
    // the reverse. At the start the camera is on, the label says "Enabled", the bool is false and
    // the switch is drawn on.
    Object& label = kit::Label(root, "SwitchLabel",
                               {"Enabled", "Включено", "Włączone", "已启用", "Aktiviert", "Activé",
                                "Abilitato", "Activado", "Activado"},
                               {170, 80}, {300, 56}, 30, kit::kAmber);
    kit::Sprite(root, "Door", "door_closed", {450, -110}, {200, 320}, 5);
    auto& g = root.Add<Goven_Controller>();
    g.screamerClip = kit::Sound("camera_scare");
    g.turnClip = kit::Sound("click");
    // This has to match the opening look set above: picture shown, switch on, label "Enabled".
    // Starting with true would need all three changed too.
    g.cameraDisabled = false;
    g.screamer = scare.ref();
    g.govenImage = picture.ref();
    g.Scene = behindDoor;
    g.turnAnim = anim.ref(&anim);
    g.turnText = RefOf<Text>(&label);
    g.manager = bridge.ref(&bridge);
    Ref<Goven_Controller> self = g.ref(&g);
    // Both tap areas are on layer 40, under the scare on layer 60. They can be reached during a
    // scare only because its image takes no taps.
    TapArea(
        root,
        [self] {
          if (self) self->Disabler();
        },
        {170, -40}, {150, 200}, 40);
    TapArea(
        root,
        [self] {
          if (self) self->GoDoor();
        },
        {450, -110}, {200, 320}, 40);
  });
}

TemplateRef SecureMinigame() {
  return MakeTemplate("SecureMinigame", [](Object& root) {
    // A minigame room: the player walks with the joystick, walls stop the
    // figure, and the beacon across the room is the way out.
    minigame::Room r = minigame::Build(root, "chase_floor", {-10, 0}, kSecurePrompt);
    Engine& e = root.engine();
    // The beacon is at x 10 and the player starts at x -10, so the straight way leads through the
    // guard's round, which spans x from -5 to 5.
    Object& goal = minigame::Trigger(root, "Beacon", "Finish", "control_beacon", {10, 0}, {2.2f, 2.2f});
    // The full name is needed: inside this namespace the plain one finds the function
    // SecureMinigame being defined here, not the component.
    auto& s = goal.Add<::fr::SecureMinigame>();
    // The guard's rounds: the corners of a square in the middle of the room.
    const Vec2 points[4] = {{-5, 2.5f}, {5, 2.5f}, {5, -2.5f}, {-5, -2.5f}};
    // The corners run clockwise from the upper left, and the loop index is also the slot in s.pos,
    // so the order of the array is the order of the points the component gets.
    for (std::size_t i = 0; i < 4; ++i) {
      // The points are children of the room and not of the guard. Under the guard they would move
      // along with him and he could never reach them.
      Object& p = e.Create("Point" + std::to_string(i), &root);
      p.localPosition = InUnits(points[i].x, points[i].y);
      // The mark lies one unit below its point because the guard's picture is two units tall and
      // centred: that is where his feet are when he stands on the point.
      kit::Panel(p, "Mark", {0.98f, 0.72f, 0.25f, 0.35f}, {0, -1.0f * kMinigameUnit},
                 {1.4f * kMinigameUnit, 0.3f * kMinigameUnit}, 2);
      s.pos[i] = p.ref();
    }
    // The bot looks this object up by the name "Guard" to keep 2.5 units away from it. Under
    // another name the bot would walk through the room without avoiding him.
    Object& guard = e.Create("Guard", &root);
    guard.localPosition = InUnits(points[0].x, points[0].y);
    // The picture is a child of its own, so it can be turned through ObjectToRotate while the
    // guard's collider stays as it is.
    Object& look = minigame::Figure(guard, "Visual", "control_guard", {}, {1.0f, 2.0f}, 28);
    // The guard catches a player he touches.
    guard.Add<BoxCollider2D>(Vec2{0.6f * kMinigameUnit, 1.6f * kMinigameUnit}, true);
    // The box that catches is 0.6 by 1.6 units, smaller than the 1 by 2 picture, so brushing the
    // picture's edge is not yet a touch.
    guard.Add<SecureGuard>().GetManager = r.bridge->ref(r.bridge);
    s.npc = guard.ref();
    s.ObjectToRotate = look.ref();
    s.speed = 1.8f;  // slower than the player walks
    s.GetManager = r.bridge->ref(r.bridge);
  });
}

TemplateRef LevelThreeEntrance(const TemplateRef& next) {
  return MakeTemplate("LevelThreeEntrance", [next](Object& root) {
    Room(root, "bg_checkpoint", kEntrancePrompt);
    Engine& e = root.engine();
    Hat(kit::Sprite(root, "Subject", "subject", {-380, -150}, {120, 240}, 10), "classD", {120, 240});
    // One object holds both the open door and the check mark, so a single SetActive shows them
    // together. Interact and Enterence both get a reference to it, and it is what links the card
    // on the door to the way on.
    Object& done = e.Create("Interacted", &root);
    kit::Sprite(done, "Open", "door_open", {250, -110}, {220, 340}, 21);
    kit::Sprite(done, "Check", "ui_check", {390, 60}, {72, 72}, 30);
    done.SetActive(false);
    Object& door = kit::Sprite(root, "Door", "door_closed", {250, -110}, {220, 340}, 20);
    door.tag = "Interact";
    door.Add<BoxCollider2D>(Vec2{220, 340}, true);
    // Both tints start hidden and only the clips below switch them, in step with the bools IsLight
    // and NotPass.
    kit::Panel(door, "Glow", {0.98f, 0.72f, 0.25f, 0.25f}, {0, 0}, {236, 356}, 21).SetActive(false);
    kit::Panel(door, "Refused", {0.95f, 0.2f, 0.15f, 0.3f}, {0, 0}, {236, 356}, 22).SetActive(false);
    // Of the four combinations only two show something: light without refusal shows the glow,
    // light with refusal shows the red. Without light both are hidden, whatever the second flag
    // says.
    auto look = [](bool light, bool refused) {
      return MakeClip(
          "Look", 0.1f,
          {kit::Show("Glow", {{0, light && !refused}}), kit::Show("Refused", {{0, light && refused}})});
    };
    const AC::Condition lit{"IsLight", Op::True}, unlit{"IsLight", Op::False}, pass{"NotPass", Op::False},
        refuse{"NotPass", Op::True};
    // The three conditions exclude one another and together cover all values of the two bools. As
    // each starts from any state, the look follows from the bools alone and not from what was
    // shown before. For instance, a lit door whose NotPass turns true goes straight from "Fits" to
    // "Refused".
    Machine(
        door, {{PT::Bool, "IsLight", 0}, {PT::Bool, "NotPass", 0}},
        {{"Off", look(false, false), 1}, {"Fits", look(true, false), 1}, {"Refused", look(true, true), 1}},
        {{"*", "Off", {unlit}, -1}, {"*", "Fits", {lit, pass}, -1}, {"*", "Refused", {lit, refuse}, -1}});
    auto& target = door.Add<Interact>();
    target.InteractType = Interact::kKeeps;
    target.NeededObject = {3, 4, 5, 6, 27};  // a keycard of level 3 or above
    target.Interacted = done.ref();
    target.Accept = kit::Sound("success");
    target.Denide = kit::Sound("alarm");
    kit::Panel(root, "Sign", {0.1f, 0.12f, 0.1f, 0.9f}, {250, 110}, {220, 56}, 25);
    // The sign is a fixed label, so its opening text is the same in all languages. It is handed to
    // Enterence below as textInteract.
    Object& sign = kit::FixedLabel(root, "SignText", "Level 3", {250, 110}, {200, 48}, 32, kit::kAmber);
    auto& entrance = root.Add<Enterence>();
    entrance.Interacted = done.ref();
    entrance.NextScene = next;
    entrance.textInteract = RefOf<Text>(&sign);
  });
}

}  // namespace fr::facility
