/*
 * Builds templates for the game's rooms and lists them in two pools. Most rooms here start with
 * Frame, which sets up the background, the subject and the GetManager bridge, and many add a Prop,
 * which the player taps or drops an item on. Prop returns an object that is inactive until the
 * prop has been used, and a component on the root gets it as Interacted; which component that is
 * decides what kind of room it becomes. The pools and their Kinds lists are matched by position,
 * while NavigatorOffers finds rooms by template name.
 */
#include "content/rooms.h"

#include "content/puzzles.h"
#include "content/facility_kit.h"
#include "content/facility_scenes.h"
#include "content/maintenance_rooms.h"
#include "content/chases.h"
#include "content/item_rooms.h"
#include "content/refining.h"

#include "items/interact.h"
#include "items/inventory_controller.h"
#include "items/item_ids.h"
#include "player/player_stats.h"
#include "run/break_scene.h"
#include "run/clue.h"
#include "run/get_manager.h"
#include "run/s_nav.h"
#include "run/story_scenes.h"

namespace fr::rooms {

using kit::Texts;

namespace {

constexpr Vec2 kSubjectAt{-380, -150};

// What every scene has: the bridge with the scene's information label, a
// sound source, the room and the test subject standing in it.
GetManager& Frame(Object& root, const std::string& background, const Texts& prompt) {
  // PlaySound looks for this source on the root, so rooms built on Frame can play sounds from
  // their click handlers.
  root.Add<AudioSource>();
  kit::Sprite(root, "Background", background, {0, 0}, {kDesignWidth, kDesignHeight}, -100);
  Object& subject = kit::Sprite(root, kSubject, "subject", kSubjectAt, {120, 240}, 10);
  facility::Hat(subject, "classD", {120, 240});
  subject.tag = "Player";
  // The collider is smaller than the 120 by 240 picture: 20 units less on each side, 10 less at
  // top and bottom.
  subject.Add<BoxCollider2D>(Vec2{80, 220}, true);
  // The label starts with the first language of the set. The bridge gets both the label and the
  // whole set of translations.
  Object& label = kit::ScenePrompt(root, prompt[0]);
  auto& bridge = root.Add<GetManager>();
  bridge.iTextBool = true;
  bridge.iText = RefOf<Text>(&label);
  bridge.translationString = prompt;
  return bridge;
}

void PlaySound(Object& root, const char* name, float volume) {
  if (auto* s = root.Get<AudioSource>()) s->PlayOneShot(kit::Sound(name), volume);
}

// The prop the player taps, or drops an item on: it turns into its used
// form (`Interacted`).
Object& Prop(Object& root, const InteractRoom& room) {
  // Builds both forms of the prop and returns the used one, still inactive. With room.needs set,
  // the prop becomes an item target and the function returns early, so the room's sound, gift and
  // cuts play no part; otherwise the prop answers to a tap. The caller has to pass the returned
  // object on to the component that waits for it.
  Engine& e = root.engine();
  Object& done = e.Create(kInteracted, &root);
  // Drawn over the prop: a target that took its item stays under it.
  kit::Sprite(done, "Used", room.openArt, room.at, room.size, 21);
  // The tick says the target took the item.
  kit::Sprite(done, "Check", "ui_check", room.at + Vec2{room.size.x * 0.5f + 30, room.size.y * 0.5f}, {72, 72}, 30)
      .Add<Clue>();
  done.SetActive(false);
  Object* dark = nullptr;
  // Order 0 lies above the background at -100 but below the subject at 10 and the prop at 20, so
  // the switch can still be seen in the dark.
  if (room.dark) dark = &kit::Panel(root, "Darkness", {0.0f, 0.0f, 0.02f, 0.88f}, {0, 0}, {1280, 720}, 0);

  Object& prop = kit::Sprite(root, kProp, room.closedArt, room.at, room.size, 20);
  // The click handler runs long after this function has returned, so it keeps handles instead of
  // references. An empty shade stands for a room that isn't dark.
  Obj self = prop.ref(), used = done.ref(), scene = root.ref(), shade = dark ? dark->ref() : Obj();
  if (!room.needs.empty()) {
    // A target for an item: it glows while one hovers, red if it won't do.
    prop.tag = "Interact";
    prop.Add<BoxCollider2D>(room.size, true);
    kit::Panel(prop, "Glow", {0.98f, 0.72f, 0.25f, 0.25f}, {0, 0}, room.size + Vec2{16, 16}, 21).SetActive(false);
    kit::Panel(prop, "Refused", {0.95f, 0.2f, 0.15f, 0.3f}, {0, 0}, room.size + Vec2{16, 16}, 22).SetActive(false);
    auto clip = [](bool light, bool refused) {
      auto c = std::make_shared<Clip>();
      c->length = 0.1f;
      // Each clip sets both panels, so entering a state also hides what the previous one showed.
      c->tracks = {kit::Show("Glow", {{0, light && !refused}}), kit::Show("Refused", {{0, light && refused}})};
      return c;
    };
    using AC = AnimController;
    auto ctl = std::make_shared<AC>();
    ctl->params = {{AC::Param::Type::Bool, "IsLight", 0}, {AC::Param::Type::Bool, "NotPass", 0}};
    ctl->states = {{"Off", clip(false, false), 1}, {"Fits", clip(true, false), 1}, {"Refused", clip(true, true), 1}};
    const AC::Condition lit{"IsLight", AC::Condition::Op::True}, unlit{"IsLight", AC::Condition::Op::False},
        pass{"NotPass", AC::Condition::Op::False}, refuse{"NotPass", AC::Condition::Op::True};
    // For each pair of flags one transition holds: IsLight false gives Off whatever NotPass says,
    // IsLight true with NotPass false gives Fits, and both true give Refused. Dropping the NotPass
    // test from Fits would let it compete with Refused.
    ctl->transitions = {{"*", "Off", {unlit}, -1}, {"*", "Fits", {lit, pass}, -1}, {"*", "Refused", {lit, refuse}, -1}};
    prop.Add<Animator>().controller = ctl;
    // The full name is needed because inside fr::rooms a plain Interact means the function that
    // builds a room.
    auto& target = prop.Add<::fr::Interact>();
    target.InteractType = ::fr::Interact::kConsumes;
    target.NeededObject = room.needs;
    target.Interacted = used;
    target.Accept = kit::Sound("success");
    target.Denide = kit::Sound("alarm");
    return done;
  }
  // Copied out of room, which is only a reference here and may be gone by the time of the tap.
  const std::string sound = room.sound;
  const int gift = room.gift;
  const bool cuts = room.cuts;
  prop.Add<PointerHandler>().onClick = [self, used, scene, shade, sound, gift, cuts](const PointerEvent&) {
    // A prop that is already switched off has been used. Stopping here keeps the gift and the cut
    // from being applied twice.
    if (!self->activeSelf()) return;
    // Played from the scene's root, since the prop itself is switched off on the next line.
    PlaySound(*scene, sound.c_str(), 1.0f);
    self->SetActive(false);
    used->SetActive(true);
    if (shade) shade->SetActive(false);
    Engine& en = scene->engine();
    // A gift of 0 means none. If the inventory can't be found the item is skipped, but the room
    // still counts as used, because the used form was switched on above.
    if (gift)
      if (Obj inv = en.Find("InventoryObj"))
        if (auto* inventory = inv->Get<inventoryController>()) inventory->GiveItem(gift);
    if (cuts)
      if (Obj st = en.Find("PlayerStatus"))
        if (auto* stats = st->Get<PlayerStats>()) stats->SetBlood();
  };
  return done;
}

}  // namespace

// Gives code outside the unnamed namespace a way to Frame; SceneProp does the same for Prop.
GetManager& SceneFrame(Object& root, const std::string& background, const Texts& prompt) {
  return Frame(root, background, prompt);
}
Object& SceneProp(Object& root, const InteractRoom& room) { return Prop(root, room); }

TemplateRef Interact(const InteractRoom& room) {
  // The room is captured by value, so the template doesn't depend on the caller's copy, which may
  // be a temporary as in Pool2.
  return MakeTemplate(room.name, [room](Object& root) {
    Frame(root, room.background, room.prompt);
    root.Add<TestInteractScene>().Interacted = Prop(root, room).ref();
  });
}

TemplateRef StoryStep(const InteractRoom& room) {
  return MakeTemplate(room.name, [room](Object& root) {
    Frame(root, room.background, room.prompt);
    // Differs from Interact only in the component that receives the used prop: AddStoryStatus in
    // place of TestInteractScene.
    root.Add<AddStoryStatus>().Interacted = Prop(root, room).ref();
  });
}

TemplateRef DoorScene(const TemplateRef& next) {
  static const Texts prompt = {
      "A side door stands ajar. It leads deeper into the wing.",
      "Боковая дверь приоткрыта. Она ведёт вглубь крыла.",
      "Boczne drzwi są uchylone. Prowadzą w głąb skrzydła.",
      "一扇侧门虚掩着。它通往这一翼的深处。",
      "Eine Seitentür steht einen Spalt offen. Sie führt tiefer in den Flügel.",
      "Une porte latérale est entrouverte. Elle mène au fond de l'aile.",
      "Una porta laterale è socchiusa. Porta nel cuore dell'ala.",
      "Una puerta lateral está entreabierta. Lleva al fondo del pabellón.",
      "Uma porta lateral está entreaberta. Leva ao fundo da ala.",
  };
  // The values after the sound are dark, gift, cuts and needs. With needs empty the door is opened
  // by a tap. The name is the same for every next scene, so templates made here can't be told
  // apart by name.
  const InteractRoom room{"SideDoor", "bg_corridor", "door_closed", "door_open", {250, -110}, {220, 340},
                          prompt, "click", false, 0, false, {}};
  return MakeTemplate(room.name, [room, next](Object& root) {
    Frame(root, room.background, room.prompt);
    auto& door = root.Add<Door_Scene_Controller>();
    door.Interacted = Prop(root, room).ref();
    door.NextScene = next;
  });
}

TemplateRef Navigator(std::vector<NavigatorOffer> offers) {
  static const Texts prompt = {
      "The navigator shows the way. Where to?",         "Навигатор показывает путь. Куда идём?",
      "Nawigator wskazuje drogę. Dokąd?",               "导航仪显示了路线。去哪儿？",
      "Der Navigator zeigt den Weg. Wohin?",            "Le navigateur montre le chemin. Où aller ?",
      "Il navigatore indica la strada. Dove si va?",    "El navegador muestra el camino. ¿Adónde?",
      "O navegador mostra o caminho. Para onde?",
  };
  static const Texts story = {"Follow the signal", "Идти на сигнал", "Podążaj za sygnałem", "追踪信号", "Dem Signal folgen",
                              "Suivre le signal",  "Segui il segnale", "Seguir la señal",   "Seguir o sinal"};
  return MakeTemplate("Navigator", [offers](Object& root) {
    GetManager& bridge = Frame(root, "bg_corridor", prompt);
    auto& nav = root.Add<sNav>();
    nav.GetManager = bridge.ref(&bridge);
    // The device: a screen with the route choices and four charge bars.
    kit::Panel(root, "Device", {0.05f, 0.08f, 0.07f, 0.92f}, {200, -40}, {620, 420}, 30);
    // The bars stand 40 apart, at x -50, -10, 30 and 70, and are stored from left to right, so
    // index 0 of BatteryObject is the leftmost.
    for (int i = 0; i < 4; ++i)
      nav.BatteryObject.push_back(
          kit::Panel(root, "Charge" + std::to_string(i), {0.35f, 0.95f, 0.55f, 1}, {-50.0f + 40 * i, 130}, {30, 46}, 31)
              .ref());
    Ref<sNav> self = nav.ref(&nav);
    // Buttons go down from y 50 in steps of 100, with the story button last. Two offers take 50
    // and -50 and leave -150 for the story, which ends at -190, inside the device whose lower edge
    // is at -250. With a third offer the story button would be centred on that edge, so more
    // offers need a larger device or smaller steps.
    float y = 50;
    for (const NavigatorOffer& offer : offers) {
      const TemplateRef t = offer.scene;
      // The scene must not be empty, because its name becomes part of the button's name, as in
      // GoRefiningMachine. NavigatorOffers leaves empty templates out.
      Object& b = kit::TextButton(root, "Go" + t->name, offer.label, {200, y}, {440, 80}, [self, t] {
        if (self) self->StartScene(t);
      });
      // Lifts the button above the device's panel at 30 and the charge bars at 31.
      b.Get<Image>()->order = 32;
      y -= 100;
    }
    Object& next = kit::TextButton(root, "FollowStory", story, {200, y}, {440, 80}, [self] {
      if (self) self->NextStory();
    });
    next.Get<Image>()->order = 32;
  });
}

TemplateRef Hazard(const HazardRoom& room) {
  return MakeTemplate(room.name, [room](Object& root) {
    GetManager& bridge = Frame(root, room.background, room.prompt);
    Object& hazard = kit::Sprite(root, kHazard, room.hazardArt, room.from.xy(), room.hazardSize, 25);
    hazard.localEulerAngles = {0, 0, room.angle};
    // The collider has its own size, apart from the picture's, so the area that can hit the
    // subject may differ from what is drawn.
    hazard.Add<BoxCollider2D>(room.colliderSize, true);
    hazard.Add<ColliderKiller>().GetManager = bridge.ref(&bridge);
    auto clip = std::make_shared<Clip>();
    clip->length = room.seconds;
    // The empty path makes the track move the object that plays the clip, here the hazard itself.
    clip->tracks = {kit::Move("", room.from, room.to, room.seconds)};
    kit::PlayOnce(hazard, clip);

    Object& done = root.engine().Create(kInteracted, &root);
    kit::Sprite(done, "Check", "ui_check", {420, 10}, {80, 80}, 30);
    done.SetActive(false);
    Object& stop = kit::Sprite(root, kStop, "stop_button", {420, -150}, {160, 160}, 30);
    Obj h = hazard.ref(), used = done.ref(), scene = root.ref(), self = stop.ref();
    stop.Add<PointerHandler>().onClick = [h, used, scene, self](const PointerEvent&) {
      // Once the hazard has been stopped, or no longer exists, the button does nothing. The room
      // therefore can't be marked as solved after its hazard is gone, and the lever sound plays
      // once.
      if (used->activeSelf() || !h) return;
      PlaySound(*scene, "lever", 1.0f);
      h->SetActive(false);
      used->SetActive(true);
    };
    root.Add<TestInteractScene>().Interacted = used;
  });
}

TemplateRef StartScene() {
  static const Texts prompt = {
      "Pull the lever to open your cell.",       "Потяните рычаг, чтобы открыть камеру.",
      "Pociągnij dźwignię, aby otworzyć celę.",  "拉下拉杆，打开你的牢房。",
      "Zieh den Hebel, um deine Zelle zu öffnen.", "Tirez le levier pour ouvrir votre cellule.",
      "Tira la leva per aprire la tua cella.",   "Tira de la palanca para abrir tu celda.",
      "Puxe a alavanca para abrir a sua cela.",
  };
  return MakeTemplate("StartScene", [](Object& root) {
    GetManager& bridge = Frame(root, "bg_cell", prompt);
    kit::Sprite(root, "DoorClosed", "door_closed", {380, -110}, {220, 340}, 5);
    Object& open = kit::Sprite(root, "DoorOpen", "door_open", {380, -110}, {220, 340}, 5);
    open.SetActive(false);
    Object& leverDown = kit::Sprite(root, "LeverDown", "lever_down", {120, -20}, {120, 200}, 20);
    leverDown.SetActive(false);
    Object& lever = kit::Sprite(root, kProp, "lever_up", {120, -20}, {120, 200}, 20);

    // The door slides open; when it has, the run may begin.
    Object& done = root.engine().Create("Done", &root);
    done.SetActive(false);
    // Opening runs as a chain: the tap sets the Open trigger, the root's animator enters Opening,
    // and the clip's event at 1.2 seconds calls ActivateObject, which switches on the object named
    // here. StartSceneDebug holds the same object. The event time equals the clip's length, so
    // changing one means changing the other.
    root.Add<ActivateObjectFunc>().objectToActivate = done.ref();
    auto& exit = root.Add<StartSceneDebug>();
    exit.GetManager = bridge.ref(&bridge);
    exit.ObjectToStart = done.ref();
    auto clip = std::make_shared<Clip>();
    clip->length = 1.2f;
    // The door pictures are swapped at time 0; the rest of the clip is the wait before the event.
    clip->tracks = {kit::Show("DoorClosed", {{0, false}}), kit::Show("DoorOpen", {{0, true}})};
    clip->events = {{1.2f, "ActivateObject"}};
    auto ctl = std::make_shared<AnimController>();
    ctl->params = {{AnimController::Param::Type::Trigger, "Open", 0}};
    ctl->states = {{"Closed", nullptr, 1}, {"Opening", clip, 1}};
    // Leads only out of Closed, so setting Open again while the door is opening doesn't restart
    // the clip and its event.
    ctl->transitions = {{"Closed", "Opening", {{"Open", AnimController::Condition::Op::Trigger}}, -1}};
    auto& anim = root.Add<Animator>();
    anim.controller = ctl;

    Obj self = lever.ref(), down = leverDown.ref(), scene = root.ref();
    lever.Add<PointerHandler>().onClick = [self, down, scene](const PointerEvent&) {
      if (!self->activeSelf()) return;
      PlaySound(*scene, "lever", 1.0f);
      self->SetActive(false);
      down->SetActive(true);
      scene->Get<Animator>()->SetTrigger("Open");
    };
  });
}

TemplateRef Break() {
  static const Texts prompt = {
      // What a return here restores: the condition and the story, not the items.
      "A quiet room. Your condition and the story are saved here; what you carry is not.",
      "Тихая комната. Здесь сохраняются ваше состояние и сюжет, но не вещи.",
      "Cichy pokój. Tu zapisuje się twój stan i historia, ale nie przedmioty.",
      "一个安静的房间。这里保存你的状态和剧情，但不保存随身物品。",
      "Ein ruhiger Raum. Hier werden dein Zustand und die Geschichte gespeichert, nicht deine Sachen.",
      "Une pièce calme. Votre état et l'histoire sont sauvegardés ici, pas vos objets.",
      "Una stanza tranquilla. Qui si salvano il tuo stato e la storia, non gli oggetti.",
      "Una sala tranquila. Aquí se guardan tu estado y la historia, no tus objetos.",
      "Uma sala tranquila. Aqui são salvos o seu estado e a história, não os itens.",
  };
  static const Texts next = {"Continue", "Продолжить", "Dalej",     "继续",      "Weiter",
                             "Continuer", "Continua",  "Continuar", "Continuar"};
  return MakeTemplate("BreakScene", [](Object& root) {
    GetManager& bridge = Frame(root, "bg_break", prompt);
    auto& checkpoint = root.Add<BreakScene>();
    checkpoint.manager = bridge.ref(&bridge);
    Ref<BreakScene> b = checkpoint.ref(&checkpoint);
    // The handler keeps a Ref and tests it, so a tap does nothing once the checkpoint component is
    // gone.
    kit::TextButton(root, kContinue, next, {330, -200}, {320, 96}, [b] {
      if (b) b->NextScene();
    });
  });
}

namespace {

InteractRoom Room(std::string name, std::string bg, std::string closed, std::string open, Vec2 at, Vec2 size,
                  Texts prompt, std::string sound = "click", bool dark = false, int gift = 0) {
  // Cuts is fixed to false and needs to empty, so rooms made with this helper always have a prop
  // to tap, never an item target.
  return {std::move(name), std::move(bg), std::move(closed), std::move(open), at, size, std::move(prompt),
          std::move(sound), dark, gift, false, {}};
}

// Languages stand in one order in each Texts table here: English, Russian, Polish, Chinese,
// German, French, Italian, Spanish, Portuguese. Text is picked by position, so a new table has to
// keep it.
const Texts kDarkPrompt = {
    "It is pitch dark. Find the light switch.",     "Здесь кромешная тьма. Найдите выключатель.",
    "Jest zupełnie ciemno. Znajdź włącznik światła.", "一片漆黑。找到电灯开关。",
    "Es ist stockdunkel. Finde den Lichtschalter.", "Il fait nuit noire. Trouvez l'interrupteur.",
    "È buio pesto. Trova l'interruttore della luce.", "Está completamente oscuro. Busca el interruptor.",
    "Está um breu. Encontre o interruptor de luz.",
};
const Texts kElevatorPrompt = {
    "The service lift is here. Call it.",  "Служебный лифт здесь. Вызовите его.",
    "Tu jest winda serwisowa. Wezwij ją.", "服务电梯就在这里。呼叫它。",
    "Hier ist der Lastenaufzug. Ruf ihn.", "Le monte-charge est là. Appelez-le.",
    "Ecco il montacarichi. Chiamalo.",     "Aquí está el montacargas. Llámalo.",
    "O elevador de serviço está aqui. Chame-o.",
};
}  // namespace

std::vector<TemplateRef> Pool1() {
  return {
      facility::Qor012(),
      facility::Qor096(),
      facility::Qor409(),
      facility::Screamer(),
      facility::GasCorridor(),
      facility::PowerRoom(),
      facility::CameraRoom(facility::Corridor()),
      facility::DrinkMachine(),
      facility::Corridor(),
      facility::CandyBowl(),
      facility::Hole(),
      LaserGrid(),
      VentGrate(),
      Break(),
      // Access puzzles: doors to open against the clock.
      puzzles::CodeDoor(),
      puzzles::CardReader(),
      puzzles::WireBox(),
      // Where items are found.
      item_rooms::ItemRoom(),
      item_rooms::MedicalRoom(),
      // The first-aid station again: every wing has one, and the vent and
      // the screamer wound and sicken far more often than a blind search
      // turns up a kit. The director never shows it twice within five scenes.
      item_rooms::MedicalRoom(),
  };
}

// Takes its length from the pool itself, so rooms can be added to Pool1 without touching this: 20
// entries give 20 zeros.
std::vector<int> Pool1Kinds() { return std::vector<int>(Pool1().size(), 0); }

std::vector<TemplateRef> Pool2() {
  return {
      // With the light on, the lab's first-aid shelf is in reach: a bandage.
      Interact(Room("DarkLab", "bg_lab", "switch_off", "switch_on", {240, 10}, {100, 140}, kDarkPrompt, "click",
                    true, items::kBandage)),
      // A guard left his level 4 card in the lift: enough for the warhead.
      Interact(Room("CheckpointLift", "bg_checkpoint", "elevator", "elevator_open", {240, -110}, {240, 340},
                    kElevatorPrompt, "success", false, 4)),
      facility::RemoteDoorControl(),
      facility::SecureMinigame(),
      // The minigames, each shown once per level load.
      chases::Qor106Chase(),
      chases::Qor106Drag(),
      chases::Qor049Chase(),
      chases::Qor173Chase(),
      chases::EyesScene(),
      refining::RefiningMachine(),
  };
}

// Entry i describes entry i of Pool2. The six minigame marks cover positions 3 to 8, from
// SecureMinigame to EyesScene; the refining machine at 9 is an ordinary room again. A room added
// to or moved in Pool2 needs the same change here, or the marks slide onto the wrong scenes.
std::vector<int> Pool2Kinds() {
  const int mg = GameManager::kMinigame;
  return {0, 0, 0, mg, mg, mg, mg, mg, mg, 0};
}

std::vector<NavigatorOffer> NavigatorOffers(const std::vector<TemplateRef>& pool2) {
  // Rooms worth a detour that the director shows with the standard view:
  // the switch qor-079 asks for, and the machine that refines what the
  // player carries.
  static const Texts remoteDoor = {"To the remote door control",
                                   "К пульту управления дверьми",
                                   "Do zdalnego sterowania drzwiami",
                                   "前往远程门控室",
                                   "Zur Türfernsteuerung",
                                   "Vers la commande des portes",
                                   "Al controllo remoto delle porte",
                                   "Al control remoto de puertas",
                                   "Ao controle remoto das portas"};
  static const Texts refining = {"To the refining machine",       "К перерабатывающей машине",
                                 "Do maszyny rafinującej",        "前往精炼机",
                                 "Zur Veredelungsmaschine",       "Vers la machine de raffinage",
                                 "Alla macchina di raffinazione", "A la máquina refinadora",
                                 "Para a máquina de refino"};
  // These must equal the names given to MakeTemplate, as refining.cpp does for RefiningMachine.
  // After a rename the offer would simply disappear, with no error.
  const std::pair<const char*, const Texts*> wanted[] = {{"RemoteDoorControl", &remoteDoor},
                                                         {"RefiningMachine", &refining}};
  std::vector<NavigatorOffer> out;
  // The outer loop runs over the wanted names, so offers come in that order, whatever the order in
  // the pool: the remote door first, then the machine. A name missing from the pool gives no
  // offer, and one listed twice would give two.
  for (const auto& [name, label] : wanted)
    for (const TemplateRef& t : pool2)
      if (t && t->name == name) out.push_back({t, *label});
  return out;
}

}  // namespace fr::rooms
