/*
 * Runs a settings screen of three rows: language, start type and ads. Start loads the three stored
 * values into the fields, and each arrow press goes through Step, which moves one value, stores it
 * under its key and redraws the labels. RowOf gathers a row's fields, so the same code serves all
 * three rows. Label texts follow the language in the preferences, not the languageID field, so a
 * new value has to be stored before Update_Text runs.
 */
#include "lang/settings_controller.h"

#include "lang/language.h"
#include "run/keys.h"

namespace fr {

namespace {

// These sets stand in language id order: index 4 of this one is "Das erste Mal", the German text.
const TextSet kFirstTime = {"First time",    "Первый раз",  "Po raz pierwszy", "第一次",      "Das erste Mal",
                            "Première fois", "Prima volta", "Primera vez",     "Primeira vez"};
const TextSet kAlways = {"Always",   "Всегда", "Zawsze",  "始终如一", "Immer",
                         "Toujours", "Sempre", "Siempre", "Sempre"};
const TextSet kLanguage = {"Language", "Язык",   "Język",  "语言",  "Sprache",
                           "Langue",   "Lingua", "Idioma", "Idioma"};
const TextSet kInitialScene = {"Initial Scene",  "Начальная сцена",   "Scena początkowa",
                               "初始场景",       "Anfangsszene",      "Scène initiale",
                               "Scena iniziale", "Escenario inicial", "Cena inicial"};
const TextSet kAdvertisement = {"Advertisement", "Реклама",    "Reklama",    "广告",   "Anzeige",
                                "Publicité",     "Pubblicità", "Publicidad", "Anúncio"};
const TextSet kExit = {"Press to exit",      "Нажми, чтобы выйти",      "Naciśnij, aby wyjść",
                       "按下退出",           "Drücken Sie zum Beenden", "Appuyez pour sortir",
                       "Premere per uscire", "Pulse para salir",        "Pressione para sair"};
const TextSet kStart = {"Click to start game",
                        "Нажми, чтобы начать игру",
                        "Kliknij, aby rozpocząć grę",
                        "点击开始游戏",
                        "Klicken, um das Spiel zu starten",
                        "Cliquez pour lancer le jeu",
                        "Clicca per iniziare il gioco",
                        "Haga clic para iniciar el juego",
                        "Clique para começar o jogo"};
const TextSet kAdsSettings = {"Ads settings",  "Подробнее",    "Więcej",   "阅读更多", "Mehr lesen",
                              "Lire la suite", "Leggi di più", "Leer más", "Leia mais"};

void Tint(const Ref<Image>& im, Color c) {
  if (im) im->color = c;
}

// An index outside the list gives an empty string, so the label goes blank.
std::string Entry(const std::vector<std::string>& list, int i) {
  return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)] : std::string();
}

}  // namespace

void settings_controller::Awake() {
  audioSource = gameObject().Get<AudioSource>();
  if (!audioSource) audioSource = &gameObject().Add<AudioSource>();
}

// The row points at the controller's own fields, so a write through it changes the controller
// itself. Any k other than 1 or 2 gives the third row.
settings_controller::Row settings_controller::RowOf(int k) {
  switch (k) {
    case 1:
      return {&languageID, &languageName, keys::kLanguageID, &left1, &right1, &option1, &parametrText};
    case 2:
      return {&startTypeID, &startTypeName, keys::kStartTypeID, &left2, &right2, &option2, &parametr1Text};
    default:
      return {&adID, &adName, keys::kAdID, &left3, &right3, &option3, &parametr2Text};
  }
}

