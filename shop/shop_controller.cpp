/*
 * Runs the browsing, buying and wearing of hats. The constructor fills the price and text tables
 * from the catalogue, and Start takes each figure's browsed hat from the stored worn one.
 * characterPage and hatPage say what is browsed; SetBrowsed turns them into currentStatus, the
 * store key that CheckStatus, BuyHat and SetHat read, so it has to run after a step and before any
 * of them. A step does not write the worn hat; BuyHat and SetHat do.
 */
#include "shop/shop_controller.h"

#include "lang/language.h"
#include "run/keys.h"
#include "run/stored_values.h"

namespace fr {

namespace {

// Texts are picked by language index, so the order is fixed: English, Russian, Polish, Chinese,
// German, French, Italian, Spanish, Portuguese. A text in the wrong place shows up under another
// language.
const TextSet kWear = {"Wear",   "Надеть",     "Załóż", "穿上",  "Anlegen",
                       "Mettez", "Mettere su", "Ponte", "Vestir"};

// The character and hat ids together key the price and the texts. The hat id is also the index
// into that figure's sprite list and is bounded by characterHatAmount, so a new row also needs a
// sprite at its index and an amount above it: hat 3 needs an amount of at least 4.
struct HatTexts {
  int character, hat, price;
  TextSet name, description;
};

// Hat 0 of every figure is no hat at all, and free.
const TextSet kNoHatName = {"Without a hat",     "Без шапки",       "Bez czapki",
                            "不戴帽子",          "Ohne den Hut",    "Sans le chapeau",
                            "Senza il cappello", "Sin el sombrero", "Sem o chapéu"};
const TextSet kNoHatDescription = {"There is no hat",   "Шапка отсутствует",        "Brakuje czapki",
                                   "帽子不见了",        "Der Hut ist verschwunden", "Le chapeau a disparu",
                                   "Manca il cappello", "Falta el sombrero",        "Falta o chapéu"};

// The hat catalogue: price, name and description of every hat to be had.
const HatTexts kHats[] = {
    {0,
     1,
     20,
     {"Christmas cap", "Новогодняя шапка", "Czapka świąteczna", "圣诞帽", "Weihnachtsmütze", "Bonnet de Noël",
      "Cappello di Natale", "Gorro de Navidad", "Gorro de Natal"},
     {"The Christmas cap is red and captures the holiday spirit perfectly!",
      "Новогодняя шапка красная и прекрасно передаёт дух праздника!",
      "Czapka świąteczna jest czerwona i doskonale oddaje ducha świąt!", "红色的圣诞帽，完美展现节日气氛！",
      "Die Weihnachtsmütze ist rot und fängt die Festtagsstimmung perfekt ein!",
      "Le bonnet de Noël est rouge et capture parfaitement l'esprit des fêtes !",
      "Il cappello di Natale è rosso e cattura perfettamente lo spirito delle feste!",
      "¡El gorro de Navidad es rojo y captura a la perfección el espíritu festivo!",
      "O gorro de Natal é vermelho e capta perfeitamente o espírito festivo!"}},
    {0,
     2,
     50,
     {"Hat", "Шляпа", "Kapelusz", "礼帽", "Hut", "Chapeau", "Cappello", "Sombrero", "Chapéu"},
     {"An old black hat with a red ribbon", "Старая чёрная шляпа с красной лентой",
      "Stary czarny kapelusz z czerwoną wstążką", "一顶系着红丝带的旧黑帽",
      "Ein alter schwarzer Hut mit rotem Band", "Un vieux chapeau noir avec un ruban rouge",
      "Un vecchio cappello nero con un nastro rosso", "Un viejo sombrero negro con una cinta roja",
      "Um velho chapéu preto com uma fita vermelha"}},
    {1,
     1,
     50,
     {"Small Cylinder", "Маленький цилиндр", "Mały cylinder", "小圆筒礼帽", "Kleiner Zylinder",
      "Petit haut-de-forme", "Piccolo cilindro", "Chistera pequeña", "Pequena cartola"},
     {"Small black cylinder", "Маленький чёрный цилиндр", "Mały czarny cylinder", "黑色的小圆筒礼帽",
      "Kleiner schwarzer Zylinder", "Petit haut-de-forme noir", "Piccolo cilindro nero",
      "Pequeña chistera negra", "Pequena cartola preta"}},
    {1,
     2,
     50,
     {"Hat", "Шляпа", "Kapelusz", "草帽", "Hut", "Chapeau", "Cappello", "Sombrero", "Chapéu"},
     {"Light straw hat", "Лёгкая соломенная шляпа", "Lekki słomkowy kapelusz", "轻便的草帽",
      "Leichter Strohhut", "Chapeau de paille léger", "Cappello di paglia leggero", "Sombrero de paja ligero",
      "Chapéu de palha leve"}},
    {2,
     1,
     50,
     {"Paper bag", "Бумажный пакет", "Papierowa torba", "纸袋", "Papiertüte", "Sac en papier",
      "Sacchetto di carta", "Bolsa de papel", "Saco de papel"},
     {"Packet from the entrance area dining room with a painted face",
      "Пакет из столовой входной зоны с нарисованным лицом",
      "Torba ze stołówki strefy wejściowej z namalowaną twarzą", "入口区食堂的纸袋，上面画着一张脸",
      "Tüte aus dem Speisesaal des Eingangsbereichs mit aufgemaltem Gesicht",
      "Sac de la cantine de la zone d'entrée avec un visage peint",
      "Sacchetto della mensa della zona d'ingresso con una faccia dipinta",
      "Bolsa del comedor de la zona de entrada con una cara pintada",
      "Saco do refeitório da área de entrada com um rosto pintado"}},
};

// The row is the character id and has to match the order of keys::kCharacters, since the
// constructor pairs the two by index.
const TextSet kCharacterNames[3] = {
    {"Class D", "Класс Д", "Class D", "Class D", "Class D", "Class D", "Class D", "Class D", "Class D"},
    {"QOR-173", "QOR-173", "QOR-173", "QOR-173", "QOR-173", "QOR-173", "QOR-173", "QOR-173", "QOR-173"},
    {"QOR-096", "QOR-096", "QOR-096", "QOR-096", "QOR-096", "QOR-096", "QOR-096", "QOR-096", "QOR-096"},
};

void SetLabel(const Ref<Text>& label, const std::string* text) {
  if (label && text) label->text = *text;
}

void Show(const Obj& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

Shop_controller::Shop_controller() {
  // itemCost is keyed character first, TranslaitedText hat first. Both ids are plain ints, so a
  // swapped pair still compiles: hat 2 of figure 1 has its price at {1, 2} but its texts under 2,
  // 1.
  auto add = [this](const HatTexts& h) {
    itemCost[{h.character, h.hat}] = h.price;
    for (int l = 0; l < kLanguageCount; ++l) {
      TranslaitedText.Add(h.hat, h.character, "hatNameText", l, std::string(h.name[l]));
      TranslaitedText.Add(h.hat, h.character, "hatDescriprionText", l, std::string(h.description[l]));
    }
  };
  for (int c = 0; c < 3; ++c) add({c, 0, 0, kNoHatName, kNoHatDescription});
  for (const HatTexts& h : kHats) add(h);
  for (int c = 0; c < 3; ++c) {
    // idToName supplies the name part of the store keys. The same names key the figure texts, so
    // characterNameText has to hold identical strings or RefreshLabels finds no name to show.
    idToName[c] = keys::kCharacters[c];
    for (int l = 0; l < kLanguageCount; ++l)
      TranslaitedTextCharName.Add(c, keys::kCharacters[c], l, std::string(kCharacterNames[c][l]));
  }
}

void Shop_controller::Awake() {
  audioSource = gameObject().Get<AudioSource>();
  if (!audioSource) audioSource = &gameObject().Add<AudioSource>();
}

void Shop_controller::Start() {
  Prefs& p = engine().prefs();
  // Marked owned at every start, so that going without a hat counts as something to wear and not
  // to buy.
  for (const char* c : keys::kCharacters) p.SetInt(keys::OwnedHat(c, 0), 1);
  currentCharacterID = 0;
  characterPage = 0;
  if (!characterObject.empty()) Show(characterObject[0], true);
  for (int c = 0; c < 3; ++c) {
    int worn = p.GetInt(keys::WornHat(keys::kCharacters[c]));
    // Without a configured amount a figure has hat 0 alone. With an amount of 2, a stored 0 or 1
    // passes and a stored 2 is reset to 0.
    const int amount = std::size_t(c) < characterHatAmount.size() ? characterHatAmount[std::size_t(c)] : 1;
    if (worn < 0 || worn >= amount) {
      // A hat this figure does not have would show no picture at all.
      engine().Warn("stored " + std::string(keys::kCharacters[c]) + " " + std::to_string(worn) +
                   " is not a hat of it: read as 0");
      worn = 0;
      // Stored back: the line is said once, not at every opening.
      p.SetInt(keys::WornHat(keys::kCharacters[c]), worn);
    }
    hatPage[std::size_t(c)] = worn;
    ShowHat(c);
  }
  RefreshLabels();
  SetBrowsed();
  CheckStatus();
  UpdateMoney();
}

const std::vector<ArtRef>& Shop_controller::HatSprites(int c) const {
  return c == 0 ? hatSpriteClassD : c == 1 ? hatSpriteQOR173 : hatSpriteQOR096;
}

// Puts the browsed hat on the figure's picture. If the image is missing or the list has no sprite
// at that index, the old picture stays.
void Shop_controller::ShowHat(int c) {
  const auto& sprites = HatSprites(c);
  const std::size_t hat = std::size_t(hatPage[std::size_t(c)]);
  if (std::size_t(c) < imageToChange.size() && imageToChange[std::size_t(c)] && hat < sprites.size())
    imageToChange[std::size_t(c)]->art = sprites[hat];
}

void Shop_controller::RefreshHatLabels() {
  const int l = CurrentLanguage(engine().prefs());
  const int hat = hatPage[std::size_t(characterPage)];
  SetLabel(hatNameTextUI, TranslaitedText.Get(hat, characterPage, "hatNameText", l));
  SetLabel(hatDescriptionTextUI, TranslaitedText.Get(hat, characterPage, "hatDescriprionText", l));
}

void Shop_controller::RefreshLabels() {
  const int l = CurrentLanguage(engine().prefs());
  SetLabel(characterNameTextUI,
           TranslaitedTextCharName.Get(characterPage, characterNameText[std::size_t(characterPage)], l));
  RefreshHatLabels();
}

// The key is the figure's name with the hat number straight after it: the name "qor173" and hat 2
// give "qor1732". A nonzero value stored under it means the hat is owned.
void Shop_controller::SetBrowsed() {
  currentStatus = idToName[characterPage] + std::to_string(hatPage[std::size_t(characterPage)]);
}

void Shop_controller::SwitchFigures() {
  for (std::size_t i = 0; i < characterObject.size(); ++i) Show(characterObject[i], int(i) == characterPage);
}

int Shop_controller::Price() const {
  auto it = itemCost.find({characterPage, hatPage[std::size_t(characterPage)]});
  return it == itemCost.end() ? 0 : it->second;
}

void Shop_controller::SetUpTranslation() {
  CheckStatus();
  RefreshLabels();
  UpdateMoney();
  Prefs& p = engine().prefs();
  // The count is tested before this call is added to it: a stored 2 passes without the offer, a
  // stored 3 opens it and starts again from 0.
  if (p.GetInt(keys::kShopOpens) > 2) {
    Rewarded_advice();
    p.SetInt(keys::kShopOpens, 0);
  }
  p.SetInt(keys::kShopOpens, p.GetInt(keys::kShopOpens) + engine().random().Range(1, 1));
}

void Shop_controller::changeCharacter(int isLeft) {
  const int figures = int(characterObject.size() ? characterObject.size() : 3);
  ClipRef sound = beepBad;
  if (isLeft == 1 && characterPage >= 1) {
    --characterPage;
    SwitchFigures();
    sound = beepNeut;
  } else if (isLeft == 0 && characterPage < figures - 1) {
    ++characterPage;
    SwitchFigures();
    sound = beepNeut;
  }
  Play(sound);
  RefreshLabels();
  SetBrowsed();
  CheckStatus();
}

void Shop_controller::changeHat(int isLeft) {
  const std::size_t c = std::size_t(characterPage);
  // A reference into hatPage, so the step is kept per figure: leaving a figure and coming back
  // shows the hat last browsed on it.
  int& hat = hatPage[c];
  // The last hat is amount - 1: with an amount of 3, hat 1 can step right to 2 and hat 2 can go no
  // further.
  const int amount = c < characterHatAmount.size() ? characterHatAmount[c] : 1;
  ClipRef sound = beepBad;
  bool changed = false;
  if (isLeft == 1 && hat > 0) {
    --hat;
    changed = true;
  } else if (isLeft == 0 && hat < amount - 1) {
    ++hat;
    changed = true;
  }
  if (changed) {
    ShowHat(characterPage);  // a preview: the worn hat stays as it is
    sound = beepNeut;
  }
  Play(sound);
  RefreshHatLabels();
  SetBrowsed();
  CheckStatus();
}

void Shop_controller::BuyHat() {
  Prefs& p = engine().prefs();
  if (p.GetInt(currentStatus) != 0) {
    UpdateMoney();
    return;
  }
  const int price = Price();
  const int coins = ReadCoins(engine(), keys::kCoins);
  // An exact match is enough: 50 coins buy a hat at 50 and leave 0, while 49 open the reward offer
  // instead.
  if (coins >= price) {
    Play(kasa);
    // The coins, the hat and wearing it at once: never paid for and not
    // owned, nor bought and not worn.
    p.Together([&] {
      p.SetInt(keys::kCoins, coins - price);
      p.SetInt(currentStatus, 1);
      p.SetInt(keys::WornHat(idToName[characterPage]), hatPage[std::size_t(characterPage)]);
    });
    const std::size_t hat = std::size_t(hatPage[std::size_t(characterPage)]);
    if (hat < hatStatus.size()) hatStatus[hat] = 1;
    SetText(p, setText.get(), kWear);
    // The worn hat this stores is the one already written above; what it adds is beepGood on top
    // of the purchase sound.
    SetHat();
    Show(buyObject, false);
    Show(setObject, true);
    UpdateMoney();
  } else {
    Play(beepNeut);
    Rewarded_advice();
    UpdateMoney();
  }
}

void Shop_controller::SetHat() {
  Prefs& p = engine().prefs();
  // Without the ownership mark nothing is stored here, so a hat that is merely being previewed
  // does not become the worn one.
  if (p.GetInt(currentStatus) == 1) {
    p.SetInt(keys::WornHat(idToName[characterPage]), hatPage[std::size_t(characterPage)]);
    Show(buyObject, false);
    Show(setObject, true);
  }
  UpdateMoney();
  Play(beepGood);
}

// Shows either the buy or the wear button for the browsed hat, depending on whether the store
// holds a nonzero value under its key. The price label is renewed in the buy case alone, as it is
// not needed for an owned hat.
void Shop_controller::CheckStatus() {
  Prefs& p = engine().prefs();
  if (p.GetInt(currentStatus) != 0) {
    SetText(p, setText.get(), kWear);
    Show(buyObject, false);
    Show(setObject, true);
  } else {
    if (cost) cost->text = std::to_string(Price());
    Show(buyObject, true);
    Show(setObject, false);
  }
  UpdateMoney();
}

// Reads the store each time instead of keeping a balance, so coins credited by the ads bridge show
// up on the next call.
void Shop_controller::UpdateMoney() {
  if (moneyText) moneyText->text = std::to_string(ReadCoins(engine(), keys::kCoins));
}

void Shop_controller::AddCoins() {
  // The qualifier is needed: inside the class the member of the same name hides the free function,
  // and the member takes no arguments.
  fr::AddCoins(engine(), keys::kCoins, 20);
  Play(kasa);
  UpdateMoney();
}

void Shop_controller::Rewarded_advice() { Show(reward, true); }

void Shop_controller::Rewarded_close() { Show(reward, false); }

void Shop_controller::Play(const ClipRef& clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip, 0.7f);
}

}  // namespace fr
