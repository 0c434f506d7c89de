// The facility rooms: the drink machine, the dark corridor, the candy bowl
// and the hole.
#include "content/facility_kit.h"
#include "content/facility_scenes.h"
#include "lang/language.h"
#include "scenes/candies_scripts.h"
#include "scenes/coffe_controller.h"
#include "scenes/corridor_controller.h"
#include "scenes/hole_script.h"

namespace fr::facility {

namespace {

using PT = AC::Param::Type;
using Op = AC::Condition::Op;

// The place of a text in the list is its language id, as the lookup in DrinkMachine shows, so
// every list here must keep the same order of languages.
const Texts kDrinkPrompt = {
    "A drink machine, still humming. Press any key.",
    "Автомат с напитками ещё гудит. Нажмите любую кнопку.",
    "Automat z napojami wciąż brzęczy. Naciśnij dowolny klawisz.",
    "一台饮料机还在嗡嗡作响。随便按一个键。",
    "Ein Getränkeautomat, der noch summt. Drück eine beliebige Taste.",
    "Un distributeur de boissons ronronne encore. Appuyez sur une touche.",
    "Un distributore di bevande ronza ancora. Premi un tasto qualsiasi.",
    "Una máquina de bebidas aún zumba. Pulsa cualquier tecla.",
    "Uma máquina de bebidas ainda zumbe. Aperte qualquer tecla.",
};
// The drinks by index, in each language. What a drink does is fixed by its
// place: 0 is deadly, 3 makes ill, 4 cures, 6 cuts.
const std::vector<Texts> kDrinks = {
    {"ACID", "КИСЛОТА", "KWAS", "强酸", "SÄURE", "ACIDE", "ACIDO", "ÁCIDO", "ÁCIDO"},
    {"COFFEE", "КОФЕ", "KAWA", "咖啡", "KAFFEE", "CAFÉ", "CAFFÈ", "CAFÉ", "CAFÉ"},
    {"TEA", "ЧАЙ", "HERBATA", "茶", "TEE", "THÉ", "TÈ", "TÉ", "CHÁ"},
    {"SLUSH", "ЛЁД", "LÓD", "冰沙", "EIS", "GLACE", "GHIACCIO", "HIELO", "GELO"},
    {"BROTH", "БУЛЬОН", "ROSÓŁ", "热汤", "BRÜHE", "BOUILLON", "BRODO", "CALDO", "CALDO"},
    {"COCOA", "КАКАО", "KAKAO", "可可", "KAKAO", "CACAO", "CACAO", "CACAO", "CACAU"},
    {"GLASS", "СТЕКЛО", "SZKŁO", "玻璃渣", "GLAS", "VERRE", "VETRO", "VIDRIO", "VIDRO"},
    {"WATER", "ВОДА", "WODA", "水", "WASSER", "EAU", "ACQUA", "AGUA", "ÁGUA"},
};
const Texts kCorridorPrompt = {
    "Something breathes in the dark ahead. Step back.",
    "Впереди в темноте что-то дышит. Отступайте.",
    "Coś oddycha w ciemności przed tobą. Cofnij się.",
    "前方的黑暗中有东西在呼吸。往后退。",
    "Vor dir atmet etwas im Dunkeln. Tritt zurück.",
    "Quelque chose respire dans le noir devant vous. Reculez.",
    "Qualcosa respira nel buio davanti a te. Indietreggia.",
    "Algo respira en la oscuridad. Retrocede.",
    "Algo respira no escuro à frente. Recue.",
};
const Texts kStepBack = {"Step back", "Шаг назад", "Krok w tył", "后退",  "Zurück",
                         "Reculer",   "Indietro",  "Atrás",      "Recuar"};
const Texts kBowlPrompt = {
    "A bowl of candy on the table.",
    "На столе ваза с конфетами.",
    "Miska cukierków na stole.",
    "桌上有一碗糖果。",
    "Eine Schale Bonbons auf dem Tisch.",
    "Un bol de bonbons sur la table.",
    "Una ciotola di caramelle sul tavolo.",
    "Un cuenco de caramelos en la mesa.",
    "Uma tigela de doces na mesa.",
};
const Texts kHolePrompt = {
    "A dark hole in the wall. Reach inside?",       "Тёмная дыра в стене. Сунуть руку?",
    "Ciemna dziura w ścianie. Sięgnąć do środka?",  "墙上有个黑洞。把手伸进去？",
    "Ein dunkles Loch in der Wand. Hineingreifen?", "Un trou sombre dans le mur. Y plonger la main ?",
    "Un buco buio nel muro. Infilarci la mano?",    "Un agujero oscuro en la pared. ¿Meter la mano?",
    "Um buraco escuro na parede. Enfiar a mão?",
};

// Where the hand rests and the five keys it can press, on the machine.
constexpr Vec2 kHandRest{230, -250};
// Centres of the keys, three above and two below. They lie 50 apart and are drawn 40 wide, which
// leaves a gap of 10. Index 0 here is press number 1 in the hand's animation.
constexpr Vec2 kKeys[5] = {{60, -120}, {110, -120}, {160, -120}, {60, -170}, {110, -170}};

}  // namespace

// Gathers the drinks, the keys and the hand around one Coffe_controller. A tap goes from a key to
// Click_Rnd, the hand's animator is driven by the number "rnd", and the display label is the
// controller's text output.
TemplateRef DrinkMachine() {
  return MakeTemplate("DrinkMachine", [](Object& root) {
    GetManager& bridge = Room(root, "bg_break", kDrinkPrompt);
    Engine& e = root.engine();
    Hat(kit::Sprite(root, "Subject", "subject", {-380, -150}, {120, 240}, 10), "classD", {120, 240});
    kit::Sprite(root, "Machine", "facility_drink_machine", {110, -60}, {300, 520}, 5);
    Object& display = kit::FixedLabel(root, "Display", "", {110, 60}, {220, 50}, 34, {0.4f, 1, 0.6f, 1});
    auto& m = root.Add<Coffe_controller>();
    // The language is read once, while the scene is being built. An id that is not a known
    // language falls back to 0, the first name in each row.
    const int language = CurrentLanguage(e.prefs());
    for (const Texts& drink : kDrinks)
      m.drinkString.push_back(drink[std::size_t(IsLanguageId(language) ? language : 0)]);
    // Sounds are stored by the same index as the names: 0 and 6 sound bad, 3 sounds cold, and the
    // rest pour. Moving a drink in the table means moving these numbers as well.
    for (std::size_t i = 0; i < kDrinks.size(); ++i)
      m.drinkClip.push_back(kit::Sound(i == 0 || i == 6 ? "drink_bad"
                                       : i == 3         ? "drink_cold"
                                                        : "drink_pour"));
    m.enteredText = RefOf<Text>(&display);
    m.clickClip = kit::Sound("click");
    m.manager = bridge.ref(&bridge);
    Ref<Coffe_controller> self = m.ref(&m);
    // All five keys make the same call and pass no number, so the controller is not told which one
    // was tapped. The handle is tested at the moment of the tap, and an empty one makes the tap do
    // nothing.
    for (int k = 0; k < 5; ++k) {
      Object& key =
          kit::Panel(root, "Key" + std::to_string(k), {0.75f, 0.72f, 0.6f, 1}, kKeys[k], {40, 40}, 8);
      OnTap(key, [self] {
        if (self) self->Click_Rnd();
      });
    }
    // The machine's hand: it presses key "rnd" and, at the end of the press,
    // goes back to rest.
    Object& hand = kit::Sprite(root, "Hand", "facility_hand", kHandRest, {90, 130}, 12);
    // The rest clip holds the same point from which each press starts, so the hand leaves and
    // returns without a jump in its data.
    std::vector<AC::State> states = {{"Rest", MakeClip("Rest", 0.1f, {Hold("", kHandRest)}), 1}};
    std::vector<AC::Transition> moves;
    // Counts from 1 because "rnd" 0 is kept for the way back to rest; hence the k - 1 when a key's
    // position is looked up.
    for (int k = 1; k <= 5; ++k) {
      // The picture's position is set 10 to the right of the key and 40 below it. For k = 1 the
      // key at (60, -120) puts the hand at (70, -160).
      const Vec2 at = kKeys[k - 1] + Vec2{10, -40};
      const std::string name = "Press" + std::to_string(k);
      // The hand travels for 0.2 seconds, then pushes 6 units up until 0.35. For k = 1 it goes
      // from (230, -250) to (70, -160) and ends at (70, -154). The Set_Zero event falls on the
      // clip's last moment, so the press is complete before it is raised.
      states.push_back({name,
                        MakeClip(name, 0.35f,
                                 {{"",
                                   Clip::Property::Position,
                                   {{0, {kHandRest.x, kHandRest.y, 0, 0}},
                                    {0.2f, {at.x, at.y, 0, 0}},
                                    {0.35f, {at.x, at.y + 6, 0, 0}}}}},
                                 false, {{0.35f, "Set_Zero"}}),
                        1});
      // Presses are reached only from Rest and lead only to Rest, so a change of "rnd" from 2 to 4
      // does not carry the hand straight from one key to another.
      moves.push_back({"Rest", name, {{"rnd", Op::Equals, k}}, -1});
      // Until "rnd" is 0 again this move is closed and the hand stays at the key.
      moves.push_back({name, "Rest", {{"rnd", Op::Equals, 0}}, -1});
    }
    // "rnd" starts at 0, which matches no press, so the hand keeps still until the number changes.
    auto& anim = Machine(hand, {{PT::Int, "rnd", 0}}, std::move(states), std::move(moves));
    m.coffeAnim = anim.ref(&anim);
    // Sits on the hand itself, beside the animator, because clip events call operations by name on
    // the object that carries the animator.
    hand.Add<Hand_to_zero>().coffe_anim = anim.ref(&anim);
  });
}

// Three animations run side by side: a timer on the root that reveals the eyes, the subject's
// steps, and the door. Corridor_controller receives the step and door animators, and the button
// calls its stepBack.
TemplateRef Corridor() {
  return MakeTemplate("Corridor", [](Object& root) {
    GetManager& bridge = Room(root, "bg_corridor", kCorridorPrompt);
    Engine& e = root.engine();
    // Drawn at order 3, under the eyes at 4, the door at 6 and the subject at 10, so the darkness
    // dims the background but none of these.
    kit::Panel(root, "Dark", {0, 0, 0.02f, 0.7f}, {0, -48}, {kDesignWidth, 624}, 3);
    // The eyes open in the dark after a while; they glow and blink.
    Object& eyes = kit::Sprite(root, "Eyes", "facility_eyes", {380, 40}, {240, 90}, 4);
    eyes.SetActive(false);
    // The blink is a quick squeeze to a tenth of the size at 0.6 seconds and back by 0.7; the slow
    // growth to 1.06 drops back to 1 when the loop restarts.
    auto glare = MakeClip("Glare", 1.2f,
                          {Scale("", {{0, 1}, {0.55f, 1}, {0.6f, 0.1f}, {0.7f, 1}, {1.2f, 1.06f}})}, true);
    kit::PlayOnce(eyes, glare);
    // Played on the root and aimed at the eyes by name, as the eyes themselves are switched off
    // until 6.5 seconds. The length of 7 keeps that key inside the clip.
    auto dark = MakeClip("Dark", 7.0f, {kit::Show("Eyes", {{0, false}, {6.5f, true}})});
    kit::PlayOnce(root, dark);

    // The position must agree with the Back0 clip below, which holds (-60, -150); otherwise the
    // figure would shift when that clip takes over.
    Object& subject = Subject(root, {-60, -150});
    std::vector<AC::State> states;
    std::vector<AC::Transition> steps;
    for (int n = 0; n <= 6; ++n) {
      const std::string name = "Back" + std::to_string(n);
      // Each pace is 70 units to the left: Back0 stands at -60, Back3 slides from -200 to -270,
      // and Back6 ends at -480.
      const float x = -60.0f - 70.0f * float(n);
      // Each step slides the subject one pace further back.
      auto clip = n == 0 ? MakeClip(name, 0.1f, {Hold("", {x, -150, 0})})
                         : MakeClip(name, 0.25f, {kit::Move("", {x + 70, -150, 0}, {x, -150, 0}, 0.25f)});
      states.push_back({name, clip, 1});
      // The value of "Step" picks the state directly, whichever state is current. A slide always
      // begins one pace short of its goal, so "Step" should rise by one at a time: going from 1 to
      // 3 would make the figure jump from -130 to -200 first. Values outside 0 to 6 match no
      // state.
      steps.push_back({"*", name, {{"Step", Op::Equals, n}}, -1});
    }
    auto& stepAnim = Machine(subject, {{PT::Int, "Step", 0}}, std::move(states), std::move(steps));
    // The door the player may pull shut between the subject and the eyes.
    Object& frame = e.Create("DoorFrame", &root);
    kit::Sprite(frame, "Door", "door_closed", {120, -110}, {200, 320}, 6).SetActive(false);
    // The door is switched on at the first key and grows from a fifth of its size to full within
    // 0.3 seconds.
    auto shut =
        MakeClip("Shut", 0.3f, {kit::Show("Door", {{0, true}}), Scale("Door", {{0, 0.2f}, {0.3f, 1}})});
    // Open has no clip, so nothing moves the door before the trigger. No transition leaves Shut,
    // so a door once closed stays closed.
    auto& doorAnim = Machine(frame, {{PT::Trigger, "close", 0}}, {{"Open", nullptr, 1}, {"Shut", shut, 1}},
                             {{"Open", "Shut", {{"close", Op::Trigger}}, -1}});

    auto& c = root.Add<Corridor_controller>();
    c.stepAnim = stepAnim.ref(&stepAnim);
    c.doorAnim = doorAnim.ref(&doorAnim);
    c.eyes = eyes.ref();
    c.stepClip = kit::Sound("step");
    c.closeClip = kit::Sound("end_clank");
    c.clickClip = kit::Sound("click");
    c.manager = bridge.ref(&bridge);
    Ref<Corridor_controller> self = c.ref(&c);
    kit::TextButton(root, "StepBack", kStepBack, {-330, 160}, {300, 90}, [self] {
      if (self) self->stepBack();
    });
  });
}

TemplateRef CandyBowl() {
  return MakeTemplate("CandyBowl", [](Object& root) {
    GetManager& bridge = Room(root, "bg_break", kBowlPrompt);
    Hat(kit::Sprite(root, "Subject", "subject", {-380, -150}, {120, 240}, 10), "classD", {120, 240});
    kit::Panel(root, "Table", {0.22f, 0.16f, 0.1f, 1}, {150, -170}, {420, 30}, 5);
    Object& bowl = kit::Sprite(root, "Bowl", "facility_candy_bowl", {150, -90}, {260, 150}, 6);
    auto& c = root.Add<CandiesScripts>();
    // Found by path, so Room must have run first to create the label. The bridge holds the same
    // label for the translated prompt.
    c.SceneText = RefOf<Text>(root.Find(kit::kPromptPath));
    c.ItemSound = kit::Sound("candy");
    c.BloodSound = kit::Sound("cut");
    c.GetManager = bridge.ref(&bridge);
    Ref<CandiesScripts> self = c.ref(&c);
    // Only the bowl takes the tap, not the table or the rest of the room.
    OnTap(bowl, [self] {
      if (self) self->CheckHole();
    });
  });
}

TemplateRef Hole() {
  return MakeTemplate("Hole", [](Object& root) {
    GetManager& bridge = Room(root, "bg_maintenance", kHolePrompt);
    Hat(kit::Sprite(root, "Subject", "subject", {-380, -150}, {120, 240}, 10), "classD", {120, 240});
    Object& hole = kit::Sprite(root, "TheHole", "facility_hole", {180, -20}, {240, 200}, 6);
    Object& blood = kit::Sprite(root, "Blood", "facility_blood", {180, -150}, {260, 120}, 7);
    // Hidden at the start; the script gets it as BloodSprite. Its order of 7 puts it over the hole
    // at 6.
    blood.SetActive(false);
    auto& h = root.Add<HoleScript>();
    h.ItemSound = kit::Sound("swallow");
    h.BloodSound = kit::Sound("cut");
    h.BloodSprite = blood.ref();
    h.GetManager = bridge.ref(&bridge);
    Ref<HoleScript> self = h.ref(&h);
    // The tap target is the hole's picture alone, and CheckHole on the script is the scene's
    // single entry for the player's choice.
    OnTap(hole, [self] {
      if (self) self->CheckHole();
    });
  });
}

}  // namespace fr::facility