void settings_controller::Start() {
  // Must come before the reads below: on a first launch it stores the language id that they pick
  // up.
  DetectFirstLaunchLanguage(engine());
  Prefs& p = engine().prefs();
  // The values index their lists: a stored value outside its list reads as
  // the list's first value (the level's saved state has read a value of
  // the wrong type already).
  auto read = [&](const char* key, int count) {
    const int v = p.GetInt(key);
    if (v >= 0 && v < count) return v;
    engine().Warn("stored " + std::string(key) + " " + std::to_string(v) + " is out of range: read as 0");
    // Stored back: the line is said once, not at every visit to the menu.
    p.SetInt(key, 0);
    return 0;
  };
  // With no names supplied the bound falls back to nine, so a valid stored language is not reset
  // to 0.
  languageID = read(keys::kLanguageID, int(languageName.empty() ? kLanguageCount : languageName.size()));
  startTypeID = read(keys::kStartTypeID, 2);
  adID = read(keys::kAdID, 2);
  for (int k = 1; k <= 3; ++k) {
    Row r = RowOf(k);
    if (*r.label) (*r.label)->text = Entry(*r.list, *r.value);
  }
  Update_Text();
  for (int k = 1; k <= 3; ++k) ColourArrows(RowOf(k));
  p.SetInt(keys::kStartTypeID, startTypeID);
}

// Dims the arrow that can go no further. With two entries and value 0, last is 1: left is off,
// right is on. An empty list gives last -1, and both are off.
void settings_controller::ColourArrows(const Row& r) {
  const int last = int(r.list->size()) - 1;
  Tint(*r.left, *r.value <= 0 ? kArrowOff : kArrowOn);
  Tint(*r.right, *r.value >= last ? kArrowOff : kArrowOn);
}

// Side 0 steps back, any other side forward, with no wrap at the ends. At value 8 of nine
// languages, a forward step fails 8 < 8, plays beep2 and leaves 8 in place; the row is still
// highlighted and the value stored again.
void settings_controller::Step(int k, int side) {
  Row r = RowOf(k);
  int& v = *r.value;
  if (side != 0) {
    if (v < int(r.list->size()) - 1) {
      Play(beep);
      ++v;
    } else {
      Play(beep2);
    }
  } else {
    if (v <= 0) {
      Play(beep2);
    } else {
      Play(beep);
      --v;
    }
  }
  if (*r.label) (*r.label)->text = Entry(*r.list, v);
  ColourArrows(r);
  for (int i = 1; i <= 3; ++i) Tint(*RowOf(i).background, i == k ? kRowUsed : kRowOther);
  // Stored before the refresh, because Update_Text reads the language from the preferences; the
  // other way round, the texts would lag one step behind.
  engine().prefs().SetInt(r.key, v);
  Update_Text();
}

void settings_controller::Parametr1(int side) { Step(1, side); }
void settings_controller::Parametr2(int side) { Step(2, side); }
void settings_controller::Parametr3(int side) { Step(3, side); }

void settings_controller::AdsSettings() {
  if (gdprObject) gdprObject->SetActive(true);
  Update_Text();
}

// Refills the translated value names first, since the value labels at the end read from those
// lists. They are assigned by index, so startTypeName and adName must already hold two entries
// each. A stored language outside 0..8 leaves the translated texts as they were.
void settings_controller::Update_Text() {
  Prefs& p = engine().prefs();
  if (auto t = ChooseText(p, kFirstTime)) startTypeName[0] = *t;
  if (auto t = ChooseText(p, kAlways)) startTypeName[1] = *t;
  SetText(p, paramName1Text.get(), kLanguage);
  SetText(p, paramName2Text.get(), kInitialScene);
  SetText(p, paramName3Text.get(), kAdvertisement);
  SetText(p, exitText.get(), kExit);
  SetText(p, gameStartText.get(), kStart);
  // Both values share one text, so stepping the third row changes its arrows and stored value but
  // not its wording.
  if (auto t = ChooseText(p, kAdsSettings)) adName[0] = adName[1] = *t;
  if (parametrText) parametrText->text = Entry(languageName, languageID);
  if (parametr1Text) parametr1Text->text = Entry(startTypeName, startTypeID);
  if (parametr2Text) parametr2Text->text = Entry(adName, adID);
}

// Puts the highlight on the first row until a Step moves it.
void settings_controller::Sterted_Transperency() {
  Tint(option1, kRowUsed);
  Tint(option2, kRowOther);
  Tint(option3, kRowOther);
}

void settings_controller::Play(const ClipRef& clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip, 0.7f);
}

}  // namespace fr
