// The terminal family: the door to qor-079's room, which changes with the
// story, and the terminal where qor-079 asks for the player's help.
#include "content/terminal.h"

#include "content/kit.h"
#include "content/rooms.h"
#include "items/interact.h"
#include "run/get_manager.h"
#include "run/hud_aside.h"
#include "scenes/terminal_079.h"

namespace fr::terminal {

using kit::Texts;

namespace {

// qor-079's door opens to level 3 and up, and to the master keycard.
const std::vector<int> kLevel3Cards = {3, 4, 5, 6, 27};

// Used twice by the door scene, for the frame and for the prop, so both show the same words.
const Texts kDoorPrompt = {
    "The door to qor-079's room. Drop an item on its lock.",
    "Дверь в комнату qor-079. Перетащите предмет на замок.",
    "Drzwi do pokoju qor-079. Upuść przedmiot na zamek.",
    "通往qor-079房间的门。把物品拖到门锁上。",
    "Die Tür zu qor-079s Raum. Zieh einen Gegenstand auf das Schloss.",
    "La porte de la salle de qor-079. Déposez un objet sur la serrure.",
    "La porta della stanza di qor-079. Trascina un oggetto sulla serratura.",
    "La puerta de la sala de qor-079. Arrastra un objeto a la cerradura.",
    "A porta da sala de qor-079. Arraste um item para a fechadura.",
};
const Texts kTerminalPrompt = {
    "A terminal wakes up. Something inside it is talking to you.",
    "Терминал оживает. Что-то внутри говорит с вами.",
    "Terminal się budzi. Coś w nim do ciebie mówi.",
    "终端亮了起来。里面有什么东西在和你说话。",
    "Ein Terminal erwacht. Etwas darin spricht mit dir.",
    "Un terminal s'allume. Quelque chose à l'intérieur vous parle.",
    "Un terminale si accende. Qualcosa al suo interno ti parla.",
    "Una terminal se enciende. Algo en su interior te habla.",
    "Um terminal acende-se. Algo lá dentro fala consigo.",
};

}  // namespace

// The frame comes first because it returns the GetManager that the dialogue component is given at
// the end. The component also gets the empty label as the place for its lines.
TemplateRef Dialog() {
  return MakeTemplate("Terminal079", [](Object& root) {
    GetManager& bridge = rooms::SceneFrame(root, "bg_lab", kTerminalPrompt);
    root.Add<HudAside>();  // qor-079 speaks: nothing stands over its screen
    kit::Sprite(root, "Terminal", "terminal_on", {120, -30}, {560, 470}, 20);
    kit::Panel(root, "Screen", {0.02f, 0.08f, 0.04f, 0.92f}, {120, 10}, {400, 220}, 21);
    // Centred on the dark panel and 20 units smaller both ways, which leaves a margin of 10 on
    // each side of the text.
    Object& line = kit::FixedLabel(root, kDialog, "", {120, 10}, {380, 200}, 36, {0.4f, 1, 0.55f, 1});
    auto& talk = root.Add<dialog079>();
    talk.DialogUI = RefOf<Text>(&line);
    // The dialogue's starting state, set here for each new instance of the scene.
    talk.Status = 1;
    talk.Timer = 0;
    talk.NoiseFX = kit::Sound("terminal_noise");
    talk.GetManager = bridge.ref(&bridge);
  });
}

// The lambda runs later, when the scene is built, so it captures `terminal` by value; a reference
// could outlive the caller's variable. The story line uses this one template for several visits,
// so nothing here depends on the story step: what differs between visits is left to enter079.
TemplateRef Door(const TemplateRef& terminal) {
  return MakeTemplate("Door079", [terminal](Object& root) {
    rooms::SceneFrame(root, "bg_corridor", kDoorPrompt);
    rooms::InteractRoom door;
    door.name = "Door079";
    door.closedArt = "door_closed";
    door.openArt = "door_open";
    door.at = {250, -110};
    door.size = {220, 340};
    door.prompt = kDoorPrompt;
    // A filled list turns the prop from something tapped into a target for items, which is what
    // the prompt asks for.
    door.needs = kLevel3Cards;
    auto& enter = root.Add<enter079>();
    // SceneProp has to run before the Find below, since it creates the prop that is looked up. Its
    // return value is the object shown once the door has been used.
    enter.Interacted = rooms::SceneProp(root, door).ref();
    enter.interact = RefOf<Interact>(root.Find(rooms::kProp));
    enter.NextScene = terminal;
    // Sits just above the door: the door's top edge is at -110 + 170 = 60 and the plate's lower
    // edge at 95 - 25 = 70.
    kit::Panel(root, "Plate", {0.1f, 0.1f, 0.1f, 0.85f}, {250, 95}, {240, 50}, 30);
    enter.textInteract =
        RefOf<Text>(&kit::FixedLabel(root, kDoorLabel, "", {250, 95}, {230, 44}, 28, kit::kAmber));
    // Starts empty like the door label, and is handed to enter079 in the same way.
    enter.textUI = RefOf<Text>(&kit::FixedLabel(root, kMessage, "", {0, 200}, {1000, 60}, 34, kit::kDanger));
  });
}

}  // namespace fr::terminal
