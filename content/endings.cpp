// The endings family: the door ending (snow or desert), the three gate A
// endings told like a typewriter, and the ending screen with the reward and
// the way back to the menu.
#include "content/endings.h"

#include "content/facility_kit.h"
#include "content/kit.h"
#include "lang/door_ending.h"
#include "lang/gate_a_text.h"
#include "player/end.h"
#include "run/get_manager.h"
#include "run/hud_aside.h"
#include "run/story_manager.h"
#include "scenes/gate_a.h"
#include "scenes/start_ending_ui.h"

namespace fr::endings {

using kit::Texts;

namespace {

// The heading over the reward says how the run ended: the guards at gate A
// and the warhead's ash are no escape.
const Texts kEscaped = {"YOU ESCAPED",   "ВЫ СБЕЖАЛИ",  "UCIEKŁEŚ",     "你逃出来了", "DU BIST ENTKOMMEN",
                        "VOUS AVEZ FUI", "SEI FUGGITO", "HAS ESCAPADO", "ESCAPOU"};
const Texts kCaught = {"CAUGHT BY THE GUARDS",  "ТЕБЯ ВСТРЕТИЛА ОХРАНА", "ZŁAPANY PRZEZ STRAŻ",
                       "你被警卫抓住了",        "VON DEN WACHEN GEFASST", "PRIS PAR LES GARDES",
                       "PRESO DALLE GUARDIE",   "ATRAPADO POR LOS GUARDIAS", "APANHADO PELOS GUARDAS"};
const Texts kAsh = {"YOU DID NOT SURVIVE",   "ТЫ НЕ ВЫЖИЛ",     "NIE PRZEŻYŁEŚ",     "你没能活下来",   "DU HAST NICHT ÜBERLEBT",
                    "TU N'AS PAS SURVÉCU", "NON SEI SOPRAVVISSUTO", "NO SOBREVIVISTE", "NÃO SOBREVIVEU"};
const Texts kReward = {
    "Coins earned in this run", "Монеты за этот забег",    "Monety zdobyte w tym biegu",
    "本局获得的金币",           "Münzen aus diesem Lauf",  "Pièces gagnées pendant la partie",
    "Monete guadagnate",        "Monedas de esta partida", "Moedas ganhas nesta partida"};
const Texts kMenu = {"Menu", "Меню", "Menu", "菜单", "Menü", "Menu", "Menu", "Menú", "Menu"};

// The lines come one after another; after the last, the ending screen.
ClipPtr Typewriter() {
  auto c = std::make_shared<Clip>();
  c->name = "Typewriter";
  c->length = kLineSeconds * 4;
  c->events = {{kLineSeconds, "NextText"},
               {kLineSeconds * 2, "NextText"},
               {kLineSeconds * 3, "NextText"},
               {kLineSeconds * 4, "EdEnabling"}};
  return c;
}

// The narrative's band and label, hidden together when the ending screen comes.
Ref<Text> Narrative(Object& root) {
  Object& narration = root.engine().Create("Narration", &root);
  kit::Panel(narration, "Band", {0, 0, 0, 0.65f}, {0, -250}, {kDesignWidth, 130}, 40);
  Object& label = kit::FixedLabel(narration, kNarrative, "", {0, -250}, {1180, 110}, 44, kit::kInk);
  return RefOf<Text>(&label);
}

// The engine calls the ending's operations by name on the object that
// carries the animator, so every behaviour sits on the scene's root.
void Ending(Object& root, Obj hide, const Texts& title) {
  root.Add<AudioSource>();
  root.Add<GetManager>();
  root.Add<HudAside>();
  auto& ending = root.Add<StartEndingUI>();
  ending.objectToDeactive = std::move(hide);
  ending.title = title;
  kit::PlayOnce(root, Typewriter());
}

}  // namespace

TemplateRef DoorEnding() {
  return MakeTemplate("DoorEnding", [](Object& root) {
    Object& winter = kit::Sprite(root, "Winter", "ending_snow", {0, 0}, {kDesignWidth, kDesignHeight}, -100);
    Object& desert =
        kit::Sprite(root, "Desert", "ending_desert", {0, 0}, {kDesignWidth, kDesignHeight}, -100);
    facility::Hat(kit::Sprite(root, "Subject", "subject", {130, -140}, {80, 160}, 10), "classD", {80, 160});
    auto& outside = root.Add<DoorEd_controller>();
    outside.winter = winter.ref();
    outside.send = desert.ref();
    auto& story = root.Add<Doors_textcontroller>();
    story.dEd_controller = outside.ref(&outside);
    story.text1Ru = {"Ты выбрался из комплекса!", "Ты огляделся", "Вокруг снег и ничего кроме",
                     "Шанс выжить, невероятно мал."};
    story.text2Ru = {"Ты выбрался из комплекса!", "Ты вдыхаешь горячий воздх и оглядваешься",
                     "Вокруг сплошная пустыня", "Где же ты?"};
    story.writte_machine = kit::Sound("typewriter");
    story.textToChange = Narrative(root);
    Ending(root, root.Find("Narration")->ref(), kEscaped);
  });
}

TemplateRef GateAEnding(int ending) {
  return MakeTemplate("GateAEnding" + std::to_string(ending), [ending](Object& root) {
    kit::Sprite(root, "Surface", "ending_surface", {0, 0}, {kDesignWidth, kDesignHeight}, -100);
    facility::Hat(kit::Sprite(root, "Subject", "subject", {0, -90}, {70, 140}, 10), "classD", {70, 140});
    if (ending == 2) {
      // The warhead goes off on the third line, far behind the player.
      Object& flash = kit::Sprite(root, "Flash", "gate_blast", {0, 60}, {900, 900}, 5);
      flash.Get<Image>()->color.a = 0;
      auto c = std::make_shared<Clip>();
      c->length = kLineSeconds * 4;
      c->tracks = {kit::Fade("", {1, 1, 1, 1}, 0, 1, 1.5f, kLineSeconds * 2)};
      kit::PlayOnce(flash, c);
    }
    root.Add<GateA_contoller>();
    auto& story = root.Add<GateAtext_changer>();
    story.currentEnding = ending;
    story.textRu = {"Ты вышел на поверхность!", "", "", ""};
    story.writte_machine = kit::Sound("typewriter");
    story.textToChange = Narrative(root);
    Ending(root, root.Find("Narration")->ref(), ending == 0 ? kCaught : ending == 2 ? kAsh : kEscaped);
  });
}

const Texts& EscapedTitle() { return kEscaped; }

Object& BuildEndingScreen(Object& canvas, StoryManager& story) {
  Engine& e = canvas.engine();
  Object& screen =
      kit::Panel(canvas, kEndingUI, {0.02f, 0.04f, 0.05f, 0.9f}, {0, 0}, {kDesignWidth, kDesignHeight});
  kit::Sprite(screen, "Emblem", "emblem", {0, 190}, {170, 170});
  story.titleText = RefOf<Text>(&kit::Label(screen, "Title", kEscaped, {0, 60}, {1000, 90}, 64, kit::kAmber));
  kit::Label(screen, "RewardLabel", kReward, {0, -30}, {900, 56}, 34);
  Object& reward = kit::FixedLabel(screen, "Reward", "", {0, -100}, {400, 80}, 64, kit::kAmber);
  kit::Sprite(screen, "Coin", "ending_coin", {-110, -100}, {64, 64});
  story.edObject = screen.ref();
  story.rewardText = RefOf<Text>(&reward);

  // The way back comes a moment after the reward: the run is cleared then,
  // once the ending has credited what the run collected.
  Object& back = kit::TextButton(screen, kToMenu, kMenu, {0, -230}, {320, 96},
                                 [&e] { e.LoadLevel(e.HasLevel("Menu") ? "Menu" : "SampleScene"); });
  back.Add<end>().rewardText = story.rewardText;
  back.SetActive(false);
  auto c = std::make_shared<Clip>();
  c->length = 0.8f;
  c->tracks = {kit::Show(kToMenu, {{0.8f, true}})};
  kit::PlayOnce(screen, c);
  screen.SetActive(false);
  return screen;
}

}  // namespace fr::endings
