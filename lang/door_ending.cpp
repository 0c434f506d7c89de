/*
 * Plays the ending outside the door: one of two outsides is drawn at random and its lines are
 * shown one at a time in the player's language. DoorEd_controller draws the outside in Awake and
 * shows the matching scenery. Doors_textcontroller fills its table on construction, and Show looks
 * a line up by language, outside and line number. The two meet in doorEdType, which Show reads
 * afresh each time.
 */
#include "lang/door_ending.h"

#include "lang/language.h"

namespace fr {

namespace {

// Lines 0..3 of each language, in language id order.
const char* const kSnow[kLanguageCount][4] = {
    {"You got out of the complex!", "You looked around.", "There's only snow all around",
     "The chance of survival, incredibly small."},
    {"Ты выбрался из комплекса!", "Ты огляделся", "Вокруг снег и ничего кроме",
     "Шанс выжить, невероятно мал."},
    {"Wydostałeś się z kompleksu!", "Rozejrzałeś się", "Wokół jest tylko śnieg",
     "Szansa na przeżycie, niewiarygodnie mała."},
    {"你从大院里出来了！", "你环顾四周", "四周只有雪", "生存的机会，小得令人难以置信。"},
    {"Sie haben das Gelände verlassen!", "Du hast dich umgesehen", "Ringsherum liegt nur Schnee",
     "Die Überlebenschancen sind unglaublich gering."},
    {"Tu es sorti de l'enceinte !", "Vous avez regardé autour de vous",
     "Il n'y a que de la neige tout autour", "Les chances de survie, incroyablement faibles."},
    {"Sei uscito dal complesso!", "Ti sei guardato intorno", "C'è solo neve tutto intorno",
     "La possibilità di sopravvivenza, incredibilmente piccola."},
    {"¡Saliste del recinto!", "Pero fueron recibidos por guardias", "Sólo hay nieve alrededor",
     "La posibilidad de sobrevivir, increíblemente pequeña."},
    {"Saiu do complexo!", "Mas foi recebido por guardas", "Só há neve por todo o lado",
     "A hipótese de sobrevivência, incrivelmente pequena."},
};
// The array size comes from kLanguageCount, so a language added there without a row in both tables
// would leave null pointers for the constructor to pass on.
const char* const kDesert[kLanguageCount][4] = {
    {"You got out of the complex!", "You breathe in the hot air and look around", "It's all desert",
     "Where are you?"},
    {"Ты выбрался из комплекса!", "Ты вдыхаешь горячий воздх и оглядваешься", "Вокруг сплошная пустыня",
     "Где же ты?"},
    {"Wydostałeś się z kompleksu!", "Wdychasz gorące powietrze i rozglądasz się dookoła",
     "To wszystko pustynia.", "Gdzie jesteś?"},
    {"你从大院里出来了！", "你呼吸着热空气，环顾四周", "都是沙漠", "你在哪里？"},
    {"Sie haben das Gelände verlassen!", "Du atmest die heiße Luft ein und schaust dich um",
     "Es ist alles Wüste", "Wo sind Sie?"},
    {"Tu es sorti de l'enceinte !", "Vous respirez l'air chaud et regardez autour de vous.",
     "C'est tout le désert", "Où es-tu ?"},
    {"Sei uscito dal complesso!", "Respiri l'aria calda e ti guardi intorno", "È tutto deserto", "Dove sei?"},
    {"¡Saliste del recinto!", "Respiras el aire caliente y miras a tu alrededor", "Todo es desierto",
     "¿Dónde estás?"},
    {"Saiu do complexo!", "Inspira-se ar quente e olha-se à volta", "É tudo deserto", "Onde está?"},
};

}  // namespace

void DoorEd_controller::Awake() {
  if (Obj inventory = engine().Find("Inventory")) inventory->SetActive(false);
  doorEdType = engine().random().Range(0, 1);
  // Inside this class kDesert is the member constant, which hides the text table of the same name.
  // The two tests are opposites, so exactly one scenery is switched on when both are set.
  if (send) send->SetActive(doorEdType == kDesert);
  if (winter) winter->SetActive(doorEdType != kDesert);
}

Doors_textcontroller::Doors_textcontroller() {
  for (int id = 0; id < kLanguageCount; ++id)
    for (int line = 0; line <= kLastLine; ++line) {
      // The qualified name is the key of the outside, the bare one the text table. The loop
      // includes kLastLine, which must stay at most 3 while a row holds four lines.
      TranslaitedText.Add(id, DoorEd_controller::kSnow, line, kSnow[id][line]);
      TranslaitedText.Add(id, DoorEd_controller::kDesert, line, kDesert[id][line]);
    }
}

void Doors_textcontroller::Awake() {
  Expose("NextText", [this] { NextText(); });
}

// The first line is the same outside the snow and the desert, so it may be
// shown before the outside is chosen.
void Doors_textcontroller::Start() { Show(); }

void Doors_textcontroller::Show() {
  // Without a controller the snow lines are used.
  const int outside = dEd_controller ? dEd_controller->doorEdType : DoorEd_controller::kSnow;
  const std::string* text = TranslaitedText.Get(CurrentLanguage(engine().prefs()), outside, currentText);
  // A line missing from the table leaves the shown text as it is.
  if (text && textToChange) textToChange->text = *text;
}

void Doors_textcontroller::NextText() {
  // The index stops at the smaller of the list's size and kLastLine; an empty list keeps the first
  // line. Returning here also skips the sound, so a call at the end is silent.
  if (currentText >= int(text1Ru.size()) || currentText >= kLastLine) return;
  ++currentText;
  Show();
  // The source is looked up on the first use only, and one set by the content is kept.
  if (!audioSource) audioSource = RefOf<AudioSource>(&gameObject());
  if (audioSource) audioSource->PlayOneShot(writte_machine, 0.5f);
}

}  // namespace fr
