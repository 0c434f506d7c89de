#include "lang/gate_a_text.h"

#include "lang/language.h"

namespace fr {

namespace {

// [language][ending][line], in language id order.
const char* const kLines[kLanguageCount][GateAtext_changer::kEndings][4] = {
    {{"You came to the surface!", "But you were met by guards", "No one knows what will happen to you next",
      "Perhaps you will survive."},
     {"You came to the surface!", "The guards didn't notice you", "You were met by unknown soldiers",
      "You'll probably survive."},
     {"You came to the surface!", "The guards didn't notice you", "But a nuclear warhead was launched",
      "You've turned to ash."}},
    {{"Ты вышел на поверхность!", "Но тебя встретила охрана", "Никто не знает, что с тобой будет дальше",
      "Возможно, ты выживешь."},
     {"Ты вышел на поверхность!", "Охрана тебя не заметила", "Тебя встретили неизвестные солдаты",
      "Скорее всего, ты выживешь."},
     {"Ты вышел на поверхность!", "Охрана тебя не заметила", "Но была запущена ядерная боеголовка",
      "Ты превратился в пепел."}},
    {{"Wyszedłeś na powierzchnię!", "Ale spotkali cię strażnicy", "Nikt nie wie, co się z tobą dalej stanie",
      "Może przeżyjesz."},
     {"Wyszedłeś na powierzchnię!", "Strażnicy cię nie zauważyli", "Spotkali cię nieznani żołnierze",
      "Prawdopodobnie przeżyjesz."},
     {"Wyszedłeś na powierzchnię!", "Strażnicy cię nie zauważyli", "Ale głowica jądrowa została odpalona",
      "Zamieniłeś się w popiół."}},
    {{"你已经来到了表面!", "但你遇到了警卫", "没有人知道你接下来会怎样", "也许你能活下来。"},
     {"你已经来到了表面!", "警卫没有注意到你", "你遇到了不明身份的士兵", "你大概能活下来。"},
     {"你已经来到了表面!", "警卫没有注意到你", "但一枚核弹头已经发射", "你已经变成了灰烬。"}},
    {{"Du bist an die Oberfläche gekommen!", "Aber die Wachen haben dich erwartet",
      "Niemand weiß, was als Nächstes mit dir geschieht", "Vielleicht überlebst du."},
     {"Du bist an die Oberfläche gekommen!", "Die Wachen haben dich nicht bemerkt",
      "Unbekannte Soldaten haben dich empfangen", "Du wirst wahrscheinlich überleben."},
     {"Du bist an die Oberfläche gekommen!", "Die Wachen haben dich nicht bemerkt",
      "Aber ein Atomsprengkopf wurde gestartet", "Du bist zu Asche geworden."}},
    {{"Tu es arrivé à la surface !", "Mais des gardes t'attendaient", "Personne ne sait ce qui va t'arriver",
      "Peut-être survivras-tu."},
     {"Tu es arrivé à la surface !", "Les gardes ne t'ont pas remarqué", "Des soldats inconnus t'attendaient",
      "Tu vas probablement survivre."},
     {"Tu es arrivé à la surface !", "Les gardes ne t'ont pas remarqué",
      "Mais une ogive nucléaire a été lancée", "Tu t'es transformé en cendres."}},
    {{"Sei venuto in superficie!", "Ma sei stato accolto dalle guardie", "Nessuno sa cosa ti succederà ora",
      "Forse sopravviverai."},
     {"Sei venuto in superficie!", "Le guardie non ti hanno notato",
      "Sei stato accolto da soldati sconosciuti", "Probabilmente sopravviverai."},
     {"Sei venuto in superficie!", "Le guardie non ti hanno notato",
      "Ma una testata nucleare è stata lanciata", "Ti sei trasformato in cenere."}},
    {{"¡Has salido a la superficie!", "Pero te recibieron los guardias", "Nadie sabe qué será de ti",
      "Quizá sobrevivas."},
     {"¡Has salido a la superficie!", "Los guardias no te vieron", "Te recibieron soldados desconocidos",
      "Probablemente sobrevivirás."},
     {"¡Has salido a la superficie!", "Los guardias no te vieron", "Pero se lanzó una ojiva nuclear",
      "Te has convertido en ceniza."}},
    {{"Veio à superfície!", "Mas foi recebido por guardas", "Ninguém sabe o que lhe vai acontecer",
      "Talvez sobreviva."},
     {"Veio à superfície!", "Os guardas não o viram", "Foi recebido por soldados desconhecidos",
      "Provavelmente vai sobreviver."},
     {"Veio à superfície!", "Os guardas não o viram", "Mas uma ogiva nuclear foi lançada",
      "Transformou-se em cinzas."}},
};

}  // namespace

// Adds 9 * 3 * 4 = 108 entries, keyed in the order Show asks for them: language, ending, line. All
// three parts are ints, so swapped arguments would still compile and find the wrong text or none.
// For example, (3, 2, 3) holds the Chinese line about turning to ash.
GateAtext_changer::GateAtext_changer() {
  for (int id = 0; id < kLanguageCount; ++id)
    for (int ending = 0; ending < kEndings; ++ending)
      for (int line = 0; line <= kLastLine; ++line)
        TranslaitedText.Add(id, ending, line, kLines[id][ending][line]);
}

// The lambda captures this, so it may be called only while this object lives.
void GateAtext_changer::Awake() {
  Expose("NextText", [this] { NextText(); });
}

void GateAtext_changer::Start() { Show(); }

void GateAtext_changer::Show() {
  // Null for a key the table lacks, such as a stored language id outside 0..8 or an ending outside
  // 0..2. The label then keeps its text.
  const std::string* text =
      TranslaitedText.Get(CurrentLanguage(engine().prefs()), currentEnding, currentText);
  if (text && textToChange) textToChange->text = *text;
  // Looked up only when no source was assigned, and kept for the later lines. The sound does not
  // depend on the text: it is played even if the lookup above found nothing.
  if (!audioSource) audioSource = RefOf<AudioSource>(&gameObject());
  if (audioSource) audioSource->PlayOneShot(writte_machine, 0.5f);
}

void GateAtext_changer::NextText() {
  // Tested before the increment, so with four entries in textRu the line runs 0, 1, 2, 3 and
  // kLastLine stops it, while with two entries it stops at 2. A call at the end does nothing and
  // makes no sound.
  if (currentText >= int(textRu.size()) || currentText >= kLastLine) return;
  ++currentText;
  Show();
}

}  // namespace fr
