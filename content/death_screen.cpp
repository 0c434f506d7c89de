// The death screen: the skull, the run's tally, the revival offer (watch an
// ad and go back to the checkpoint, or decline), and the ways on: play again
// or go to the menu, both settling the run first. Also the pause panel and
// the fade back to the menu.
#include "content/death_screen.h"

#include "content/kit.h"
#include "player/die_effects.h"
#include "run/ambience.h"
#include "run/game_manager.h"
#include "run/load_menu.h"
#include "run/show_trigger.h"
#include "shop/ads_controller.h"

namespace fr {

namespace {

using AC = AnimController;

// The tables in this file keep one order of languages: English, Russian, Polish, Chinese, German,
// French, Italian, Spanish, Portuguese. A string in the wrong place would show up in another
// language.
const kit::Texts kTitle = {
    "SUBJECT TERMINATED", "ОБЪЕКТ ЛИКВИДИРОВАН", "OBIEKT ZLIKWIDOWANY",
    "实验对象已死亡",     "PROBAND ELIMINIERT",  "SUJET ÉLIMINÉ",
    "SOGGETTO ELIMINATO", "SUJETO ELIMINADO",    "INDIVÍDUO ELIMINADO",
};
const kit::Texts kAgain = {"Try again", "Ещё раз", "Spróbuj ponownie", "再试一次",      "Noch einmal",
                           "Réessayer", "Riprova", "Reintentar",       "Tentar de novo"};
const kit::Texts kMenu = {"Menu", "Меню", "Menu", "菜单", "Menü", "Menu", "Menu", "Menú", "Menu"};
const kit::Texts kTally = {
    "Coins this run",      "Монеты за забег",     "Monety z tej próby",   "本局硬币",
    "Münzen dieses Laufs", "Pièces de la partie", "Monete della partita", "Monedas de la partida",
    "Moedas da partida"};
const kit::Texts kOfferText = {
    "Watch an ad and go back to the checkpoint",
    "Посмотри рекламу и вернись к контрольной точке",
    "Obejrzyj reklamę i wróć do punktu kontrolnego",
    "观看广告，返回检查点",
    "Sieh dir eine Werbung an und kehre zum Kontrollpunkt zurück",
    "Regarde une pub et reviens au point de contrôle",
    "Guarda una pubblicità e torna al checkpoint",
    "Mira un anuncio y vuelve al punto de control",
    "Assista a um anúncio e volte ao ponto de controle",
};
const kit::Texts kWatch = {"Watch",    "Смотреть", "Obejrzyj", "观看",    "Ansehen",
                           "Regarder", "Guarda",   "Ver",      "Assistir"};
const kit::Texts kDecline = {"No, thanks", "Нет, спасибо", "Nie, dziękuję", "不用了",       "Nein, danke",
                             "Non merci",  "No, grazie",   "No, gracias",   "Não, obrigado"};
const kit::Texts kPaused = {"Paused", "Пауза", "Pauza", "已暂停", "Pause",
                            "Pause",  "Pausa", "Pausa", "Pausado"};
const kit::Texts kResume = {"Resume",    "Продолжить", "Wznów",    "继续",     "Weiter",
                            "Reprendre", "Riprendi",   "Reanudar", "Continuar"};
// Caught in a chase by the stalker `who`.
kit::Texts CaughtBy(const std::string& who) {
  // The @ marks where the name goes, as its place differs between languages: last in English, in
  // the middle in Chinese and German.
  kit::Texts texts = {"Caught by @",   "Пойман @",   "Złapany przez @", "被@抓住了", "Von @ gefasst",
                      "Attrapé par @", "Preso da @", "Atrapado por @",  "Pego por @"};
  // Only the first @ is replaced, and each string must have one: with none, find gives npos and
  // replace throws. With "qor-106" the first text becomes "Caught by qor-106".
  for (std::string& t : texts) t.replace(t.find('@'), 1, who);
  return texts;
}

// What killed the player: the afflictions by name, the deadly scenes by
// their template's name. A scene family that kills adds its line here.
struct Cause {
  // For a scene this must be, letter for letter, the name its builder gives to MakeTemplate, such
  // as "PowerRoom" or "CameraRoom". If a template is renamed and its key is not, the scene loses
  // its line.
  const char* key;
  kit::Texts texts;
};
// BuildDeathScreen copies these rows into a table by key, so their order has no meaning. If a key
// stood here twice, the later row would replace the earlier one.
const Cause kCauses[] = {
    {"bleeding",
     {"You bled to death", "Вы истекли кровью", "Wykrwawiłeś się", "你失血过多而死", "Du bist verblutet",
      "Vous vous êtes vidé de votre sang", "Sei morto dissanguato", "Te desangraste",
      "Você sangrou até a morte"}},
    {"illness",
     {"The illness took you", "Болезнь взяла своё", "Choroba cię pokonała", "你死于疾病",
      "Die Krankheit hat dich geholt", "La maladie vous a emporté", "La malattia ti ha portato via",
      "La enfermedad acabó contigo", "A doença levou você"}},
    {"radiation",
     {"Radiation sickness", "Лучевая болезнь", "Choroba popromienna", "辐射病", "Strahlenkrankheit",
      "Mal des rayons", "Malattia da radiazioni", "Enfermedad por radiación", "Doença da radiação"}},
    {"LaserGrid",
     {"Cut down by the laser grid", "Разрезан лазерной сеткой", "Przecięty przez siatkę laserów",
      "被激光网切开", "Vom Lasergitter zerschnitten", "Découpé par la grille laser",
      "Tagliato dalla griglia laser", "Cortado por la rejilla láser", "Cortado pela grade de laser"}},
    {"Press",
     {"Crushed by the press", "Раздавлен прессом", "Zmiażdżony przez prasę", "被压力机压碎",
      "Von der Presse zerquetscht", "Écrasé par la presse", "Schiacciato dalla pressa",
      "Aplastado por la prensa", "Esmagado pela prensa"}},
    // The facility's deadly scenes, by their template's name.
    {"Qor012",
     {"Drawn in by qor-012", "Затянут в qor-012", "Wciągnięty przez qor-012", "被qor-012吸了进去",
      "Von qor-012 hineingezogen", "Aspiré par qor-012", "Risucchiato da qor-012", "Atraído por qor-012",
      "Puxado por qor-012"}},
    {"Qor096",
     {"You looked at qor-096", "Вы посмотрели на qor-096", "Spojrzałeś na qor-096", "你看了qor-096一眼",
      "Du hast qor-096 angesehen", "Vous avez regardé qor-096", "Hai guardato qor-096", "Miraste a qor-096",
      "Você olhou para qor-096"}},
    {"Qor409",
     {"Turned to crystal by qor-409", "Обращён в кристалл qor-409", "Skrystalizowany przez qor-409",
      "被qor-409变成了水晶", "Von qor-409 zu Kristall gemacht", "Changé en cristal par qor-409",
      "Trasformato in cristallo da qor-409", "Convertido en cristal por qor-409",
      "Transformado em cristal por qor-409"}},
    {"GasCorridor",
     {"Your eyes closed in the gas", "Глаза закрылись в газу", "Oczy zamknęły ci się w gazie",
      "你在毒气中闭上了眼睛", "Im Gas fielen dir die Augen zu", "Vos yeux se sont fermés dans le gaz",
      "Hai chiuso gli occhi nel gas", "Cerraste los ojos en el gas", "Seus olhos fecharam no gás"}},
    {"PowerRoom",
     {"Trapped in the power room", "Заперт в энергоузле", "Uwięziony w rozdzielni", "被困在配电室里",
      "Im Stromraum gefangen", "Piégé dans la salle électrique", "Intrappolato nella sala elettrica",
      "Atrapado en la sala de energía", "Preso na sala de energia"}},
    {"CameraRoom",
     {"Seen through the camera", "Замечен через камеру", "Dostrzeżony przez kamerę", "被摄像头里的东西盯上了",
      "Durch die Kamera entdeckt", "Vu à travers la caméra", "Visto attraverso la telecamera",
      "Visto a través de la cámara", "Visto pela câmera"}},
    {"DrinkMachine",
     {"Poisoned by the drink machine", "Отравлен напитком из автомата", "Otruty napojem z automatu",
      "被饮料机的饮料毒死", "Vom Getränkeautomaten vergiftet", "Empoisonné par le distributeur",
      "Avvelenato dal distributore", "Envenenado por la máquina de bebidas",
      "Envenenado pela máquina de bebidas"}},
    {"Corridor",
     {"Taken in the dark corridor", "Схвачен в тёмном коридоре", "Porwany w ciemnym korytarzu",
      "在黑暗的走廊里被抓走", "Im dunklen Gang geholt", "Emporté dans le couloir sombre",
      "Preso nel corridoio buio", "Atrapado en el pasillo oscuro", "Pego no corredor escuro"}},
    {"CodeDoor",
     {"The code door stayed shut", "Кодовая дверь не открылась", "Drzwi z kodem się nie otworzyły",
      "密码门始终没有打开", "Die Codetür blieb zu", "La porte à code est restée fermée",
      "La porta a codice è rimasta chiusa", "La puerta con código no se abrió",
      "A porta com código não abriu"}},
    {"CardReader",
     {"The card reader refused you", "Считыватель вас не пропустил", "Czytnik kart cię odrzucił",
      "读卡器拒绝了你", "Der Kartenleser wies dich ab", "Le lecteur de carte vous a refusé",
      "Il lettore di schede ti ha respinto", "El lector de tarjetas te rechazó",
      "O leitor de cartão recusou você"}},
    {"WireBox",
     {"Stuck at the wire box", "Застрял у щитка с проводами", "Utknąłeś przy skrzynce z przewodami",
      "困在电线盒前", "Am Kabelkasten festgesteckt", "Coincé devant le boîtier de fils",
      "Bloccato davanti alla scatola dei fili", "Atascado en la caja de cables", "Preso na caixa de fios"}},
    {"SecureMinigame",
     {"Caught by the guard", "Пойман охранником", "Złapany przez strażnika", "被警卫抓住了",
      "Vom Wächter gefasst", "Attrapé par le garde", "Preso dalla guardia", "Atrapado por el guardia",
      "Pego pelo guarda"}},
    {"Qor106Chase", CaughtBy("qor-106")},
    {"PocketDimension",
     {"Lost in qor-106's pocket dimension", "Сгинул в кармане qor-106", "Zaginął w kieszeni qor-106",
      "迷失在qor-106的口袋空间", "In qor-106s Taschenwelt verloren", "Perdu dans la poche de qor-106",
      "Perso nella tasca di qor-106", "Perdido en el bolsillo de qor-106", "Perdido no bolso de qor-106"}},
    {"Qor049Chase", CaughtBy("qor-049")},
    {"Qor173Chase",
     {"qor-173 moved while you blinked", "qor-173 сдвинулся, пока вы моргали",
      "qor-173 ruszył się, gdy mrugnąłeś", "你眨眼时qor-173动了", "qor-173 kam, als du geblinzelt hast",
      "qor-173 a bougé quand vous avez cligné", "qor-173 si è mosso mentre sbattevi le palpebre",
      "qor-173 se movió mientras parpadeabas", "qor-173 se moveu enquanto você piscava"}},
    {"EyesScene",
     {"You kept your eyes shut", "Вы так и не открыли глаза", "Nie otworzyłeś oczu", "你没有睁开眼睛",
      "Du hast die Augen nicht geöffnet", "Vous n'avez pas ouvert les yeux", "Non hai aperto gli occhi",
      "No abriste los ojos", "Você não abriu os olhos"}},
    {"TeslaGate",
     {"Struck by the tesla gate", "Убит разрядом тесла-ворот", "Porażony przez bramę Tesli", "被特斯拉门击中",
      "Vom Teslator getroffen", "Foudroyé par la porte Tesla", "Fulminato dal cancello Tesla",
      "Alcanzado por la puerta Tesla", "Atingido pelo portão Tesla"}},
};
// Handed to DieEffects apart from the table, as the text that belongs to no key.
const kit::Texts kUnknownCause = {
    "Lost in the facility",  "Сгинул в комплексе",           "Zaginął w ośrodku",
    "消失在设施中",          "In der Anlage verschollen",    "Perdu dans le complexe",
    "Perso nella struttura", "Perdido en las instalaciones", "Perdido nas instalações"};
const kit::Texts kMusic = {"Music",   "Музыка", "Muzyka", "音乐",  "Musik",
                           "Musique", "Musica", "Música", "Música"};
const kit::Texts kQuit = {"Quit", "Выйти", "Wyjdź", "退出", "Beenden", "Quitter", "Esci", "Salir", "Sair"};

// A panel over the whole game that takes every tap from what is under it.
Object& Shade(Object& canvas, const std::string& name, Color color) {
  // The button has no action. It is there to take the taps, which a bare picture over the whole
  // canvas would not be meant to do.
  Object& shade = kit::Panel(canvas, name, color, {0, 0}, {kDesignWidth, kDesignHeight});
  shade.Add<Button>();
  return shade;
}

// The death itself, before the panel settles: a red flash, the figure
// falling and fading away, the skull coming in. It plays each time the
// screen comes on show (a revived run can die again), drawn over the panel
// without taking a tap from it.
void DeathAnimation(Object& canvas, Object& screen) {
  constexpr Color kRed{0.9f, 0.05f, 0.04f, 1};
  // The figure is made with alpha 0 and gets its visible colour only from the clip, so a settled
  // screen shows no trace of it.
  Object& figure = kit::Sprite(screen, "DeathFigure", "subject", {0, -20}, {120, 240});
  figure.Get<Image>()->color = {1, 1, 1, 0};
  figure.Get<Image>()->raycastTarget = false;
  Object& flash =
      kit::Panel(screen, "DeathFlash", {kRed.r, kRed.g, kRed.b, 0}, {0, 0}, {kDesignWidth, kDesignHeight});
  flash.Get<Image>()->raycastTarget = false;
  auto clip = std::make_shared<Clip>();
  clip->name = "Dying";
  // The length equals the last key of the skull's track. A track made longer than this would be
  // cut off before its end, so raise both together.
  clip->length = 1.1f;
  // The parts overlap. The flash starts at once and is gone at 0.5 seconds. The figure sinks from
  // y -20 to -160 by 0.9, while its height shrinks to 0.35, from 240 to 84, and it widens a
  // little, which reads as falling down. The skull stays at size 0 until 0.55, swells to 1.25 at
  // 0.85 and settles at 1. Each track names its object, so renaming "Skull" in BuildDeathScreen
  // would leave it without its entrance.
  clip->tracks = {
      kit::Fade("DeathFlash", kRed, 0.85f, 0, 0.5f),
      kit::Fade("DeathFigure", {1, 0.8f, 0.8f, 1}, 1, 0, 0.5f, 0.3f),
      kit::Move("DeathFigure", {0, -20, 0}, {0, -160, 0}, 0.9f),
      {"DeathFigure", Clip::Property::Scale, {{0, {1, 1, 1, 0}}, {0.9f, {1.1f, 0.35f, 1, 0}}}},
      {"Skull",
       Clip::Property::Scale,
       {{0, {0, 0, 1, 0}}, {0.55f, {0, 0, 1, 0}}, {0.85f, {1.25f, 1.25f, 1, 0}}, {1.1f, {1, 1, 1, 0}}}},
  };
  auto ctl = std::make_shared<AC>();
  ctl->params = {{AC::Param::Type::Trigger, "die", 0}};
  // "Settled" has no clip, so the screen rests on what the last frame left: flash and figure
  // clear, skull at full size. That is why the tracks must end on those values.
  ctl->states = {{"Settled", nullptr, 1}, {"Dying", clip, 1}};
  // The trigger works from any state, so a new death restarts the fall even if the last one had
  // not finished. The return to "Settled" needs no condition.
  ctl->transitions = {{"*", "Dying", {{"die", AC::Condition::Op::Trigger}}, -1}, {"Dying", "Settled", {}, 1}};
  auto& anim = screen.Add<Animator>();
  anim.controller = ctl;
  // The watcher sits on the canvas and not on the screen it watches. On the screen it would be
  // switched off together with it, and could not notice the screen coming back.
  auto& watch = canvas.Add<ShowTrigger>();
  watch.watched = screen.ref();
  watch.animator = anim.ref(&anim);
  watch.trigger = "die";
}

// The pause panel's last row: the music and ambience volume, a slider
// whose every move is stored and heard at once.
void MusicVolumeRow(Object& panel, Ambience* ambience) {
  // A director's object without an Ambience gives null here, and the panel then simply has no
  // volume row.
  if (!ambience) return;
  Object& label = kit::Label(panel, "MusicLabel", kMusic, {-150, -255}, {170, 44}, 28, kit::kInk);
  label.Get<Text>()->align = Align::Right;
  Object& row = panel.engine().Create(death::kMusicVolume, &panel);
  row.localPosition = {90, -255};
  auto& slider = row.Add<Slider>();
  slider.size = {250, 30};
  // The stored volume is read before the handler is attached, so setting up the row can't write a
  // volume. Volume and slider pass the same number both ways without scaling.
  slider.value = ambience->Volume();
  // The handler lives in the slider and could outlast the ambience, so it holds a Ref and checks
  // it on each move.
  Ref<Ambience> self = ambience->ref(ambience);
  slider.onValueChanged = [self](float v) {
    if (self) self->SetVolume(v);
  };
}

}  // namespace

// The fade has a canvas of its own, with order 100, so that it can cover the other canvases. The
// caller passes the returned LoadMenu on to the death screen and the pause panel, whose menu
// buttons both call its StartAnim.
LoadMenu& BuildToMenu(Engine& e, Object& inventoryPanel) {
  Object& canvas = e.Create("ToMenuCanvas");
  canvas.Add<Canvas>().order = 100;
  auto& anim = kit::FadeToBlack(canvas, "ToMenu", "ToBlack", 0.5f, "ClickToScene");
  // LoadMenu goes on the very object that carries the fade's animator. Both belong to the canvas,
  // and the returned reference is valid only as long as that canvas stands.
  auto& lm = anim.gameObject().Add<LoadMenu>();
  lm.toBlack_anim = anim.ref(&anim);
  lm.inventoryObject = inventoryPanel.ref();
  lm.isMenu = false;
  return lm;
}

// Builds the whole screen once, hidden, and wires it to DieEffects, which then fills in cause and
// tally and handles the offer. The director's ads must be set before this call: gm.ads is copied
// here, for the button and for DieEffects, and a later change to it would reach neither.
Object& BuildDeathScreen(Object& canvas, GameManager& gm, LoadMenu& toMenu) {
  // Opaque from its first frame: the transition's tally and tip under it
  // never read through the words of the death.
  Object& screen = Shade(canvas, death::kScreen, {0.08f, 0.0f, 0.0f, 1});
  // The component is added before the buttons because their handlers capture a Ref to it.
  auto& die = screen.Add<DieEffects>();
  Ref<DieEffects> self = die.ref(&die);
  kit::Sprite(screen, "Skull", "skull", {0, 250}, {130, 130});
  kit::Label(screen, "Title", kTitle, {0, 145}, {900, 72}, 50, kit::kDanger);
  // Empty until a death: DieEffects gets it as causeText, along with the table of causes and the
  // text for an unknown one.
  Object& cause = kit::FixedLabel(screen, "Cause", "", {0, 85}, {900, 46}, 30, {0.9f, 0.75f, 0.7f, 1});
  die.causeText = RefOf<Text>(&cause);
  // The texts are copied, so each screen has its own table and kCauses is only read.
  for (const Cause& c : kCauses) die.causeTexts[c.key] = c.texts;
  die.unknownCause = kUnknownCause;
  kit::Sprite(screen, "Coin", "menu_coin", {-200, 25}, {50, 50});
  Object& tallyName = kit::Label(screen, "TallyName", kTally, {0, 25}, {320, 50}, 30, kit::kInk);
  tallyName.Get<Text>()->align = Align::Left;
  // Replaces the place given above, to suit the left alignment. The box is 320 wide, so centred on
  // -10 it begins at -170, just right of the coin, whose edge is at -175.
  tallyName.localPosition = {-10, 25, 0};
  Object& tally = kit::FixedLabel(screen, "Tally", "0", {190, 25}, {100, 56}, 38, kit::kAmber);
  die.rewardText = RefOf<Text>(&tally);

  // The offer: only past a checkpoint, and only sometimes (the death screen
  // decides); an ad brings the run back to its break scene.
  Object& offer = kit::Sprite(screen, death::kOffer, "ui_panel", {0, -110}, {760, 190});
  // The handles are kept as Obj because the "Watch" handler switches these labels long after this
  // function has returned.
  Obj offerText = kit::Label(offer, "Text", kOfferText, {0, 42}, {700, 60}, 30, kit::kInk).ref();
  // In the offer's words' place when "Watch" finds no ad loaded yet.
  Obj noAd = kit::Label(offer, "NoAd", kit::kNoAdReady, {0, 42}, {700, 60}, 28, kit::kDanger).ref();
  // The offer's words and this notice share one place, so one of them has to be hidden at the
  // start.
  noAd->SetActive(false);
  Ref<Ads_controller> adsRef = gm.ads;
  kit::TextButton(offer, "Watch", kWatch, {-150, -40}, {260, 80}, [self, adsRef, offerText, noAd] {
    // Asked before goAds, since the call may use up or change what is loaded. The answer describes
    // the moment of the tap. A missing ads controller counts as not ready.
    const bool ready = adsRef && adsRef->IsAdsLoaded();
    // Called even when no ad is ready; what to do then is left to DieEffects, and this handler
    // only changes the words.
    if (self) self->goAds();
    // The two labels get opposite values, so there is one text in the frame after each tap. A
    // later tap that finds an ad loaded brings the offer's words back.
    if (noAd) noAd->SetActive(!ready);
    if (offerText) offerText->SetActive(ready);
  });
  kit::TextButton(offer, "Decline", kDecline, {150, -40}, {260, 80}, [self] {
    if (self) self->closeAds();
  });
  // Hidden until DieEffects, which receives it as adsObj, decides to show it.
  offer.SetActive(false);

  // Both ways on settle the run first (a second settling adds nothing).
  Ref<GameManager> director = gm.ref(&gm);
  Ref<LoadMenu> menu = toMenu.ref(&toMenu);
  // Dead_Button comes before Restartcene, so the run is settled while it is still the current one.
  // Each Ref is tested by itself: without the DieEffects the restart still goes ahead.
  kit::TextButton(screen, "Restart", kAgain, {-190, -275}, {330, 90}, [self, director] {
    if (self) self->Dead_Button();
    if (director) director->Restartcene();
  });
  // The same order as for the restart: settle the run, then start the fade that leads to the menu.
  kit::TextButton(screen, "ToMenu", kMenu, {190, -275}, {330, 90}, [self, menu] {
    if (self) self->Dead_Button();
    if (menu) menu->StartAnim();
  });

  // Comes after the rest of the screen is in place, since its clip moves the skull made above and
  // its flash and figure are to lie over the panel.
  DeathAnimation(canvas, screen);

  die.manager = director;
  die.adsObj = offer.ref();
  die.ads = gm.ads;
  // Hidden only once everything is wired. The ShowTrigger on the canvas waits for the change from
  // hidden to shown, so the death plays when the screen appears and not while it is built.
  screen.SetActive(false);
  return screen;
}

// The panel and the engine's pause belong together: wherever the one is opened or closed here, the
// other is set as well. The panel is built hidden and the pause is left untouched until the back
// key.
Object& BuildPausePanel(Object& canvas, GameManager& gm, LoadMenu& toMenu) {
  Engine& e = canvas.engine();
  Object& panel = Shade(canvas, death::kPause, {0.01f, 0.01f, 0.02f, 0.8f});
  kit::Sprite(panel, "Plate", "ui_panel", {0, -35}, {560, 530});
  kit::Label(panel, "Title", kPaused, {0, 160}, {480, 70}, 48, kit::kAmber);
  Engine* engine = &e;
  Obj self = panel.ref();
  // Shared by "Resume" and "ToMenu", each of which holds its own copy. The pause is lifted first
  // and without a condition, so the game runs on even if the panel is already gone.
  auto close = [engine, self] {
    engine->SetPaused(false);
    if (self) self->SetActive(false);
  };
  kit::TextButton(panel, "Resume", kResume, {0, 50}, {360, 90}, close);
  Ref<LoadMenu> menu = toMenu.ref(&toMenu);
  // The panel is closed before the fade starts, so that StartAnim isn't called on a paused engine
  // and the pause isn't carried along to the menu.
  kit::TextButton(panel, "ToMenu", kMenu, {0, -60}, {360, 90}, [close, menu] {
    close();
    if (menu) menu->StartAnim();
  });
  kit::TextButton(panel, "Quit", kQuit, {0, -170}, {360, 90}, [engine] { engine->Quit(); });
  // The director's Ambience is looked up on its own object and may be missing, which
  // MusicVolumeRow accepts.
  MusicVolumeRow(panel, gm.gameObject().Get<Ambience>());
  // The back key opens and closes it; not over the death screen, which has
  // its own buttons.
  Ref<GameManager> director = gm.ref(&gm);
  // The handler sits on the canvas and not on the panel, because the key has to work while the
  // panel is hidden.
  canvas.Add<KeyHandler>().onBack = [engine, self, director] {
    if (!self) return;
    // The wanted state is the opposite of the present one: a hidden panel gives true and opens, a
    // shown one gives false and closes.
    const bool open = !self->activeSelf();
    // Death bars only the opening. A panel that is already up when the director is marked dead can
    // still be closed, which also lifts the pause.
    if (open && director && director->IsDead) return;
    // Pause and panel take the same value, so they can't drift apart through this key.
    engine->SetPaused(open);
    self->SetActive(open);
  };
  panel.SetActive(false);
  return panel;
}

}  // namespace fr
