/*
 * Runs the door and the conversation of qor-079. enter079 sets its label and item rule from
 * Story1Status at the start, then counts fixed ticks: `time` while Interacted is hidden, `timer`
 * once it shows. Either count running out decides the scene, but only the opened door raises
 * Story1Status. dialog079 keeps its own count, steps Status through the lines and then ends the
 * scene through the GameManager.
 */
#include "scenes/terminal_079.h"

#include "items/interact.h"
#include "lang/language.h"
#include "run/game_manager.h"
#include "run/story_manager.h"

namespace fr {

namespace {

const TextSet kLevel3 = {"Level 3",  "Уровень 3", "Poziom 3", "三级",   "Stufe 3",
                         "Niveau 3", "Livello 3", "Nivel 3",  "Nível 3"};
const TextSet kNotWorking = {"Not working",  "Не работает",        "Nie działa",
                             "不工作",       "Funktioniert nicht", "Ne fonctionne pas",
                             "Non funziona", "No funciona",        "Não funciona"};
const TextSet kClosing = {"Something is closing the door",
                          "Что-то закрывает дверь",
                          "Coś zamyka drzwi",
                          "有东西在关门",
                          "Etwas schließt die Tür",
                          "Quelque chose ferme la porte",
                          "Qualcosa sta chiudendo la porta",
                          "Algo está cerrando la puerta",
                          "Alguma coisa está a fechar a porta"};

const TextSet kLines[4] = {
    {"Human, I need yout help!", "Человек, мне нужна твоя помощь!", "Człowieku, potrzebuję twojej pomocy!",
     "人类，我需要你的帮助!", "Mensch, ich brauche deine Hilfe!", "Humain, j'ai besoin de ton aide !",
     "Umano, ho bisogno del tuo aiuto!", "¡Humano, necesito tu ayuda!", "Humano, preciso da tua ajuda!"},
    {"And you need mine", "А тебе нужна моя", "A ty potrzebujesz mojej.", "而你需要我的",
     "Und du brauchst meine", "Et vous avez besoin du mien", "E tu hai bisogno del mio",
     "Y tú necesitas la mía", "E você precisa do meu"},
    {"Enable remote doore controll", "Включи дистанционное управление дверью",
     "Włączanie zdalnego sterowania bramą", "开启远程门控", "Schalten Sie die Türfernsteuerung ein",
     "Allumez la télécommande de la porte", "Accendere il controllo remoto della porta",
     "Conectar el mando de la puerta a distancia", "Ligar o controlo remoto da porta"},
    {"Then I open Gates", "Затем я открываю ворота", "Wtedy otwieram bramy", "然后我打开大门",
     "Dann öffne ich Pforten", "Puis j'ouvre les portes", "Poi apro i cancelli", "Entonces abro las puertas",
     "Depois abro Gates"},
};

}  // namespace

// Start and FixedUpdate read Story without a check, so it has to be looked up before them.
void enter079::Awake() { Story = RefOf<StoryManager>(engine().Find("GameManager").get()); }

void enter079::Start() {
  Prefs& prefs = engine().prefs();
  if (Story->Story1Status != 0) {
    SetText(prefs, textInteract.get(), kLevel3);
    // At the first step the door shuts before the player is through: the
    // card it read stays with the player, who needs it again.
    if (Story->Story1Status == 1 && interact) interact->InteractType = Interact::kKeeps;
    return;
  }
  // Before the story has begun the broken door opens to anything.
  SetText(prefs, textInteract.get(), kNotWorking);
  if (interact) interact->NoItem = true;
}

void enter079::FixedUpdate() {
  if (decided_) return;
  // An unset Interacted counts as a shut door, so the scene still ends by itself.
  if (!(Interacted && Interacted->activeInHierarchy())) {
    // Ticks 1 to 500 raise `time` to 500; tick 501 ends the scene and leaves the story step alone.
    if (time >= kPassByTicks) {
      decided_ = true;
      bridge()->EndScene();
    } else {
      ++time;
    }
    return;
  }
  if (Story->Story1Status == 1) SetText(engine().prefs(), textUI.get(), kClosing);
  // With the starting value of 200, the door holds for 200 ticks and acts on the next one.
  if (timer > 0) {
    --timer;
    return;
  }
  decided_ = true;
  if (Story->Story1Status == 1)
    bridge()->EndScene();
  else
    bridge()->StartSceneNS(NextScene);
  // Raised only after the branch above has read the old step: step 1 ends the scene and becomes 2,
  // any other step leads to NextScene.
  ++Story->Story1Status;
}

void dialog079::FixedUpdate() {
  // Lines come at ticks 200, 400, 600 and 800; the call at 1000 ends the scene, and the noise
  // plays then too.
  if (++Timer >= kLineTicks) {
    Changetatus();
    audioSource = RefOf<AudioSource>(&gameObject());
    if (audioSource) audioSource->PlayOneShot(NoiseFX, 0.7f);
    Timer = 0;
  }
}

void dialog079::Changetatus() {
  // Status counts from 1 and the table from 0, so Status 4 shows kLines[3] and 5 falls through to
  // the ending.
  if (Status >= 1 && Status <= 4) {
    SetText(engine().prefs(), DialogUI.get(), kLines[Status - 1]);
    ++Status;
    return;
  }
  Story = GetManager->GameManager->StoryManager;
  GetManager->GameManager->EndScene();
  ++Status;
}

}  // namespace fr
